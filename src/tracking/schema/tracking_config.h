// The event catalogue as its authors edit it: events that link to parameters by ids which survive
// a new import of the standard events. The running game does not read it.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "tracking/core/assertions.h"

namespace tessary {
class Fields;
}

namespace tessary::tracking {

class TrackingSchemas;

enum class ParameterType {
  String,
  Bool,
  Int,
  Float,
  Long,
  Decimal,
  StringArray,
  BoolArray,
  IntArray,
  FloatArray,
  LongArray,
  DecimalArray
};

enum class Accessor { Public, Internal };

struct TrackingParameter {
  TrackingParameter() = default;
  // Makes an id if none is given.
  explicit TrackingParameter(std::string key, std::string group = {}, std::string uniqueId = {},
                             std::string tooltip = {}, std::string constValue = {});

  void Describe(Fields& f);
  void SetUniqueId();
  bool IsConst() const { return !ConstValue.empty(); }
  // Both throw std::out_of_range for a value that is no ParameterType.
  std::string_view GetTypeString() const;
  static const std::type_info& GetUnderneathType(tracking::ParameterType parameterType);

  std::string UniqueId;
  std::string Key;
  tracking::ParameterType ParameterType = tracking::ParameterType::String;
  bool IsInterfaceParameter = false;  // The value comes from the provider, not from the sender.
  std::vector<tracking::StringAssertions> StringAssertions;
  std::vector<tracking::BoolAssertions> BoolAssertions;
  std::vector<tracking::IntAssertions> IntAssertions;
  std::vector<tracking::FloatAssertions> FloatAssertions;
  std::vector<tracking::LongAssertions> LongAssertions;
  std::vector<tracking::DecimalAssertions> DecimalAssertions;
  std::string ConstValue;
  std::string ParameterTooltip;
  std::string Group;
};

struct TrackingEventParameter {
  std::string UniqueId;
  bool IsOptional = false;

  void Describe(Fields& f);
  bool operator==(const TrackingEventParameter&) const = default;
};

struct TrackingEvent {
  TrackingEvent() = default;
  // Makes an id if none is given.
  explicit TrackingEvent(std::string eventName, std::string group = {}, std::string uniqueId = {},
                         std::string tooltip = {});

  void Describe(Fields& f);
  void SetUniqueId();
  bool ContainsParameter(std::string_view parameterId) const;

  std::string UniqueId;
  std::string EventName;
  std::vector<TrackingEventParameter> TrackingEventParameters;
  std::string EventTooltip;
  std::string Group;
};

struct TrackingConfig {
  void Describe(Fields& f);

  // Imports the standard events anew. Ids, and the links to the project's own parameters, are kept.
  // If the schemas cannot be read this throws and changes nothing.
  void SetStandardEvents(TrackingSchemas& schemas);

  // Gives an id to any parameter without one that it meets on the way.
  TrackingParameter* GetParameterFromId(std::string_view id);

  std::string Version = "1.6.0";
  std::string MethodsScriptFolder;
  std::vector<TrackingEvent> TrackingEvents;
  std::vector<TrackingParameter> TrackingParameters;
  std::vector<TrackingEvent> StandardTrackingEvents;
  std::vector<TrackingParameter> StandardTrackingParameters;
  std::string ScriptName = "TrackingApi";
  std::string ParameterInterfaceName = "ITrackingParameters";
  tracking::Accessor Accessor = tracking::Accessor::Public;
};

// Adds what the project's default configuration holds; without one it logs an error.
namespace DefaultTrackingConfig {

void AddDefaultVariables(std::vector<TrackingParameter>& parameters,
                         const TrackingConfig* defaults = nullptr);
void AddDefaultEvents(std::vector<TrackingEvent>& events, const TrackingConfig* defaults = nullptr);

}  // namespace DefaultTrackingConfig
}  // namespace tessary::tracking

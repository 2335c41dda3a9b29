/*
 * Keeps the editable event catalogue consistent: parameters and events get ids, and events refer
 * to parameters by id alone. An import of the standard events works on copies of the stored lists,
 * strips the links that the schemas will make again, has AddStandardEvents build a new catalogue
 * and then replaces the old lists. Looking up a parameter can also change the configuration,
 * because it fills in ids that are empty.
 */
#include "tracking/schema/tracking_config.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/log/log.h"
#include "platform/core/time/clock.h"
#include "tracking/schema/standard_events.h"

namespace tessary::tracking {
namespace {

struct TypeRow {
  std::string_view Name;
  const std::type_info& Type;
};

const TypeRow& RowOf(ParameterType type) {
  // The rows stand in the order of the ParameterType enumerators, which index them: IntArray is 8
  // and gives "int[]". A new enumerator needs its row at the same place.
  static const TypeRow kTypes[] = {
      {"string", typeid(std::string)},
      {"bool", typeid(bool)},
      {"int", typeid(int)},
      {"float", typeid(float)},
      {"long", typeid(std::int64_t)},
      {"decimal", typeid(ExactDecimal)},
      {"string[]", typeid(std::vector<std::string>)},
      {"bool[]", typeid(std::vector<bool>)},
      {"int[]", typeid(std::vector<int>)},
      {"float[]", typeid(std::vector<float>)},
      {"long[]", typeid(std::vector<std::int64_t>)},
      {"decimal[]", typeid(std::vector<ExactDecimal>)},
  };
  const auto index = static_cast<std::size_t>(type);
  if (index >= std::size(kTypes))
    throw std::out_of_range("parameterType: ParameterType enum not handled");
  return kTypes[index];
}

// The local time in ticks, pushed on where that would repeat an id.
std::string NewId(std::string_view prefix) {
  static std::int64_t last = 0;
  // With last at 500 and the clock at 500, or set back to 300, the new id gets 501, so the numbers
  // rise even when two ids are made within one tick.
  last = std::max(last + 1, Clock::Now().Ticks());
  return fmt::format("{}{}", prefix, last);
}

template <class T>
void AddDefaults(std::vector<T>& list, const TrackingConfig* defaults,
                 std::vector<T> TrackingConfig::* member) {
  if (!defaults) return Log::Error("Unable to find DefaultTracking in project");
  // Copies the entries with their ids and looks for no duplicates, so a second call appends them
  // again.
  list.insert(list.end(), (defaults->*member).begin(), (defaults->*member).end());
}

}  // namespace

TrackingParameter::TrackingParameter(std::string key, std::string group, std::string uniqueId,
                                     std::string tooltip, std::string constValue)
    : UniqueId(std::move(uniqueId)),
      Key(std::move(key)),
      ConstValue(std::move(constValue)),
      ParameterTooltip(std::move(tooltip)),
      Group(std::move(group)) {
  // Tests the member, as the argument has already been moved from.
  if (UniqueId.empty()) SetUniqueId();
}

void TrackingParameter::SetUniqueId() { UniqueId = NewId("param_"); }

std::string_view TrackingParameter::GetTypeString() const { return RowOf(ParameterType).Name; }

const std::type_info& TrackingParameter::GetUnderneathType(tracking::ParameterType parameterType) {
  return RowOf(parameterType).Type;
}

TrackingEvent::TrackingEvent(std::string eventName, std::string group, std::string uniqueId,
                             std::string tooltip)
    : UniqueId(std::move(uniqueId)),
      EventName(std::move(eventName)),
      EventTooltip(std::move(tooltip)),
      Group(std::move(group)) {
  if (UniqueId.empty()) SetUniqueId();
}

void TrackingEvent::SetUniqueId() { UniqueId = NewId("event_"); }

bool TrackingEvent::ContainsParameter(std::string_view parameterId) const {
  return std::ranges::count(TrackingEventParameters, parameterId,
                            &TrackingEventParameter::UniqueId) > 0;
}

void TrackingConfig::SetStandardEvents(TrackingSchemas& schemas) {
  StandardEvents::Catalogue previous{StandardTrackingEvents, StandardTrackingParameters};
  // Only links to the project's own parameters stay. Those to standard parameters come back from
  // the schemas, and those whose id finds nothing are dropped.
  for (TrackingEvent& event : previous.Events) {
    std::erase_if(event.TrackingEventParameters, [this](const TrackingEventParameter& link) {
      const TrackingParameter* parameter = GetParameterFromId(link.UniqueId);
      return !parameter || parameter->Group == StandardEvents::kStandardKey;
    });
  }
  StandardEvents::Catalogue imported;
  StandardEvents::AddStandardEvents(imported, schemas, previous);
  // Reached only if the import did not throw, so a failed one leaves both standard lists in place.
  StandardTrackingEvents = std::move(imported.Events);
  StandardTrackingParameters = std::move(imported.Parameters);
}

// Searches the project's parameters first, then the standard ones. The pointer leads into one of
// these vectors, so it must not be kept across a change to them.
TrackingParameter* TrackingConfig::GetParameterFromId(std::string_view id) {
  // An empty id would otherwise match the first parameter that has none.
  if (id.empty()) return nullptr;
  for (auto* parameters : {&TrackingParameters, &StandardTrackingParameters}) {
    for (TrackingParameter& parameter : *parameters) {
      if (parameter.UniqueId == id) return &parameter;
      if (!parameter.UniqueId.empty()) continue;
      parameter.SetUniqueId();
      Log::Info(fmt::format("UniqueId is null for parameter {}. Applying new id {}", parameter.Key,
                            parameter.UniqueId));
    }
  }
  return nullptr;
}

void DefaultTrackingConfig::AddDefaultVariables(std::vector<TrackingParameter>& parameters,
                                                const TrackingConfig* defaults) {
  AddDefaults(parameters, defaults, &TrackingConfig::TrackingParameters);
}

void DefaultTrackingConfig::AddDefaultEvents(std::vector<TrackingEvent>& events,
                                             const TrackingConfig* defaults) {
  AddDefaults(events, defaults, &TrackingConfig::TrackingEvents);
}

}  // namespace tessary::tracking

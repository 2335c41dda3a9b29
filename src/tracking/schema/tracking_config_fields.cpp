// The stored form of the event catalogue.
#include "platform/core/data/fields.h"
#include "tracking/schema/tracking_config.h"

namespace tessary {

// A specialization has to be declared before the first use that would instantiate Converter for
// its type, so these stand ahead of the Describe functions. Parse and Format must stay each
// other's inverse, or a stored decimal changes when it is read back.
template <>
struct Converter<tracking::ExactDecimal> {
  static void Parse(std::string_view text, tracking::ExactDecimal& value) {
    value = tracking::ExactDecimal::Parse(std::string(text));
  }
  static std::string Format(const tracking::ExactDecimal& value) { return value.ToString(); }
};

template <>
struct Converter<tracking::StringAssertions> {
  static void Describe(Fields& f, tracking::StringAssertions& check) {
    f("SelectedAssertion", check.SelectedAssertion)("StringList", check.StringList);
  }
};

template <>
struct Converter<tracking::BoolAssertions> {
  static void Describe(Fields& f, tracking::BoolAssertions& check) {
    f("SelectedAssertion", check.SelectedAssertion);
  }
};

template <class Number>
struct Converter<tracking::NumberAssertions<Number>> {
  // The stored name of the list follows the number type: IntAssertions uses "IntList". Any type
  // other than int, std::int64_t and float falls through to "DecimalList", so a further number
  // type needs a case of its own here.
  static constexpr std::string_view kList = std::is_same_v<Number, int>            ? "IntList"
                                            : std::is_same_v<Number, std::int64_t> ? "LongList"
                                            : std::is_same_v<Number, float>        ? "FloatList"
                                                                                   : "DecimalList";

  static void Describe(Fields& f, tracking::NumberAssertions<Number>& check) {
    f("SelectedAssertion", check.SelectedAssertion)(kList, check.Values);
  }
};

namespace tracking {

// The quoted names are the stored keys. A member can be renamed freely, but a changed key no
// longer matches the data saved under the old one.
void TrackingParameter::Describe(Fields& f) {
  f("UniqueId", UniqueId)("Key", Key)("ParameterType", ParameterType);
  f("IsInterfaceParameter", IsInterfaceParameter);
  f("IsCustom", IsInterfaceParameter, kNotWritten);  // Its older name.
  f("StringAssertions", StringAssertions)("BoolAssertions", BoolAssertions);
  f("IntAssertions", IntAssertions)("FloatAssertions", FloatAssertions);
  f("LongAssertions", LongAssertions)("DecimalAssertions", DecimalAssertions);
  f("ConstValue", ConstValue)("ParameterTooltip", ParameterTooltip)("Group", Group);
}

// A link stores only the id of its parameter; GetParameterFromId finds the parameter itself.
void TrackingEventParameter::Describe(Fields& f) {
  f("UniqueId", UniqueId)("IsOptional", IsOptional);
}

void TrackingEvent::Describe(Fields& f) {
  f("UniqueId", UniqueId)("EventName", EventName);
  f("TrackingEventParameters", TrackingEventParameters);
  f("EventTooltip", EventTooltip)("Group", Group);
}

void TrackingConfig::Describe(Fields& f) {
  f("Version", Version)("MethodsScriptFolder", MethodsScriptFolder);
  f("TrackingEvents", TrackingEvents)("TrackingParameters", TrackingParameters);
  // The imported lists are stored too, since the next import takes the ids and the links to the
  // project's own parameters from them.
  f("StandardTrackingEvents", StandardTrackingEvents);
  f("StandardTrackingParameters", StandardTrackingParameters);
  f("ScriptName", ScriptName)("ParameterInterfaceName", ParameterInterfaceName);
  f("CustomParameterInterfaceName", ParameterInterfaceName, kNotWritten);  // Its older name.
  f("Accessor", Accessor);
}

}  // namespace tracking
}  // namespace tessary

/*
 * Turns the reloaded schemas into events and parameters while the ids of the previous catalogue
 * stay in use. Each schema becomes an event, and each of its properties is resolved to a parameter
 * shared by all events, whose id the event stores as a link. Old entries are matched by name or
 * key, because their ids are what the match has to recover.
 */
#include "tracking/schema/standard_events.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log/log.h"
#include "tracking/schema/tracking_schemas.h"

namespace tessary::tracking::StandardEvents {
namespace {

using Property = Schema::ParameterProperty;

template <class T>
const T* FindBy(const std::vector<T>& list, std::string T::* member, const std::string& value) {
  const auto found = std::ranges::find(list, value, member);
  return found == list.end() ? nullptr : &*found;
}

// An array takes its type from its items, so integer items give IntArray. Without items the type
// stays "array", matches no case and ends as StringArray, just as an unlisted plain type ends as
// String.
ParameterType GetParameterTypeFrom(const Property& property) {
  using enum ParameterType;
  const bool isArray = property.Type == "array";
  const std::string& type = isArray && property.Items ? property.Items->Type : property.Type;
  if (type == "integer") return isArray ? IntArray : Int;
  if (type == "number") return isArray ? FloatArray : Float;
  if (type == "boolean") return isArray ? BoolArray : Bool;
  return isArray ? StringArray : String;
}

template <class Number>
void AddBounds(std::vector<NumberAssertions<Number>>& checks, const Property& property) {
  // Tests whether the bound is present, not its value, so a minimum of 0 still yields a check.
  if (property.Minimum)
    checks.push_back(
        {NumberAssertion::GreaterThanOrEqual, {static_cast<Number>(*property.Minimum)}});
  if (property.Maximum)
    checks.push_back({NumberAssertion::LessThanOrEqual, {static_cast<Number>(*property.Maximum)}});
}

void SetAssertions(TrackingParameter& parameter, const Property& property) {
  const Property& value = property.Type == "array" && property.Items ? *property.Items : property;
  if (value.Type == "integer") AddBounds(parameter.IntAssertions, value);
  if (value.Type == "number") AddBounds(parameter.FloatAssertions, value);
  if (value.Type == "string" && value.Enum) {
    parameter.StringAssertions.push_back(
        {StringAssertions::AvailableAssertions::PossibleValues, *value.Enum});
  }
}

// The first schema that names a parameter defines it; later ones only link to it.
const TrackingParameter& ParameterFor(const std::string& key, const Property& property,
                                      Catalogue& catalogue, const Catalogue& previous) {
  if (const auto* known = FindBy(catalogue.Parameters, &TrackingParameter::Key, key)) return *known;

  // A known key keeps its id, so links that hold this id still find the parameter. With an empty
  // id the constructor makes a new one.
  const auto* old = FindBy(previous.Parameters, &TrackingParameter::Key, key);
  TrackingParameter& parameter = catalogue.Parameters.emplace_back(
      key, kStandardKey, old ? old->UniqueId : "", property.Description, property.Const);
  // The schema does not carry this flag, so it comes from the old parameter, except for a
  // constant.
  parameter.IsInterfaceParameter = old && old->IsInterfaceParameter && !parameter.IsConst();
  parameter.ParameterType = GetParameterTypeFrom(property);
  SetAssertions(parameter, property);
  // Refers into catalogue.Parameters, so the caller must take the id before another parameter is
  // added.
  return parameter;
}

}  // namespace

void AddStandardEvents(Catalogue& catalogue, TrackingSchemas& schemas, const Catalogue& previous) {
  schemas.ReloadSchemas();
  for (const auto& [name, schema] : schemas.SchemasDict) {
    Log::Info(fmt::format("Generating event for [{}]", name));
    const auto* old = FindBy(previous.Events, &TrackingEvent::EventName, name);
    TrackingEvent event(name, kStandardKey, old ? old->UniqueId : "", schema.Description);
    auto& links = event.TrackingEventParameters;
    for (const auto& [key, property] : schema.Properties) {
      const bool isOptional = std::ranges::count(schema.Required, key) == 0;
      links.push_back({ParameterFor(key, property, catalogue, previous).UniqueId, isOptional});
    }
    // SetStandardEvents has already removed the links to standard parameters from these; otherwise
    // they would repeat the ones just made from the schema.
    if (old) std::ranges::copy(old->TrackingEventParameters, std::back_inserter(links));
    if (!FindBy(catalogue.Events, &TrackingEvent::EventName, name))
      catalogue.Events.push_back(std::move(event));
  }
}

}  // namespace tessary::tracking::StandardEvents

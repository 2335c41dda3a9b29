/*
 * Builds an event's variables in three runs and submits them as one list. The constructor fills
 * the common context, the happenings and the version; later calls append through `Add`, which
 * skips a variable that its check returned empty. `Submit` fixes the order, so callers may add
 * sorted variables in any sequence.
 */
#include "tracking/events/event_payload.h"

#include <algorithm>

#include "tracking/core/tracking_methods.h"

namespace tessary::tracking {
namespace {

const std::string kSchemaVersion = "1.7.0";

}  // namespace

EventPayload::EventPayload(std::string_view eventName, const ITrackingParameters& provider,
                           const ActiveHappenings& happenings)
    : _eventName(eventName), _provider(provider) {
  Context(context::kCommon)
      .Optional("active_happening_end_ts", happenings.EndTs)
      .Optional("active_happening_is_participant", happenings.IsParticipant)
      .Optional("active_happening_leaderboard_position", happenings.LeaderboardPosition)
      .Optional("active_happening_name", happenings.Name)
      .Optional("active_happening_progression", happenings.Progression)
      .Optional("active_happening_start_ts", happenings.StartTs)
      .Optional("active_happening_type", happenings.Type)
      .Optional("tracking_version", kSchemaVersion);
}

EventPayload& EventPayload::Context(std::span<const ContextVariable> variables) {
  for (const ContextVariable& variable : variables) {
    // The getters differ in return type, so the visitor is generic and `Required` is instantiated
    // for whichever type the stored member pointer returns.
    std::visit([&](auto get) { Required(variable.Name, (_provider.*get)()); }, variable.Get);
  }
  return *this;
}

EventPayload& EventPayload::Add(Run& run, std::optional<TrackedVariable> variable) {
  if (variable) run.push_back(std::move(*variable));
  return *this;
}

void EventPayload::Submit() {
  std::ranges::sort(_leading, {}, &TrackedVariable::Key);
  std::ranges::sort(_trailing, {}, &TrackedVariable::Key);
  std::vector<std::optional<TrackedVariable>> variables;
  // `_middle` is joined unsorted, which preserves the order of the calls.
  for (const Run* run : {&_leading, &_middle, &_trailing}) {
    variables.insert(variables.end(), run->begin(), run->end());
  }
  TrackingMethods::EvaluateAndSubmitEvent(_eventName, variables);
}

}  // namespace tessary::tracking

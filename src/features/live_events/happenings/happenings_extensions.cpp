/*
 * Tells which phase a happening is in by comparing its times with the server's current time. Spans
 * are worked out anew on each call and are positive while the moment lies ahead; a phase check
 * tests the signs of two of them. The phases are checked independently, so a happening can be in
 * more than one.
 */
#include "features/live_events/happenings/happenings_extensions.h"

#include "app/shell/time/time_utility.h"

namespace tessary::HappeningsExtensions {
namespace {

// Turns a span counted from the listing time into one counted from now. Listed at 12:00 with 30
// minutes to go, it gives 20 minutes at 12:10 and minus 15 at 12:45.
TimeSpan ActualTimeSpan(const HappeningData& happening, TimeSpan span) {
  return happening.CurrentServerTimeUtc + span - TimeUtility::GetCurrentServerTime();
}

// Both comparisons are strict, so at the exact moment of a boundary neither holds and the phase
// does not count as running.
bool Before(TimeSpan span) { return span.TotalSeconds() < 0; }
bool After(TimeSpan span) { return span.TotalSeconds() > 0; }

}  // namespace

TimeSpan TimeSpanUntilAnnounceStateStart(const HappeningData& happening) {
  return ActualTimeSpan(happening, happening.UntilAnnounce);
}
TimeSpan TimeSpanUntilRegistrationStateStart(const HappeningData& happening) {
  return ActualTimeSpan(happening, happening.UntilRegistrationOpen);
}
TimeSpan TimeSpanUntilRegistrationStateEnd(const HappeningData& happening) {
  return ActualTimeSpan(happening, happening.UntilRegistrationClosed);
}
TimeSpan TimeSpanUntilActiveStateStart(const HappeningData& happening) {
  return happening.StartTimeUtc - TimeUtility::GetCurrentServerTime();
}
TimeSpan TimeSpanUntilActiveStateEnd(const HappeningData& happening) {
  return happening.EndTimeUtc - TimeUtility::GetCurrentServerTime();
}
TimeSpan TimeSpanUntilRewardStateStart(const HappeningData& happening) {
  return ActualTimeSpan(happening, happening.UntilRewardClaimStart);
}
TimeSpan TimeSpanUntilRewardStateEnd(const HappeningData& happening) {
  // A start 10 minutes past with a claim duration of 60 minutes leaves 50.
  return ActualTimeSpan(happening, happening.UntilRewardClaimStart) + happening.RewardClaimDuration;
}

// Lasts until the active phase starts, not until registration opens, so it can overlap with
// registration.
bool IsInAnnounceState(const HappeningData& happening) {
  return After(TimeSpanUntilActiveStateStart(happening)) &&
         Before(TimeSpanUntilAnnounceStateStart(happening));
}
bool IsInRegistrationState(const HappeningData& happening) {
  return Before(TimeSpanUntilRegistrationStateStart(happening)) &&
         After(TimeSpanUntilRegistrationStateEnd(happening));
}
bool IsInActiveState(const HappeningData& happening) {
  return Before(TimeSpanUntilActiveStateStart(happening)) &&
         After(TimeSpanUntilActiveStateEnd(happening));
}
bool IsInRewardState(const HappeningData& happening) {
  return Before(TimeSpanUntilRewardStateStart(happening)) &&
         After(TimeSpanUntilRewardStateEnd(happening));
}

// Boundaries already past stay in the list as negative spans, so a caller looking for the next one
// has to skip them.
std::vector<TimeSpan> PhaseBoundaries(const HappeningData& happening) {
  return {
      TimeSpanUntilAnnounceStateStart(happening),   TimeSpanUntilRegistrationStateStart(happening),
      TimeSpanUntilRegistrationStateEnd(happening), TimeSpanUntilActiveStateStart(happening),
      TimeSpanUntilActiveStateEnd(happening),       TimeSpanUntilRewardStateStart(happening),
      TimeSpanUntilRewardStateEnd(happening)};
}

std::vector<std::string> EventIds(const std::vector<HappeningData>& happenings) {
  std::vector<std::string> ids;
  for (const HappeningData& happening : happenings) ids.push_back(happening.Id);
  return ids;
}

}  // namespace tessary::HappeningsExtensions

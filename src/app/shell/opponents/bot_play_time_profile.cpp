/*
 * Turns a bot's online hours into delays and state changes. The Hours text is parsed anew on each
 * query into sorted intervals, measured from midnight, and the current time is compared with them.
 * If a span holds the current time, its own delay bounds apply. Otherwise GetNextInterval picks
 * the span that begins soonest and GetNextStartTime says when, adding 24 hours if that is
 * tomorrow. Malformed hours therefore surface as a FormatError from these queries, not when the
 * settings are loaded.
 */
#include "app/shell/opponents/bot_play_time_profile.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/shell/time/time_utility.h"
#include "foundation/logging/report_error.h"
#include "platform/core/random/random.h"
#include "platform/core/text/strings.h"

namespace tessary {
namespace {

TimeSpan TimeOfDay() { return TimeUtility::GetCurrentServerTimeAsLocal().TimeOfDay(); }

// The end of the first of the span's intervals that holds this time.
std::optional<TimeSpan> OnlineUntil(const BotProfileTimeSpan& span, TimeSpan now) {
  for (const auto& [start, end] : span.ParseTimeIntervals()) {
    if (start <= now && now <= end) return end;
  }
  return std::nullopt;
}

// Takes a profile or one of its spans, since both name their two bounds alike.
int DrawDelay(const auto& bounds) {
  return Random::Shared().Range(bounds.BotPlayDelaySecondsMin, bounds.BotPlayDelaySecondsMax);
}

}  // namespace

std::optional<TimeSpan> BotProfileTimeSpan::TryParseTime(std::string_view text) {
  // A bare hour gets its minutes here, so "18" is parsed as "18:00".
  return TimeSpan::TryParse(std::string(Trim(text)) + (Contains(text, ":") ? "" : ":00"));
}

BotProfileTimeSpan::Interval BotProfileTimeSpan::ParseInterval(std::string_view text) {
  const std::vector<std::string> parts = Split(text, "-");
  if (parts.size() != 2) throw FormatError(fmt::format("Invalid interval format: {}", text));
  const std::optional<TimeSpan> start = TryParseTime(parts[0]), end = TryParseTime(parts[1]);
  if (!start || !end) throw FormatError(fmt::format("Invalid time format in interval: {}", text));
  // "22:00-02:00" becomes 22:00 to 24:00, so the hours after midnight need an interval of their
  // own, "00:00-02:00".
  return {*start, *end < *start ? TimeSpan(24h) : *end};
}

std::vector<BotProfileTimeSpan::Interval> BotProfileTimeSpan::ParseTimeIntervals() const {
  std::vector<Interval> intervals;
  for (const std::string& text : Split(Hours, ",")) intervals.push_back(ParseInterval(text));
  // GetNextStartTime relies on this order: it takes the first start after now as the nearest, and
  // the front one as tomorrow's earliest.
  std::ranges::stable_sort(intervals, {}, &Interval::Start);
  return intervals;
}

void BotProfileTimeSpan::Describe(Fields& f) {
  f("Hours", Hours)("BotPlayDelaySecondsMin", BotPlayDelaySecondsMin);
  f("BotPlayDelaySecondsMax", BotPlayDelaySecondsMax);
}

int BotPlayTimeProfile::GetNextBotMoveDelayInSeconds(int botMovesUntilLunch) const {
  if (botMovesUntilLunch > 0) return DrawDelay(*this);
  return Random::Shared().Range(LunchBreakDelaySecondsMin, LunchBreakDelaySecondsMax);
}

int BotPlayTimeProfile::GetNextBotMoveDelayInSeconds() const {
  if (const BotProfileTimeSpan* current = GetCurrentInterval()) return DrawDelay(*current);
  const BotProfileTimeSpan* next = GetNextInterval();
  if (!next) {
    CDebug::LogError("No intervals found for bot profile " + Name);
    return 0;
  }
  const TimeSpan now = TimeOfDay();
  // At 21:00, with "07:00-10:00" next and bounds of 120 and 300, the start is 31:00. The wait is
  // then 36000 seconds plus a draw from 120 to 299, so bots do not all answer at the opening
  // second.
  return static_cast<int>((GetNextStartTime(*next, now) - now).WholeSeconds()) + DrawDelay(*next);
}

const BotProfileTimeSpan* BotPlayTimeProfile::GetCurrentInterval() const {
  const TimeSpan now = TimeOfDay();
  for (const BotProfileTimeSpan& span : OnlineHours) {
    if (OnlineUntil(span, now)) return &span;
  }
  return nullptr;
}

const BotProfileTimeSpan* BotPlayTimeProfile::GetNextInterval() const {
  const TimeSpan now = TimeOfDay();
  const BotProfileTimeSpan* next = nullptr;
  TimeSpan soonest = TimeSpan::MaxValue();
  for (const BotProfileTimeSpan& span : OnlineHours) {
    for (const auto& [start, end] : span.ParseTimeIntervals()) {
      // A start that has passed counts as tomorrow's: at 21:00, 07:00 competes as 31:00. On a tie
      // the span listed first wins, because the comparison is strict.
      if (const TimeSpan begins = start < now ? start + 24h : start; begins < soonest) {
        soonest = begins;
        next = &span;
      }
    }
  }
  return next;
}

TimeSpan BotPlayTimeProfile::GetNextStartTime(const BotProfileTimeSpan& nextInterval,
                                              TimeSpan now) {
  const auto intervals = nextInterval.ParseTimeIntervals();
  for (const auto& [start, end] : intervals) {
    if (start > now) return start;
  }
  // All starts have passed, so the earliest one tomorrow is next. at() throws for a span without
  // intervals; GetNextInterval returns only spans that have one.
  return intervals.at(0).Start + 24h;
}

TimeSpan BotPlayTimeProfile::GetNextStateChangeTime() const {
  const TimeSpan now = TimeOfDay();
  for (const BotProfileTimeSpan& span : OnlineHours) {
    // While online, the next change is the end of the interval, which is 24:00 for one cut off at
    // midnight.
    if (const std::optional<TimeSpan> end = OnlineUntil(span, now)) return *end;
  }
  const BotProfileTimeSpan* next = GetNextInterval();
  return next ? GetNextStartTime(*next, now) : TimeSpan::Zero();
}

void BotPlayTimeProfile::Describe(Fields& f) {
  f("Name", Name)("OnlineHours", OnlineHours);
  f("BotPlayDelaySecondsMin", BotPlayDelaySecondsMin);
  f("BotPlayDelaySecondsMax", BotPlayDelaySecondsMax);
  f("TurnsBeforeLunchMin", TurnsBeforeLunchMin)("TurnsBeforeLunchMax", TurnsBeforeLunchMax);
  f("TurnsBeforeLunchByFillRate", TurnsBeforeLunchByFillRate);
  f("LunchBreakDelaySecondsMin", LunchBreakDelaySecondsMin);
  f("LunchBreakDelaySecondsMax", LunchBreakDelaySecondsMax);
}

void BotPlayTimeProfilesData::Describe(Fields& f) {
  f("DefaultProfile", DefaultProfile)("Profiles", Profiles);
}

std::shared_ptr<const BotPlayTimeProfile> BotPlayTimeProfilesApplicationSetting::GetProfile(
    std::string_view profileName) const {
  const Data& data = Settings();
  if (!profileName.empty()) {
    const auto found = std::ranges::find(data.Profiles, profileName, &BotPlayTimeProfile::Name);
    // The pointer shares ownership of the whole settings record while pointing at one profile in
    // it, so the profile outlives an update that replaces the record.
    if (found != data.Profiles.end()) return {Snapshot(), &*found};
    // The default profile is not looked for among Profiles, so asking for it by name ends up here
    // and is no error.
    if (profileName != data.DefaultProfile.Name)
      ReportError(fmt::format("BotPlayTimeProfile not found: {}", profileName));
  }
  return {Snapshot(), &data.DefaultProfile};
}

}  // namespace tessary

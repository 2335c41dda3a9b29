/*
 * Keeps the time of the last view under a preference key made from the placement, so settings that
 * share a placement share their cooldown.
 */
#include "app/shell/records/rewarded_video_setting.h"

#include <charconv>
#include <stdexcept>

#include "platform/core/files/preferences.h"

namespace tessary {
namespace {

constexpr const char* kLastWatchedSuffix = "_last_watched";

}  // namespace

DateTime RewardedVideoSetting::LastWatched() const {
  const std::string text = Preferences::Shared().GetString(Placement + kLastWatchedSuffix);
  std::int64_t binary = 0;
  // Missing or unreadable text leaves the zero in place, which gives the earliest date.
  std::from_chars(text.data(), text.data() + text.size(), binary);
  try {
    return DateTime::FromBinary(binary);
  } catch (const std::out_of_range&) {
    return DateTime::MinValue();
  }
}

void RewardedVideoSetting::SetLastWatched(DateTime time) const {
  Preferences::Shared().SetString(Placement + kLastWatchedSuffix, std::to_string(time.ToBinary()));
}

DateTime RewardedVideoSetting::RewardedVideoAvailableFromDateTime() const {
  const DateTime lastWatched = LastWatched();
  // Nothing lies before the earliest date, so a negative cooldown must not be added to it.
  if (lastWatched == DateTime::MinValue() && CooldownInMinutes < 0) return lastWatched;
  return lastWatched.AddMinutes(CooldownInMinutes).WithKind(DateTimeKind::Utc);
}

void RewardedVideoSetting::Describe(Fields& f) {
  f("Placement", Placement)("MaxPerDay", MaxPerDay)("CooldownInMinutes", CooldownInMinutes);
}

}  // namespace tessary

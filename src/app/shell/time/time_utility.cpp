/*
 * Derives the current time from the client settings, and a tick count from the main loop's real
 * time. Both rest on the two variables below, which the whole process shares.
 */
#include "app/shell/time/time_utility.h"

#include <optional>

#include "backend/services/settings/common_methods.h"
#include "platform/core/async/main_loop.h"
#include "platform/core/time/clock.h"

namespace tessary {
namespace {

Handle<vantor::ICommonMethods> settingsModule;
std::optional<std::int64_t> baseTime;

}  // namespace

void TimeUtility::SetCommonMethods(vantor::ICommonMethods& commonMethods) {
  settingsModule = commonMethods;
}

bool TimeUtility::FollowsServer() { return settingsModule && settingsModule->SettingsAge(); }

DateTime TimeUtility::GetCurrentServerTime() {
  if (!FollowsServer()) return Clock::UtcNow();
  // A timestamp of 1,000,000 ms with settings 2,500 ms old gives 1,002,500. A sum of zero or less
  // falls back to the device clock, still with the debug offsets.
  const std::int64_t now =
      settingsModule->Timestamp() + settingsModule->SettingsAge()->WholeMilliseconds();
  return GetTimeWithDebugOffset(now > 0 ? TimestampInMilliSeconds(now) : Clock::UtcNow());
}

DateTime TimeUtility::GetTimeWithDebugOffset(DateTime time) {
  return time.AddDays(DaysOffset).AddHours(HoursOffset).AddMinutes(MinutesOffset);
}

std::int64_t TickUtility::GetRealMsSinceStartup() {
  return TimeSpan(MainLoop::Current().RealTime()).WholeMilliseconds();
}

void TickUtility::Reset() { baseTime = GetRealMsSinceStartup(); }

std::int64_t TickUtility::GetCurrentGlobalTick() {
  // Without an earlier Reset, the first call sets the base itself.
  if (!baseTime) Reset();
  return GetRealMsSinceStartup() - *baseTime;
}

}  // namespace tessary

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

DateTime TimeUtility::GetCurrentServerTime() {
  const std::optional<TimeSpan> age = settingsModule ? settingsModule->SettingsAge() : std::nullopt;
  if (!age) return Clock::UtcNow();
  const std::int64_t now = settingsModule->Timestamp() + age->WholeMilliseconds();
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
  if (!baseTime) Reset();
  return GetRealMsSinceStartup() - *baseTime;
}

}  // namespace tessary

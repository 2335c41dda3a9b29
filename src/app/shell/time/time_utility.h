// The server's clock: the timestamp of the client settings plus their age, so that time limits do
// not follow the device's date. Before the first download it is the device's clock.
#pragma once

#include <cstdint>

#include "platform/core/time/date_time.h"

namespace tessary {
namespace vantor {
class ICommonMethods;
}

namespace TimeUtility {

// For the debug options. They move the clock only once it follows the server.
inline int DaysOffset = 0;
inline int HoursOffset = 0;
inline int MinutesOffset = 0;

// For as long as the module lives.
void SetCommonMethods(vantor::ICommonMethods& commonMethods);

// False until the settings have been downloaded in this run.
bool FollowsServer();
DateTime GetCurrentServerTime();
inline DateTime GetCurrentServerDate() { return GetCurrentServerTime().Date(); }
inline DateTime GetCurrentServerTimeAsLocal() { return GetCurrentServerTime().ToLocalTime(); }
DateTime GetTimeWithDebugOffset(DateTime time);

inline DateTime TimestampInMilliSeconds(std::int64_t milliseconds) {
  return DateTime::FromUnixMilliseconds(milliseconds);
}
inline std::int64_t GetMillisFromDateTime(DateTime time) { return time.ToUnixMilliseconds(); }

}  // namespace TimeUtility

// Milliseconds of real time since the launch ended.
namespace TickUtility {

std::int64_t GetRealMsSinceStartup();
void Reset();
std::int64_t GetCurrentGlobalTick();

}  // namespace TickUtility
}  // namespace tessary

// Which levels the loggers write. All are on unless the build defines a switch as 0; errors are
// always written.
#pragma once

#ifndef CORE_LOGS
#define CORE_LOGS 1
#endif
#ifndef CORE_LOGS_W
#define CORE_LOGS_W 1
#endif
#ifndef ENABLE_LOGS
#define ENABLE_LOGS 1
#endif
#ifndef ENABLE_WARNING_LOGS
#define ENABLE_WARNING_LOGS 1
#endif

namespace tessary {

inline constexpr bool kCoreLogs = CORE_LOGS;
inline constexpr bool kCoreWarnings = CORE_LOGS || CORE_LOGS_W;
inline constexpr bool kDebugLogs = ENABLE_LOGS;
inline constexpr bool kDebugWarnings = ENABLE_LOGS || ENABLE_WARNING_LOGS;

}  // namespace tessary

// The libraries' logger: a level mark, the writer's tag and the message, as in "⚠️ [Ads] slow".
// Any thread may call it.
#pragma once

#include <concepts>
#include <exception>
#include <string_view>

#include "foundation/logging/log_switches.h"
#include "platform/core/log/log.h"

namespace tessary {

class CoreLogger {
 public:
  static constexpr std::string_view kDefaultTag = "CoreLogger";

  static void Log(std::string_view message, std::string_view logTag = kDefaultTag) {
    if constexpr (kCoreLogs) Write(LogLevel::Info, message, logTag);
  }
  static void LogWarning(std::string_view message, std::string_view logTag = kDefaultTag) {
    if constexpr (kCoreWarnings) Write(LogLevel::Warning, message, logTag);
  }
  static void LogError(std::string_view message, std::string_view logTag = kDefaultTag) {
    Write(LogLevel::Error, message, logTag);
  }
  static void LogException(const std::exception& exception, std::string_view logTag = kDefaultTag) {
    LogError(exception.what(), logTag);
  }
  static void LogException(const std::exception_ptr& exception,
                           std::string_view logTag = kDefaultTag) {
    LogError(exception ? MessageOf(exception) : "", logTag);
  }

  // For a message that is costly to make: a build without the level never makes it.
  static void Log(std::invocable auto makeMessage, std::string_view logTag = kDefaultTag) {
    if constexpr (kCoreLogs) Log(makeMessage(), logTag);
  }
  static void LogWarning(std::invocable auto makeMessage, std::string_view logTag = kDefaultTag) {
    if constexpr (kCoreWarnings) LogWarning(makeMessage(), logTag);
  }

 private:
  static void Write(LogLevel level, std::string_view message, std::string_view logTag);
};

}  // namespace tessary

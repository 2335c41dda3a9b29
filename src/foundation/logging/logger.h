// A logger that is handed to a class, so that its owner can silence or replace it.
#pragma once

#include <fmt/format.h>

#include <string_view>

#include "platform/core/log/log.h"

namespace tessary {

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Write(LogLevel level, std::string_view tag, std::string_view message) = 0;

  void Log(std::string_view tag, std::string_view message) { Write(LogLevel::Info, tag, message); }
  void LogWarning(std::string_view tag, std::string_view message) {
    Write(LogLevel::Warning, tag, message);
  }
  void LogError(std::string_view tag, std::string_view message) {
    Write(LogLevel::Error, tag, message);
  }
};

// Passes every entry on to the process's log, as "tag: message".
class DebugLogHandler final : public ILogger {
 public:
  void Write(LogLevel level, std::string_view tag, std::string_view message) override {
    if (LogEnabled) Log::Write(level, fmt::format("{}: {}", tag, message));
  }

  bool LogEnabled = true;
};

}  // namespace tessary

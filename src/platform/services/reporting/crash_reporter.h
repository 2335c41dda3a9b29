// The crash-reporting service. Any code may write to it through the functions of CrashReporter,
// which do nothing until the program has installed a service.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "platform/core/async/task.h"

namespace tessary {

class ICrashReporter {
 public:
  static constexpr std::string_view kAvailable = "available";

  virtual ~ICrashReporter() = default;

  // Answers kAvailable, or what is wrong.
  virtual Task<std::string> CheckAndFixDependencies() = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;

  virtual void SetUserId(std::string_view userId) = 0;
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void Log(std::string_view breadcrumb) = 0;
  virtual void LogException(std::string_view message) = 0;
};

namespace CrashReporter {

// For as long as `service`, which is an Owner, lives.
void Install(ICrashReporter& service);

void SetUserId(std::string_view userId);
// Keys and the latest breadcrumbs go along with every report.
void SetCustomKey(std::string_view key, std::string_view value);
void Log(std::string_view breadcrumb);

// Reports a failure that the game survived.
void LogException(std::string_view message);
void LogException(const std::exception& failure);
void LogException(const std::exception_ptr& failure);

}  // namespace CrashReporter
}  // namespace tessary

/*
 * Forwards each call to the one installed service, or drops it when there is none. The handle
 * stops testing true once the service is destroyed.
 */
#include "platform/services/reporting/crash_reporter.h"

#include "platform/core/log/log.h"

namespace tessary::CrashReporter {
namespace {

Handle<ICrashReporter> installed;

}  // namespace

// A later call replaces the service installed before.
void Install(ICrashReporter& service) { installed = service; }

void SetUserId(std::string_view userId) {
  if (installed) installed->SetUserId(userId);
}

void SetCustomKey(std::string_view key, std::string_view value) {
  if (installed) installed->SetCustomKey(key, value);
}

void Log(std::string_view breadcrumb) {
  if (installed) installed->Log(breadcrumb);
}

void LogException(std::string_view message) {
  if (installed) installed->LogException(message);
}

// Only the message is passed on; the exception's type is lost.
void LogException(const std::exception& failure) { LogException(failure.what()); }
void LogException(const std::exception_ptr& failure) { LogException(MessageOf(failure)); }

}  // namespace tessary::CrashReporter

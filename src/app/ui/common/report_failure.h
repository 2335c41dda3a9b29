// What screens and flows do with a failure that they survive: log it and report it.
#pragma once

#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {

// `failure` is a text or an exception_ptr.
void ReportFailure(const auto& failure, LogContext context = {}) {
  CDebug::LogError(failure, context);
  CrashReporter::LogException(failure);
}

}  // namespace tessary

// For what should not happen but does not stop the game: an error line and a crash report.
#pragma once

#include <string_view>

#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary {

inline void ReportError(std::string_view message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace tessary

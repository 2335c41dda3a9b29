// For what should not happen in a game but does not stop it.
#pragma once

#include <string_view>

#include "foundation/logging/cdebug.h"
#include "platform/services/reporting/crash_reporter.h"

namespace tessary::puzzle {

inline void ReportError(std::string_view message) {
  CDebug::LogError(message);
  CrashReporter::LogException(message);
}

}  // namespace tessary::puzzle

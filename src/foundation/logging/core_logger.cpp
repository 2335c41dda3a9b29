/*
 * Puts the mark, tag and message into one line for the process's log; a level other than Info or
 * Warning gets the error mark.
 */
#include "foundation/logging/core_logger.h"

#include <fmt/format.h>

namespace tessary {

void CoreLogger::Write(LogLevel level, std::string_view message, std::string_view logTag) {
  const char* const mark = level == LogLevel::Info ? "💬" : level == LogLevel::Warning ? "⚠️" : "❌";
  Log::Write(level, fmt::format("{} [{}] {}", mark, logTag, message));
}

}  // namespace tessary

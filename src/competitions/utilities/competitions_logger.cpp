/*
 * Passes diagnostics to CoreLogger under one shared tag and words the outcome of operations.
 * LogSuccess and LogFailure build coloured text and send it through CompetitionsLogger, success at
 * the ordinary level and failure at the error level.
 */
#include "competitions/utilities/competitions_logger.h"

#include "competitions/errors/competitions_error.h"
#include "foundation/logging/core_logger.h"

namespace tessary::competitions {

void CompetitionsLogger::Log(std::string_view message) {
  CoreLogger::Log(message, CompetitionsTag);
}
void CompetitionsLogger::LogWarning(std::string_view message) {
  CoreLogger::LogWarning(message, CompetitionsTag);
}
void CompetitionsLogger::LogError(std::string_view message) {
  CoreLogger::LogError(message, CompetitionsTag);
}
void CompetitionsLogger::LogException(const std::exception_ptr& exception) {
  CoreLogger::LogError(ExceptionText(exception), CompetitionsTag);
}

std::string StringFormattingUtilities::Color(std::string_view text, std::string_view colorHex) {
  return "<color=" + std::string(colorHex) + ">" + std::string(text) + "</color>";
}

void ResultLogUtilities::LogSuccess(std::string_view operationTag) {
  using namespace StringFormattingUtilities;
  CompetitionsLogger::Log(Yellow(operationTag) + " " + Green("succeeded") + ".");
}

void ResultLogUtilities::LogFailure(std::string_view operationTag, std::string_view message) {
  using namespace StringFormattingUtilities;
  // Only the message is escaped; the line break after the headline is real. An error text with
  // breaks of its own therefore still fills one line, and the entry two.
  CompetitionsLogger::LogError(Yellow(operationTag) + " " + Red("failed") + ".\n" +
                               Red(EscapeString(message)));
}

// Works byte by byte. The bytes of multi-byte UTF-8 characters never equal these ASCII cases, so
// such text passes through unchanged.
std::string ResultLogUtilities::EscapeString(std::string_view input) {
  std::string escaped;
  for (const char c : input) {
    switch (c) {
      case '\t':
        escaped += "\\t";
        break;
      case '\n':
        escaped += "\\n";
        break;
      case '\r':
        escaped += "\\r";
        break;
      case '"':
        escaped += "\\\"";
        break;
      case '\'':
        escaped += "\\'";
        break;
      case '\\':
        escaped += "\\\\";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace tessary::competitions

// The engine's one way to write diagnostics, under the tag "Competitions", and the coloured lines
// in which an operation's outcome is logged.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tessary::competitions {

namespace CompetitionsLogger {
inline constexpr std::string_view CompetitionsTag = "Competitions";
void Log(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);
void LogException(const std::exception_ptr& exception);
}  // namespace CompetitionsLogger

// Rich-text marks for the log console.
namespace StringFormattingUtilities {
inline constexpr std::string_view YellowColor = "#F5E342";
inline constexpr std::string_view GreenColor = "#00FF00";
inline constexpr std::string_view RedColor = "#FF0000";
std::string Color(std::string_view text, std::string_view colorHex);
inline std::string Yellow(std::string_view text) { return Color(text, YellowColor); }
inline std::string Green(std::string_view text) { return Color(text, GreenColor); }
inline std::string Red(std::string_view text) { return Color(text, RedColor); }
inline std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }
}  // namespace StringFormattingUtilities

namespace ResultLogUtilities {
void LogSuccess(std::string_view operationTag);
void LogFailure(std::string_view operationTag, std::string_view message);
// Keeps an error text on one line: tabs, line breaks, quotes and backslashes are escaped.
std::string EscapeString(std::string_view input);
}  // namespace ResultLogUtilities

}  // namespace tessary::competitions

// Everyday operations on UTF-8 text. Case and code points are in unicode.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tessary {

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

constexpr bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// The results point into `text`. Without `characters`, any Unicode white space goes.
std::string_view Trim(std::string_view text [[clang::lifetimebound]]);
std::string_view TrimStart(std::string_view text [[clang::lifetimebound]]);
std::string_view TrimEnd(std::string_view text [[clang::lifetimebound]]);
std::string_view Trim(std::string_view text [[clang::lifetimebound]], std::string_view characters);

// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyPieces { Keep, Drop };

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
// Splits at every one of the ASCII characters in `separators`.
std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators,
                                    EmptyPieces empty = EmptyPieces::Keep);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace tessary

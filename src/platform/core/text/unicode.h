// UTF-8, letter case and character classes, the same in every locale. Case maps one code point to
// one, so a word keeps its length on the board. Malformed bytes read as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace tessary {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Takes the first code point off a text that is not empty.
char32_t PopCodePoint(std::string_view& text);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);
bool IsValidUtf8(std::string_view text);
size_t CodePointCount(std::string_view text);
// The first `count` code points.
std::string_view Truncate(std::string_view text [[clang::lifetimebound]], size_t count);
std::string_view WithoutByteOrderMark(std::string_view text [[clang::lifetimebound]]);

char32_t ToUpper(char32_t codePoint);
char32_t ToLower(char32_t codePoint);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The first letter of every word in upper case, the others in lower case.
std::string ToTitleCase(std::string_view text);

bool EqualsIgnoreCase(std::string_view left, std::string_view right);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

bool IsLetter(char32_t codePoint);
bool IsDigit(char32_t codePoint);
bool IsLetterOrDigit(char32_t codePoint);
bool IsUpper(char32_t codePoint);
bool IsLower(char32_t codePoint);
bool IsWhiteSpace(char32_t codePoint);
bool IsPunctuation(char32_t codePoint);
bool IsControl(char32_t codePoint);
// A combining mark, a modifier or other symbol, or half of a surrogate pair: what an emoji is
// made of.
bool IsMarkOrSymbol(char32_t codePoint);

}  // namespace tessary

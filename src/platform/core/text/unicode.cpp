/*
 * Reads and writes UTF-8 through utf8proc and sorts code points by its categories. PopCodePoint is
 * the step beneath decoding, counting, cutting, case mapping and comparison: it takes one code
 * point off the front of a view and moves on even over broken bytes, so those loops end. Invalid
 * input becomes kReplacementCharacter there, while IsValidUtf8 reads without that step in order to
 * report it.
 */
#include "platform/core/text/unicode.h"

#include <utf8proc.h>

#include "platform/core/text/strings.h"

namespace tessary {
namespace {

// Gives the number of bytes read, zero for empty text or a negative error for invalid UTF-8.
utf8proc_ssize_t ReadCodePoint(std::string_view text, utf8proc_int32_t& codePoint) {
  return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                          &codePoint);
}

// Relies on utf8proc numbering related categories in a row.
bool InCategories(char32_t codePoint, utf8proc_category_t first, utf8proc_category_t last) {
  const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
  return category >= first && category <= last;
}

bool InCategory(char32_t codePoint, utf8proc_category_t category) {
  return InCategories(codePoint, category, category);
}

template <class Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string result;
  // A first estimate: a mapped letter may take more or fewer bytes than the original.
  result.reserve(text.size());
  while (!text.empty()) result += EncodeUtf8(map(PopCodePoint(text)));
  return result;
}

}  // namespace

char32_t PopCodePoint(std::string_view& text) {
  utf8proc_int32_t codePoint = 0;
  const utf8proc_ssize_t size = ReadCodePoint(text, codePoint);
  // A failed read still drops one byte, so `text` must not be empty on entry. The byte 0xFF before
  // "a" gives the replacement character, then "a".
  text.remove_prefix(size > 0 ? static_cast<size_t>(size) : 1);
  return size > 0 ? static_cast<char32_t>(codePoint) : kReplacementCharacter;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string codePoints;
  while (!text.empty()) codePoints += PopCodePoint(text);
  return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
  const auto value = static_cast<utf8proc_int32_t>(codePoint);
  // Surrogates and values above U+10FFFF have no UTF-8 form; the rest fit in four bytes.
  if (!utf8proc_codepoint_valid(value)) return EncodeUtf8(kReplacementCharacter);
  utf8proc_uint8_t bytes[4];
  const utf8proc_ssize_t size = utf8proc_encode_char(value, bytes);
  return {bytes, bytes + size};
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) text += EncodeUtf8(codePoint);
  return text;
}

bool IsValidUtf8(std::string_view text) {
  for (utf8proc_int32_t codePoint = 0; !text.empty();) {
    const utf8proc_ssize_t size = ReadCodePoint(text, codePoint);
    if (size <= 0) return false;
    text.remove_prefix(static_cast<size_t>(size));
  }
  return true;
}

// An invalid byte counts as one, and so does a combining mark, so "e" with a separate accent is
// two.
size_t CodePointCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) PopCodePoint(text);
  return count;
}

std::string_view Truncate(std::string_view text, size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) PopCodePoint(rest);
  // What is left over tells where to cut: "héllo" has 6 bytes, and after 2 code points 3 remain,
  // so the first 3 are returned.
  return text.substr(0, text.size() - rest.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

char32_t ToUpper(char32_t codePoint) {
  // Unicode gives the sharp s no single upper-case letter; utf8proc would pick the rare U+1E9E.
  if (codePoint == U'ß') return codePoint;
  return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(codePoint)));
}

char32_t ToLower(char32_t codePoint) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(codePoint)));
}

std::string ToUpper(std::string_view text) {
  return MapCodePoints(text, [](char32_t codePoint) { return ToUpper(codePoint); });
}

std::string ToLower(std::string_view text) {
  return MapCodePoints(text, [](char32_t codePoint) { return ToLower(codePoint); });
}

std::string ToTitleCase(std::string_view text) {
  bool inWord = false;
  return MapCodePoints(text, [&inWord](char32_t codePoint) {
    const char32_t mapped = inWord ? ToLower(codePoint) : ToUpper(codePoint);
    // Judged by the original code point. An apostrophe continues a word but does not start one:
    // "don't 'TIS" becomes "Don't 'Tis".
    inWord = IsLetterOrDigit(codePoint) || (inWord && codePoint == U'\'');
    return mapped;
  });
}

// Compares one code point with one, so letters of different byte lengths can match, but "ß" does
// not equal "ss".
bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  while (!left.empty() && !right.empty()) {
    if (ToUpper(PopCodePoint(left)) != ToUpper(PopCodePoint(right))) return false;
  }
  return left.empty() && right.empty();
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
  // Cuts by code points because the two cases of a letter can differ in bytes. A text shorter than
  // the prefix stays whole and fails the comparison.
  return EqualsIgnoreCase(Truncate(text, CodePointCount(prefix)), prefix);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
  // Searching bytes finds whole characters, since no UTF-8 character begins inside another.
  return Contains(ToUpper(text), ToUpper(part));
}

bool IsLetter(char32_t codePoint) {
  // LU to LO also takes in title-case and modifier letters, and letters without case such as
  // Hebrew ones.
  return InCategories(codePoint, UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LO);
}
// Takes the decimal digits of every script, unlike IsAsciiDigit.
bool IsDigit(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_ND); }
bool IsLetterOrDigit(char32_t codePoint) { return IsLetter(codePoint) || IsDigit(codePoint); }
bool IsUpper(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_LU); }
bool IsLower(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_LL); }
bool IsControl(char32_t codePoint) { return InCategory(codePoint, UTF8PROC_CATEGORY_CC); }

// Takes non-spacing marks, surrogates, modifier symbols and other symbols, but not mathematical or
// currency signs.
bool IsMarkOrSymbol(char32_t codePoint) {
  return InCategory(codePoint, UTF8PROC_CATEGORY_MN) ||
         InCategory(codePoint, UTF8PROC_CATEGORY_CS) ||
         InCategory(codePoint, UTF8PROC_CATEGORY_SK) || InCategory(codePoint, UTF8PROC_CATEGORY_SO);
}

bool IsWhiteSpace(char32_t codePoint) {
  constexpr char32_t kNextLine = 0x85;
  // Tab to carriage return and U+0085 are control characters by category, so they are named apart
  // from the space, line and paragraph separators.
  return (codePoint >= U'\t' && codePoint <= U'\r') || codePoint == kNextLine ||
         InCategories(codePoint, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZP);
}

bool IsPunctuation(char32_t codePoint) {
  // The range holds "_" and "-", while "+" and "$" count as symbols and fall outside.
  return InCategories(codePoint, UTF8PROC_CATEGORY_PC, UTF8PROC_CATEGORY_PO);
}

}  // namespace tessary

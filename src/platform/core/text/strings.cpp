/*
 * Trims, splits and replaces by moving views along the caller's text, copying only into returned
 * strings. Both splitters share SplitBy and differ in how they find the next separator. White
 * space is judged by whole code points, so a multi-byte space is never cut in half.
 */
#include "platform/core/text/strings.h"

#include <algorithm>

#include "platform/core/text/unicode.h"

namespace tessary {
namespace {

constexpr size_t kNone = std::string_view::npos;

template <class Find>
std::vector<std::string> SplitBy(std::string_view text, size_t separatorSize, EmptyPieces empty,
                                 Find find) {
  std::vector<std::string> pieces;
  while (true) {
    // An empty separator would match at 0 forever, so it counts as not found.
    const size_t end = separatorSize == 0 ? kNone : find(text);
    const std::string_view piece = text.substr(0, end);
    // With Keep, "a," gives "a" and an empty piece, and empty text gives one empty piece.
    if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
    if (end == kNone) return pieces;
    text.remove_prefix(end + separatorSize);
  }
}

}  // namespace

std::string_view Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }

std::string_view TrimStart(std::string_view text) {
  for (std::string_view rest = text; !rest.empty() && IsWhiteSpace(PopCodePoint(rest));)
    text = rest;
  return text;
}

std::string_view TrimEnd(std::string_view text) {
  // Code points are read forwards, so this remembers where the last visible one ended; blank text
  // leaves it at 0.
  size_t end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    if (!IsWhiteSpace(PopCodePoint(rest))) end = text.size() - rest.size();
  }
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text, std::string_view characters) {
  // When all of the text goes, min turns npos into the full length; below, npos + 1 wraps to 0.
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty) {
  return SplitBy(text, separator.size(), empty,
                 [&](std::string_view rest) { return rest.find(separator); });
}

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators,
                                    EmptyPieces empty) {
  return SplitBy(text, 1, empty,
                 [&](std::string_view rest) { return rest.find_first_of(separators); });
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Text already replaced is not searched again, so replacing "a" with "aa" ends.
  for (size_t at; !from.empty() && (at = text.find(from)) != kNone;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace tessary

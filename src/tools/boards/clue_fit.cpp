/*
 * Looks for an answer in a clue folded to board capitals, and measures the clue as written, in
 * code points, against a whole or shared cell.
 */
#include "tools/boards/clue_fit.h"

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"

namespace tessary::boards {
namespace {

constexpr size_t kLongestClue = 22;
constexpr size_t kHalfCellColumns = 9;
constexpr size_t kHalfCellLines = 2;

char32_t WithoutAccent(char32_t capital) {
  // Paired by position with the plain letters below, so both need the same order and length.
  constexpr std::u32string_view kAccented = U"ÁÉÍÓÚÜ";
  constexpr std::u32string_view kPlain = U"AEIOUU";
  const size_t index = kAccented.find(capital);
  return index == kAccented.npos ? capital : kPlain[index];
}

}  // namespace

std::u32string ToBoardLetters(std::string_view text) {
  // Capitals come first, as the accent table holds no small letters.
  std::u32string letters = DecodeUtf8(ToUpper(text));
  std::ranges::transform(letters, letters.begin(), WithoutAccent);
  return letters;
}

bool GivesAway(std::string_view clue, std::u32string_view answer) {
  // The outer spaces let a two-letter answer match as the clue's first or last word.
  std::u32string words = U' ' + ToBoardLetters(clue) + U' ';
  std::ranges::replace_if(words, [](char32_t c) { return !IsLetter(c); }, U' ');
  const std::u32string letters(answer);
  return words.find(letters.size() > 2 ? letters : U' ' + letters + U' ') != words.npos;
}

bool FitsWholeCell(std::string_view clue) { return CodePointCount(clue) <= kLongestClue; }

bool FitsHalfCell(std::string_view clue) {
  size_t lines = 1;
  size_t column = 0;
  for (const std::string& word : Split(clue, " ")) {
    const size_t length = CodePointCount(word);
    if (length > kHalfCellColumns) return false;
    if (column + length > kHalfCellColumns) {
      ++lines;
      column = 0;
    }
    // Counts the space after the word: four letters leave column 5, so four more reach 9 and still
    // fit.
    column += length + 1;
  }
  return lines <= kHalfCellLines;
}

}  // namespace tessary::boards

#include "puzzle/model/clues/syllable_builder.h"

#include "platform/core/text/unicode.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle::SyllableBuilder {
namespace {

using Text = std::u32string_view;

constexpr std::size_t kMinSyllableLength = 3;
constexpr std::size_t kMaxSyllableLength = 6;
constexpr Text kConsonants = U"bcdfghjklmnpqrstvwxz";
constexpr Text kVowels = U"aeiouy";
// Pairs that are never split, separated by spaces.
constexpr Text kCommonPairs =
    U"th ch sh ph gh wh st br dr fr gr pr tr bl cl fl gl pl sl sc sk sm sn sp sq sw tw";
constexpr Text kCommonDiphthongs = U"ai ea ee oo ou ei ie ue ui";
// Longest first.
constexpr Text kCommonPrefixes[] = {
    U"inter", U"intra", U"multi", U"super", U"trans", U"ultra", U"photo", U"micro", U"macro",
    U"hyper", U"night", U"typo",  U"auto",  U"tele",  U"mega",  U"meta",  U"mini",  U"poly",
    U"semi",  U"nav",   U"geo",   U"bio",   U"neo",   U"pre",   U"pro",   U"sub"};

bool IsConsonant(char32_t c) { return Contains(kConsonants, ToLower(c)); }
bool IsVowel(char32_t c) { return Contains(kVowels, ToLower(c)); }

bool IsListed(Text pairs, char32_t first, char32_t second) {
  return pairs.find(std::u32string{ToLower(first), ToLower(second)}) != Text::npos;
}

// Where the syllable that has reached position i ends, or 0 when it goes on.
std::size_t FindBreak(Text piece, std::size_t i) {
  if (i + 1 >= piece.size()) return 0;
  const std::size_t length = piece.size() - (Contains(piece, U'-') ? 1 : 0);
  const char32_t c = piece[i];
  const char32_t next = piece[i + 1];
  if (IsConsonant(c) && IsConsonant(next)) {
    return IsListed(kCommonPairs, c, next) || i + 2 >= length ? 0 : i + 1;
  }
  if (!IsVowel(c)) return 0;
  if (i + 3 < length && IsConsonant(next) && IsConsonant(piece[i + 2])) return i + 2;
  return IsVowel(next) && !IsListed(kCommonDiphthongs, c, next) ? i + 1 : 0;
}

void AddSyllable(Text syllable, Pieces& syllables) {
  if (syllable.size() >= kMaxSyllableLength + (Contains(syllable, U'-') ? 1 : 0)) {
    const std::size_t half = (syllable.size() + 1) / 2;
    syllables.emplace_back(syllable.substr(0, half));
    syllable.remove_prefix(half);
  }
  if (!syllable.empty()) syllables.emplace_back(syllable);
}

void BreakWordIntoSyllables(Text piece, Pieces& syllables) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (i + 1 < start + kMinSyllableLength) continue;
    if (const std::size_t end = FindBreak(piece, i)) {
      AddSyllable(piece.substr(start, end - start), syllables);
      start = end;
    }
  }
  AddSyllable(piece.substr(start), syllables);
}

std::size_t CommonPrefixLength(Text piece) {
  for (Text prefix : kCommonPrefixes) {
    if (prefix.size() < piece.size() && IsConsonant(piece[prefix.size()]) &&
        std::ranges::equal(prefix, piece.substr(0, prefix.size()), {}, {},
                           [](char32_t c) { return ToLower(c); })) {
      return prefix.size();
    }
  }
  return 0;
}

}  // namespace

Pieces SplitWordsWithDash(Text word) {
  Pieces pieces;
  while (!word.empty()) {
    const Text piece = word.substr(0, word.find(U'-'));
    word.remove_prefix(std::min(piece.size() + 1, word.size()));
    if (piece.empty()) continue;
    if (!pieces.empty()) pieces.back() += U'-';
    pieces.emplace_back(piece);
  }
  return pieces;
}

Pieces CreateSyllablesFromWord(Text word) {
  Pieces pieces = SplitWordsWithDash(word);
  Pieces syllables;
  if (const std::size_t prefix = pieces.empty() ? 0 : CommonPrefixLength(pieces.front())) {
    syllables.push_back(pieces.front().substr(0, prefix));
    pieces.front().erase(0, prefix);
  }
  for (const std::u32string& piece : pieces) BreakWordIntoSyllables(piece, syllables);
  return syllables;
}

}  // namespace tessary::puzzle::SyllableBuilder

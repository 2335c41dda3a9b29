#include "puzzle/model/clues/syllable_builder.h"

#include <optional>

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

namespace spanish {

constexpr Text kVowels = U"aeiouáéíóúü";
// A weak vowel with an accent parts from the strong vowel beside it, as in PA-ÍS.
constexpr Text kStrongVowels = U"aeoáéíóú";
// Letter pairs that sound as one consonant.
constexpr Text kDigraphs = U"ch ll rr";
// A consonant and an L or R that begin a syllable together.
constexpr Text kOnsets = U"pr br tr dr cr gr fr pl bl cl gl fl kr kl";

// A letter or a digraph; Y counts as a vowel only at the end of a word, as in MUY.
struct Unit {
  std::size_t Start;
  std::size_t Length;
  bool IsVowel;
};

bool IsSpanishVowel(Text word, std::size_t i) {
  const char32_t c = ToLower(word[i]);
  if (c == U'y') return i + 1 == word.size() && i > 0;
  // The U of QUE, QUI, GUE and GUI is silent, and so belongs to the consonant.
  if (c == U'u' && i > 0 && i + 1 < word.size()) {
    const char32_t before = ToLower(word[i - 1]);
    const char32_t after = ToLower(word[i + 1]);
    if ((before == U'q' || before == U'g') && (after == U'e' || after == U'i')) return false;
  }
  return Contains(kVowels, c);
}

std::vector<Unit> UnitsOf(Text word) {
  std::vector<Unit> units;
  for (std::size_t i = 0; i < word.size();) {
    const bool vowel = IsSpanishVowel(word, i);
    // QU and GU before E or I, whose U is silent, are one consonant too (TRAN-QUI-LO).
    const bool silentU =
        i + 1 < word.size() && ToLower(word[i + 1]) == U'u' && !IsSpanishVowel(word, i + 1);
    const bool digraph = !vowel && i + 1 < word.size() && !IsSpanishVowel(word, i + 1) &&
                         (IsListed(kDigraphs, word[i], word[i + 1]) || silentU);
    units.push_back({i, digraph ? 2u : 1u, vowel});
    i += units.back().Length;
  }
  return units;
}

bool IsStrong(Text word, const Unit& unit) {
  return Contains(kStrongVowels, ToLower(word[unit.Start]));
}

// Where the syllable ends inside the consonants units[from, to), between two vowels.
std::size_t BreakInConsonants(Text word, const std::vector<Unit>& units, std::size_t from,
                              std::size_t to) {
  const std::size_t count = to - from;
  const auto onset = [&](std::size_t i) {
    return units[i].Length == 1 && units[i + 1].Length == 1 &&
           IsListed(kOnsets, word[units[i].Start], word[units[i + 1].Start]);
  };
  if (count == 1) return from;
  if (count == 2) return onset(from) ? from : from + 1;
  if (count == 3) return onset(from + 1) ? from + 1 : from + 2;
  return from + 2;
}

Pieces Syllables(Text word) {
  const std::vector<Unit> units = UnitsOf(word);
  std::vector<std::size_t> starts;  // the units that begin a syllable, after the first
  std::optional<std::size_t> lastVowel;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (!units[i].IsVowel) continue;
    if (lastVowel && *lastVowel + 1 < i) {
      starts.push_back(BreakInConsonants(word, units, *lastVowel + 1, i));
    } else if (lastVowel && IsStrong(word, units[*lastVowel]) && IsStrong(word, units[i])) {
      starts.push_back(i);
    }
    lastVowel = i;
  }
  Pieces syllables;
  std::size_t begin = 0;
  for (const std::size_t start : starts) {
    syllables.emplace_back(word.substr(begin, units[start].Start - begin));
    begin = units[start].Start;
  }
  syllables.emplace_back(word.substr(begin));
  return syllables;
}

}  // namespace spanish

}  // namespace

Pieces CreateSpanishSyllablesFromWord(Text word) {
  Pieces syllables;
  for (const std::u32string& piece : SplitWordsWithDash(word)) {
    for (std::u32string& syllable : spanish::Syllables(piece)) {
      if (!syllable.empty()) syllables.push_back(std::move(syllable));
    }
  }
  return syllables;
}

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

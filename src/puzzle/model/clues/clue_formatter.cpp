#include "puzzle/model/clues/clue_formatter.h"

#include <optional>

#include "foundation/logging/cdebug.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "puzzle/model/board/cell.h"
#include "puzzle/model/clues/syllable_builder.h"

namespace tessary::puzzle::ClueFormatter {
namespace {

using SyllableBuilder::Pieces;

constexpr char32_t kSoftHyphen = U'\u00AD';
constexpr int kLongWordLetters = 9;
constexpr int kLongClueLetters = 16;
constexpr int kMinLettersAroundHyphen = 3;

int CountLetters(std::u32string_view text) {
  return static_cast<int>(std::ranges::count_if(text, IsLetter));
}

// None, after an error line, for a blank clue. Double spaces give empty words.
Pieces WordsOf(std::string_view clue) {
  Pieces words;
  if (IsBlank(clue)) {
    CDebug::LogError("Provided clueString is null or empty.");
    return words;
  }
  for (const std::string& word : Split(clue, " ")) words.push_back(DecodeUtf8(word));
  return words;
}

bool IsSpanish(std::string_view language) { return language.starts_with("es"); }

// Spanish syllables are short, so a break may come between any two of them that leave enough
// letters on either line.
std::u32string HyphenateSpanish(std::u32string_view word) {
  const Pieces syllables = SyllableBuilder::CreateSpanishSyllablesFromWord(word);
  int before = 0;
  const int letters = CountLetters(word);
  std::u32string hyphenated;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    hyphenated += syllables[i];
    before += CountLetters(syllables[i]);
    if (i + 1 < syllables.size() && before >= kMinLettersAroundHyphen &&
        letters - before >= kMinLettersAroundHyphen) {
      hyphenated += kSoftHyphen;
    }
  }
  return hyphenated;
}

std::u32string Hyphenate(std::u32string_view word, std::string_view language) {
  if (IsSpanish(language)) return HyphenateSpanish(word);
  const Pieces syllables = SyllableBuilder::CreateSyllablesFromWord(word);
  const auto isLongEnough = [&](std::size_t i) {
    return i == syllables.size() || CountLetters(syllables[i]) >= kMinLettersAroundHyphen;
  };
  std::u32string hyphenated;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    hyphenated += syllables[i];
    if (isLongEnough(i) && isLongEnough(i + 1)) hyphenated += kSoftHyphen;
  }
  return hyphenated;
}

class Rows {
 public:
  explicit Rows(int width) : _width(width) {}

  void Write(std::u32string_view piece, std::string_view rowEnd) {
    if (_length > 0 && _length + Count(piece) > _width) {
      Text += rowEnd;
      _length = 0;
      ++Number;
    }
    Text += ToUpper(EncodeUtf8(piece));
    _length += Count(piece);
  }

  void Space() {
    if (_length == 0) return;
    Text += ' ';
    ++_length;
  }

  std::string Text;
  int Number = 1;

 private:
  int _width;
  int _length = 0;
};

std::optional<Rows> TryFormatClueWithoutWordBreaks(const Pieces& words, int width) {
  Rows rows(width);
  for (const std::u32string& word : words) {
    for (const std::u32string& piece : SyllableBuilder::SplitWordsWithDash(word)) {
      if (Count(piece) > width) return std::nullopt;
      rows.Space();
      rows.Write(piece, "<BR>");
    }
  }
  return rows;
}

// Merges syllables so that the word breaks in its middle only, or else only around its dashes.
Pieces SplitList(const Pieces& syllables) {
  if (syllables.size() <= 2) return syllables;
  const auto hasDash = [](const std::u32string& syllable) { return Contains(syllable, U'-'); };
  const bool anyDash = std::ranges::any_of(syllables, hasDash);
  Pieces merged;
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    const bool startsPiece = anyDash ? hasDash(syllables[i]) : i == syllables.size() / 2;
    if (i == 0 || startsPiece) merged.emplace_back();
    merged.back() += syllables[i];
  }
  return merged;
}

Rows BuildClueFromSyllables(const Pieces& words, int width, bool limitSplitsPerWordToOne) {
  Rows rows(width);
  for (const std::u32string& word : words) {
    Pieces syllables = SyllableBuilder::CreateSyllablesFromWord(word);
    if (limitSplitsPerWordToOne) syllables = SplitList(syllables);
    rows.Space();
    for (std::size_t i = 0; i < syllables.size(); ++i) {
      rows.Write(syllables[i], i == 0 ? "<BR>" : "-<BR>");
    }
  }
  constexpr std::pair<std::string_view, std::string_view> kTidying[] = {
      {"--", "-"}, {" -", "-"}, {" <BR>", "<BR>"}, {"<BR> ", "<BR>"}};
  for (const auto& [from, to] : kTidying) rows.Text = ReplaceAll(rows.Text, from, to);
  return rows;
}

}  // namespace

std::string ImproveClue(std::string_view clue, int minWordLengthToSplitIfLongClue,
                        std::string_view language) {
  const bool isLongClue = CountLetters(DecodeUtf8(clue)) >= kLongClueLetters;
  std::u32string improved;
  for (const std::u32string& word : WordsOf(clue)) {
    const int letters = CountLetters(word);
    const bool isCut = (letters >= kLongWordLetters && !Contains(word, U'-')) ||
                       (isLongClue && letters >= minWordLengthToSplitIfLongClue);
    improved += (isCut ? Hyphenate(word, language) : word) + U' ';
  }
  if (!improved.empty()) improved.pop_back();
  return EncodeUtf8(improved);
}

std::string ImproveClueOld(std::string_view clue, int maxRowLength, int maxNumRows) {
  const Pieces words = WordsOf(clue);
  maxNumRows = std::max(maxNumRows, 1);
  const std::optional<Rows> whole = TryFormatClueWithoutWordBreaks(words, maxRowLength);
  for (int width = maxRowLength;; ++width) {
    const Rows oneCut = BuildClueFromSyllables(words, width, true);
    const Rows everyCut = BuildClueFromSyllables(words, width, false);
    if (width == maxRowLength && whole && whole->Number <= std::min(maxNumRows, everyCut.Number)) {
      return whole->Text;
    }
    const Rows& shorter = everyCut.Number < oneCut.Number ? everyCut : oneCut;
    if (shorter.Number <= maxNumRows) return shorter.Text;
  }
}

}  // namespace tessary::puzzle::ClueFormatter

#include "puzzle/model/clues/clue_formatter.h"

#include <optional>
#include <span>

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

// English spelling does not say where every syllable ends, so an English word breaks only where
// it can be told: before a suffix that stands apart (GOVERN|MENT, STA|TION), and where consonants
// meet between two vowels, before the longest run of them that can begin an English syllable
// (BIRTH|PLACE, DIF|FERENT, THANKS|GIVING). A lone consonant between vowels (LE|MON or LEM|ON?)
// gives no break.
namespace english {

constexpr std::u32string_view kSuffixes[] = {U"ments", U"ships", U"tions", U"sions", U"wards",
                                             U"ment",  U"ness",  U"less",  U"ship",  U"hood",
                                             U"ward",  U"wise",  U"tion",  U"sion",  U"ful"};
// Consonants that begin a syllable together. One consonant at least stays behind, so an S before
// them parts (SIS|TER) while one after a consonant joins them (CON|STANT).
constexpr std::u32string_view kOnsets[] = {
    U"thr", U"shr", U"chr", U"sch", U"spl", U"spr", U"scr", U"str", U"squ", U"bl",
    U"br",  U"cl",  U"cr",  U"dr",  U"fl",  U"fr",  U"gl",  U"gr",  U"pl",  U"pr",
    U"tr",  U"tw",  U"th",  U"sh",  U"ch",  U"ph",  U"wh",  U"wr",  U"kn",  U"qu",
    U"sc",  U"sk",  U"sl",  U"sm",  U"sn",  U"sp",  U"st",  U"sw"};
// Two letters that are one sound, and so never part.
constexpr std::u32string_view kDigraphs[] = {U"th", U"sh", U"ch", U"ph", U"wh", U"gh", U"ck"};

bool IsDigraph(std::u32string_view letters) {
  return std::ranges::find(kDigraphs, letters) != std::ranges::end(kDigraphs);
}

std::u32string Lower(std::u32string_view text) {
  std::u32string lower(text);
  for (char32_t& c : lower) c = ToLower(c);
  return lower;
}

// Y is a vowel after a consonant (FLY, SYSTEM), and U is none after Q.
std::vector<bool> VowelsOf(std::u32string_view word) {
  std::vector<bool> vowels(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char32_t c = word[i];
    const bool afterQ = i > 0 && word[i - 1] == U'q';
    // W after a vowel belongs to it too (FLOWER, REVIEW).
    vowels[i] = (Contains(std::u32string_view(U"aeiou"), c) && !(c == U'u' && afterQ)) ||
                (c == U'y' && i > 0 && !vowels[i - 1]) || (c == U'w' && i > 0 && vowels[i - 1]);
  }
  return vowels;
}

// Consonants that begin the syllable together even right after a vowel (A|PRON, FRE|QUENT);
// an L after the first mostly parts them (PUB|LIC), unless it follows a doubled consonant
// (SUP|PLY).
constexpr std::u32string_view kBlends[] = {U"thr", U"shr", U"chr", U"phr", U"br", U"cr",
                                           U"dr",  U"fr",  U"gr",  U"pr",  U"tr", U"qu"};
constexpr std::u32string_view kLBlends[] = {U"bl", U"cl", U"fl", U"gl", U"pl"};

bool IsIn(std::span<const std::u32string_view> list, std::u32string_view letters) {
  return std::ranges::find(list, letters) != list.end();
}

bool IsOnset(std::u32string_view consonants) {
  return consonants.size() == 1 ||
         std::ranges::find(kOnsets, consonants) != std::ranges::end(kOnsets);
}

// Two letters before a break and three after it, as typesetters keep them.
constexpr std::size_t kLettersBefore = 2;

void KeepRoomAround(std::vector<std::size_t>& breaks, std::size_t length) {
  std::ranges::sort(breaks);
  std::vector<std::size_t> kept;
  for (std::size_t at : breaks) {
    const std::size_t before = kept.empty() ? 0 : kept.back();
    if (at >= before + kLettersBefore && length - at >= kMinLettersAroundHyphen) kept.push_back(at);
  }
  breaks = std::move(kept);
}

// Where the letters of the word may part: each is the number of letters before the break.
std::vector<std::size_t> BreaksOf(std::u32string_view letters) {
  const std::u32string word = Lower(letters);
  std::size_t end = word.size();
  std::vector<std::size_t> breaks;
  for (std::u32string_view suffix : kSuffixes) {
    if (word.ends_with(suffix) && word.size() - suffix.size() >= kMinLettersAroundHyphen) {
      end = word.size() - suffix.size();
      breaks.push_back(end);
      break;
    }
  }
  // -ING and -ED after T or D are syllables of their own; after a doubled consonant the break
  // comes between the two (RUN|NING, AD|DED).
  for (std::u32string_view ending : {U"ings", U"ing", U"ed"}) {
    std::size_t at = word.size() - ending.size();
    if (end != word.size() || !word.ends_with(ending) || at < kMinLettersAroundHyphen) continue;
    if (ending == U"ed" && !Contains(std::u32string_view(U"td"), word[at - 1])) continue;
    if (word[at - 1] == word[at - 2] && !Contains(std::u32string_view(U"aeiouy"), word[at - 1]))
      --at;
    end = at;
    breaks.push_back(at);
  }
  // A last E is no syllable of its own (NAME), nor with an S or a D after it (RATES, NAMED) but
  // after the sounds that need one (PEACHES, BOXES, WANTED).
  std::vector<bool> vowels = VowelsOf(word);
  const auto isSilent = [&](std::u32string_view ending) {
    const std::u32string_view before = std::u32string_view(word).substr(0, word.size() - 1);
    if (ending == U"es") {
      return !before.ends_with(U"ch") && !before.ends_with(U"sh") &&
             !Contains(std::u32string_view(U"sxz"), before[before.size() - 2]);
    }
    return ending != U"ed" || !Contains(std::u32string_view(U"td"), before[before.size() - 2]);
  };
  for (std::u32string_view ending : {U"e", U"es", U"ed"}) {
    const std::size_t at = word.size() - ending.size();
    if (end == word.size() && word.size() > ending.size() + 2 && word.ends_with(ending) &&
        !vowels[at - 1] && isSilent(ending)) {
      vowels[at] = false;
    }
  }
  // Before a lone consonant between vowels, where the first syllable is open (JE|RU|SA|LEM): the
  // commoner case, taken only in a long word that parts nowhere else.
  std::vector<std::size_t> open;
  std::size_t i = 0;
  while (i < end && !vowels[i]) ++i;
  while (i < end) {
    while (i < end && vowels[i]) ++i;
    const std::size_t first = i;
    while (i < end && !vowels[i]) ++i;
    if (i == end) break;
    const std::u32string_view consonants = std::u32string_view(word).substr(first, i - first);
    if (consonants.size() == 1 || IsDigraph(consonants)) {
      // CK closes its syllable (TICK|ET).
      open.push_back(consonants == U"ck" ? i : first);
      continue;
    }
    if (IsIn(kBlends, consonants)) {
      breaks.push_back(first);
      continue;
    }
    // A doubled consonant with more after it closes its syllable (GRASS|LAND).
    const std::u32string_view rest = consonants.substr(1);
    if (consonants.size() > 2 && consonants[0] == consonants[1] && !IsIn(kBlends, rest) &&
        !IsIn(kLBlends, rest)) {
      breaks.push_back(first + 2);
      continue;
    }
    // At least one consonant stays behind; a lone one is an onset, so this ends by i - 1.
    std::size_t at = first + 1;
    while (!IsOnset(std::u32string_view(word).substr(at, i - at)) ||
           IsDigraph(std::u32string_view(word).substr(at - 1, 2))) {
      ++at;
    }
    if (at < i) breaks.push_back(at);
  }
  KeepRoomAround(breaks, word.size());
  if (breaks.empty() && word.size() >= kLongWordLetters) {
    KeepRoomAround(open, word.size());
    return open;
  }
  return breaks;
}

std::u32string Hyphenate(std::u32string_view word) {
  std::u32string hyphenated;
  std::size_t lastRun = 0;
  for (std::u32string_view rest = word; !rest.empty();) {
    const auto letters = std::ranges::find_if(rest, IsLetter);
    const std::u32string_view between =
        rest.substr(0, static_cast<std::size_t>(letters - rest.begin()));
    rest.remove_prefix(between.size());
    const auto end = std::ranges::find_if_not(rest, IsLetter);
    const std::u32string_view run = rest.substr(0, static_cast<std::size_t>(end - rest.begin()));
    // An apostrophe inside a word parts two of its syllables (NUKU|'ALOFA), but not an ending
    // (STOCKHOLM'S).
    const bool isApostrophe = between == U"'" || between == U"\u2019";
    if (isApostrophe && lastRun >= kLettersBefore && run.size() >= kMinLettersAroundHyphen) {
      hyphenated += kSoftHyphen;
    }
    hyphenated += between;
    std::size_t from = 0;
    for (std::size_t at : BreaksOf(run)) {
      hyphenated.append(run.substr(from, at - from));
      hyphenated += kSoftHyphen;
      from = at;
    }
    hyphenated.append(run.substr(from));
    lastRun = run.size();
    rest.remove_prefix(run.size());
  }
  return hyphenated;
}

}  // namespace english

std::u32string Hyphenate(std::u32string_view word, std::string_view language) {
  return IsSpanish(language) ? HyphenateSpanish(word) : english::Hyphenate(word);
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

#include "tools/boards/editorial.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"

namespace tessary::boards {
namespace {

// Below this, words that two clues share are the small change of any sentence.
constexpr size_t kSharedWordLetters = 5;
// A clue word that begins like its answer for this long gives the answer's stem away.
constexpr size_t kStemLetters = 4;
// Shorter words count as one with their plurals alone.
constexpr size_t kShortestWithVariants = 5;

size_t CommonStart(std::u32string_view a, std::u32string_view b) {
  return static_cast<size_t>(std::ranges::mismatch(a, b).in1 - a.begin());
}

bool SharesStem(std::u32string_view word, std::u32string_view answer) {
  const size_t common = CommonStart(word, answer);
  const size_t shorter = std::min(word.size(), answer.size());
  return AreAkin(word, answer) || (common >= kStemLetters && common + 2 >= shorter);
}

std::vector<const Answer*> AnswersOf(const Board& board) {
  std::vector<const Answer*> answers;
  for (const auto* list : {&board.Across, &board.Down}) {
    for (const Answer& answer : *list) answers.push_back(&answer);
  }
  return answers;
}

std::string Quoted(const Answer& answer) {
  return fmt::format("{} \"{}\"", answer.Letters, answer.Clues.empty() ? "" : answer.Clues.front());
}

}  // namespace

std::string_view NameOf(Fault fault) {
  switch (fault) {
    case Fault::AkinAnswers:
      return "an answer with its plural or variant";
    case Fault::StemInClue:
      return "an answer's stem in its clue";
    case Fault::AnswerInAnotherClue:
      return "an answer in another clue";
    case Fault::SharedClueWord:
      return "two clues sharing a long word";
    case Fault::WeakClue:
      return "a weak clue";
  }
  return "";
}

bool AreAkin(std::u32string_view a, std::u32string_view b) {
  if (a == b) return true;
  const size_t stem = CommonStart(a, b);
  const size_t shorter = std::min(a.size(), b.size());
  const size_t longer = std::max(a.size(), b.size());
  if (longer - stem > 2) return false;
  // A short word with a letter or two more is a plural or a variant: AD and ADS, AX and AXE.
  return stem == shorter ? shorter >= 2 : stem >= kStemLetters;
}

bool AreOneWord(std::u32string_view a, std::u32string_view b) {
  const std::u32string_view shorter = a.size() <= b.size() ? a : b;
  const std::u32string_view longer = a.size() <= b.size() ? b : a;
  if (longer == shorter) return true;
  const std::u32string_view ending =
      longer.starts_with(shorter) ? longer.substr(shorter.size()) : std::u32string_view();
  if (ending == U"S" || ending == U"ES") return true;
  // LUZ and LUCES, VEZ and VECES.
  if (shorter.ends_with(U'Z') && longer.size() == shorter.size() + 2 &&
      longer.starts_with(shorter.substr(0, shorter.size() - 1)) && longer.ends_with(U"CES")) {
    return true;
  }
  // A short word begins many others (SAL: SALA, SALSA, SALTO), so only a longer one is akin to
  // its variants too.
  return shorter.size() >= kShortestWithVariants && AreAkin(a, b);
}

std::vector<std::u32string> WordsOf(std::string_view clue) {
  std::u32string letters = ToBoardLetters(clue);
  std::ranges::replace_if(letters, [](char32_t c) { return !IsLetter(c); }, U' ');
  std::vector<std::u32string> words;
  for (const std::string& word : Split(EncodeUtf8(letters), " ")) {
    if (!word.empty()) words.push_back(DecodeUtf8(word));
  }
  return words;
}

std::vector<std::u32string> LongWordsOf(std::string_view clue) {
  std::vector<std::u32string> words = WordsOf(clue);
  std::erase_if(words, [](const std::u32string& word) { return word.size() < kSharedWordLetters; });
  return words;
}

bool ClashesWithBoard(std::string_view clue, const std::vector<std::u32string>& otherAnswers,
                      const std::set<std::u32string>& taken) {
  const auto isTaken = [&](const std::u32string& word) { return taken.contains(word); };
  const auto isAnAnswer = [&](const std::u32string& word) {
    return std::ranges::any_of(otherAnswers,
                               [&](const std::u32string& answer) { return AreAkin(word, answer); });
  };
  return std::ranges::any_of(LongWordsOf(clue), isTaken) ||
         std::ranges::any_of(WordsOf(clue), isAnAnswer);
}

std::vector<Fault> FaultsOfClue(std::u32string_view answer, std::string_view clue,
                                const WeakClues& weak) {
  std::vector<Fault> faults;
  const std::vector<std::u32string> words = WordsOf(clue);
  if (GivesAway(clue, answer) ||
      std::ranges::any_of(words, [&](const auto& word) { return SharesStem(word, answer); })) {
    faults.push_back(Fault::StemInClue);
  }
  if (weak.contains({std::u32string(answer), std::string(clue)})) faults.push_back(Fault::WeakClue);
  return faults;
}

std::vector<Finding> FindFaults(const Board& board, const WeakClues& weak) {
  std::vector<Finding> findings;
  const std::vector<const Answer*> answers = AnswersOf(board);
  std::vector<std::vector<std::u32string>> words;
  for (const Answer* answer : answers) {
    const std::u32string letters = DecodeUtf8(answer->Letters);
    for (const std::string& clue : answer->Clues) {
      for (const Fault fault : FaultsOfClue(letters, clue, weak)) {
        findings.push_back({fault, Quoted(*answer)});
      }
    }
    words.emplace_back();
    for (const std::string& clue : answer->Clues)
      std::ranges::move(WordsOf(clue), std::back_inserter(words.back()));
  }

  for (size_t a = 0; a < answers.size(); ++a) {
    const std::u32string letters = DecodeUtf8(answers[a]->Letters);
    for (size_t b = 0; b < answers.size(); ++b) {
      if (a == b) continue;
      const auto pair = [&] { return Quoted(*answers[a]) + ", " + Quoted(*answers[b]); };
      if (a < b && AreAkin(letters, DecodeUtf8(answers[b]->Letters))) {
        findings.push_back({Fault::AkinAnswers, pair()});
      }
      if (std::ranges::any_of(words[b], [&](const auto& word) { return AreAkin(word, letters); })) {
        findings.push_back({Fault::AnswerInAnotherClue, pair()});
      }
      if (a < b && std::ranges::any_of(
                       words[a],
                       [&](const std::u32string& word) {
                         return word.size() >= kSharedWordLetters &&
                                std::ranges::count(words[b], word) > 0;
                       })) {
        findings.push_back({Fault::SharedClueWord, pair()});
      }
    }
  }
  return findings;
}

}  // namespace tessary::boards

#include "tools/boards/lexicon.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/files/file_io.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"

namespace tessary::boards {
namespace {

void Require(bool condition, std::string_view subject, std::string_view complaint) {
  if (!condition) throw std::runtime_error(fmt::format("\"{}\" {}", subject, complaint));
}

bool IsBoardLetter(char32_t letter) { return (letter >= U'A' && letter <= U'Z') || letter == U'Ñ'; }

// A compound that the dictionary's definition tells from its last part, which is a word of the
// lexicon, has parts of at least so many letters: SHEP and HERD. Shorter ones stand in glosses and
// words by chance (THE in BATHE, OVER in COVER).
constexpr size_t kShortestCompoundPart = 3;
constexpr size_t kShortestCompoundHead = 4;

// How the lexicons mark an abbreviation's clue, in each language.
constexpr std::string_view kAbbreviationMarks[] = {"abbr.",    "for short", "in short", "briefly",
                                                   "in texts", "org.",      "abr.",     "sigla"};

}  // namespace

Lexicon::Lexicon(const std::filesystem::path& folder, const std::filesystem::path& dictionaries) {
  // A folder is named after its locale.
  const std::string locale = folder.filename().string();
  _words.Conjugates = locale.starts_with("es");
  for (const char* file : {"words.txt", "phrases.txt"}) {
    ReadLines(folder / file, [this](const std::string& line) { AddEntry(line); });
  }
  ReadLines(folder / "tricky.txt", [this](const std::string& line) {
    for (const std::string& word : Split(line, " ")) Find(word).Tricky = true;
  });
  // An older lexicon may have no abbreviations of its own.
  if (std::filesystem::exists(folder / "abbreviations.txt")) {
    ReadLines(folder / "abbreviations.txt",
              [this](const std::string& line) { AddAbbreviations(line); });
  }
  ReadLines(folder / "pictures.txt", [this](const std::string& line) { AddPicture(line); });
  ReadLines(folder / "themes.txt", [this](const std::string& line) { AddTheme(line); });
  ReadLines(folder / "weak.txt", [this](const std::string& line) { AddWeakClues(line); });
  if (!dictionaries.empty()) {
    _words.DictionaryLemmas =
        std::make_shared<const Lemmas>(dictionaries, locale, folder / "verbs.txt");
  }
  FindSameWords();
}

void Lexicon::FindSameWords() {
  for (const auto& [letters, entry] : _entries) _words.Letters.insert(letters);
  const Lemmas* dictionaries = _words.DictionaryLemmas.get();
  for (const auto& [letters, entry] : _entries) {
    std::vector<Lemma> lemmas = _words.LemmasOf(letters);
    for (const Lemma& lemma : lemmas) _words.AnswersOfLemma[lemma.Letters].push_back(letters);
    const auto reading = [](const Lemma& l) { return l.Kind == LemmaKind::Reading; };
    bool ownSense = false;
    if (dictionaries && std::ranges::any_of(lemmas, reading)) {
      for (const size_t clue : ShowableClues(entry, _weak)) {
        if (!dictionaries->ShowsOwnSense(entry.Spelling, entry.Clues[clue])) continue;
        _words.OwnSenseClues.emplace(letters, entry.Clues[clue]);
        ownSense = true;
      }
    }
    // An answer with no clue of its own sense is shown as the other's form, and is one.
    if (!ownSense) {
      for (Lemma& lemma : lemmas) lemma.Kind = reading(lemma) ? LemmaKind::Form : lemma.Kind;
    }
    _words.LemmasOfAnswer.emplace(letters, std::move(lemmas));
  }
  // A compound whose first part is no word, where the dictionary defines it by its last.
  if (dictionaries) {
    for (const auto& [letters, entry] : _entries) {
      for (size_t length = kShortestCompoundHead; length + kShortestCompoundPart <= letters.size();
           ++length) {
        const std::u32string part = letters.substr(letters.size() - length);
        if (_entries.contains(part) && !_words.Holds(letters.substr(0, letters.size() - length)) &&
            !AreSameWord(letters, part, _words) &&
            dictionaries->DefinesWith(entry.Spelling, part)) {
          _words.Compounds.emplace(letters, part);
        }
      }
    }
  }

  // A pair that is one word only where one of them reads as a form of the other's lemma may
  // stand on a board where that one shows its own sense.
  const auto relate = [this](Entry& a, Entry& b) {
    if (&a == &b || std::ranges::count(a.SameWord, &b) > 0 ||
        std::ranges::count(a.OwnSenseBeside, &b) > 0 ||
        std::ranges::count(b.OwnSenseBeside, &a) > 0 ||
        !AreSameWord(a.Letters, b.Letters, _words)) {
      return;
    }
    const auto partsBy = [&](const Entry& own, const Entry& other) {
      return std::ranges::any_of(ShowableClues(own, _weak), [&](size_t clue) {
        return _words.OwnSenseClues.contains({own.Letters, own.Clues[clue]}) &&
               !AreSameWord(own.Letters, other.Letters, _words, own.Clues[clue]);
      });
    };
    if (partsBy(a, b)) {
      a.OwnSenseBeside.push_back(&b);
    } else if (partsBy(b, a)) {
      b.OwnSenseBeside.push_back(&a);
    } else {
      a.SameWord.push_back(&b);
      b.SameWord.push_back(&a);
    }
  };
  for (auto& [letters, entry] : _entries) {
    // A compound or an affixed word holds the shorter answer somewhere, but for the E or Y that
    // an ending may take from it (BAKING of BAKE, CARRIED of CARRY).
    const auto tryPair = [&](const std::u32string& shorter) {
      const auto found = _entries.find(shorter);
      if (found != _entries.end()) relate(entry, found->second);
    };
    for (size_t at = 0; at < letters.size(); ++at) {
      for (size_t length = 1; at + length <= letters.size() && length < letters.size(); ++length) {
        tryPair(letters.substr(at, length));
      }
    }
    for (size_t length = 1; length < letters.size(); ++length) {
      for (const char32_t last : {U'E', U'Y'}) tryPair(letters.substr(0, length) + last);
    }
  }
  for (const auto& [lemma, answers] : _words.AnswersOfLemma) {
    for (const std::u32string& form : answers) {
      for (const std::u32string& other : answers) relate(_entries.at(form), _entries.at(other));
    }
  }
  for (auto& [letters, entry] : _entries) {
    std::ranges::sort(entry.SameWord);
    std::ranges::sort(entry.OwnSenseBeside);
  }
}

void Lexicon::AddEntry(const std::string& line) {
  const auto [answer, clues] = SplitOffWord(line);
  Entry entry{.Spelling = ReplaceAll(answer, "_", " "), .Clues = Split(clues, "|")};
  const std::vector<std::string> words = Split(answer, "_");
  for (const std::string& word : words) {
    entry.Letters += ToBoardLetters(word);
    if (words.size() > 1) entry.WordLengths.push_back(static_cast<int>(CodePointCount(word)));
  }

  Require(std::ranges::all_of(entry.Letters, IsBoardLetter), answer, "is not all letters");
  Require(!_entries.contains(entry.Letters), answer, "is listed twice");
  for (const std::string& clue : entry.Clues) {
    Require(!IsBlank(clue), answer, "has an empty clue");
    Require(FitsWholeCell(clue), clue, "is too long for a cell");
    Require(!GivesAway(clue, entry.Letters), clue, "contains its answer");
  }
  _entries.emplace(entry.Letters, entry);
}

void Lexicon::AddAbbreviations(const std::string& line) {
  for (const std::string& word : Split(line, " ", EmptyPieces::Drop)) {
    Entry& entry = Find(word);
    Require(entry.Tricky, word, "is an abbreviation but not in tricky.txt");
    Require(std::ranges::any_of(entry.Clues, SaysAbbreviation), word,
            "is an abbreviation without a clue that says so");
    entry.Abbreviation = true;
  }
}

void Lexicon::AddPicture(const std::string& line) {
  const auto [answer, picture] = SplitOffWord(line);
  Find(answer).Picture = picture;
}

void Lexicon::AddTheme(const std::string& line) {
  const std::vector<std::string> columns = Split(line, "|");
  Require(columns.size() == 3, line, "is not Category|Theme|answers");
  Theme& theme = _themes.emplace_back(Theme{columns[0], columns[1]});
  for (const std::string& word : Split(columns[2], " ")) theme.Answers.push_back(&Find(word));
}

void Lexicon::AddWeakClues(const std::string& line) {
  const auto [answer, clues] = SplitOffWord(line);
  for (const std::string& clue : Split(clues, "|")) _weak.emplace(ToBoardLetters(answer), clue);
}

Entry& Lexicon::Find(const std::string& word) {
  const auto found = _entries.find(ToBoardLetters(word));
  Require(found != _entries.end(), word, "is not in words.txt");
  return found->second;
}

bool SaysAbbreviation(std::string_view clue) {
  return std::ranges::any_of(kAbbreviationMarks,
                             [&](std::string_view mark) { return ContainsIgnoreCase(clue, mark); });
}

std::vector<size_t> ShowableClues(const Entry& entry, const WeakClues& weak) {
  std::vector<size_t> showable;
  for (size_t i = 0; i < entry.Clues.size(); ++i) {
    if (entry.Abbreviation && !SaysAbbreviation(entry.Clues[i])) continue;
    if (FaultsOfClue(entry.Letters, entry.Clues[i], weak).empty()) showable.push_back(i);
  }
  return showable;
}

void ReadLines(const std::filesystem::path& file,
               const std::function<void(const std::string&)>& read) {
  int number = 0;
  for (const std::string& raw : Split(ReadFileText(file), "\n")) {
    ++number;
    const std::string line(Trim(raw));
    if (line.empty() || line.starts_with('#')) continue;
    try {
      read(line);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), number, error.what()));
    }
  }
}

std::pair<std::string, std::string> SplitOffWord(const std::string& line) {
  const size_t space = line.find(' ');
  Require(space != line.npos, line, "has nothing after it");
  return {line.substr(0, space), line.substr(space + 1)};
}

}  // namespace tessary::boards

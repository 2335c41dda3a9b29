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
// A Spanish verb's stem has at least so many letters where a noun is made from it (TAP of TAPAR).
constexpr size_t kShortestVerbStem = 3;

// How the lexicons mark an abbreviation's clue, in each language.
constexpr std::string_view kAbbreviationMarks[] = {"abbr.",    "for short", "in short", "briefly",
                                                   "in texts", "org.",      "abr.",     "sigla"};

// An answer as the files write it, a phrase with _ at its word breaks, in board letters.
std::u32string LettersOfAnswer(const std::string& answer) {
  std::u32string letters;
  for (const std::string& word : Split(answer, "_")) letters += ToBoardLetters(word);
  return letters;
}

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
  // Without signatures no clue is signed, and the boards can show none.
  if (std::filesystem::exists(folder / "signed.txt")) {
    ReadLines(folder / "signed.txt", [this](const std::string& line) { AddSignedClues(line); });
  }
  if (std::filesystem::exists(folder / "unrelated.txt")) {
    ReadLines(folder / "unrelated.txt", [this](const std::string& line) { AddUnrelated(line); });
  }
  if (std::filesystem::exists(folder / "families.txt")) {
    ReadLines(folder / "families.txt", [this](const std::string& line) { AddFamily(line); });
  }
  if (!dictionaries.empty()) {
    _words.DictionaryLemmas =
        std::make_shared<const Lemmas>(dictionaries, locale, folder / "verbs.txt");
  }
  FindSameWords();
}

void Lexicon::FindSameWords() {
  for (const auto& [letters, entry] : _entries) _words.Letters.insert(letters);
  for (const auto& [letters, entry] : _entries) {
    if (!entry.IsPhrase()) continue;
    std::vector<std::u32string>& words = _words.WordsOfPhrase[letters];
    size_t at = 0;
    for (const int length : entry.WordLengths) {
      words.push_back(letters.substr(at, length));
      at += length;
    }
  }
  const Lemmas* dictionaries = _words.DictionaryLemmas.get();
  for (const auto& [letters, entry] : _entries) {
    std::vector<Lemma> lemmas = _words.LemmasOf(letters);
    for (const Lemma& lemma : lemmas) _words.AnswersOfLemma[lemma.Letters].push_back(letters);
    const auto reading = [](const Lemma& l) { return l.Kind == LemmaKind::Reading; };
    bool ownSense = false;
    if (dictionaries && std::ranges::any_of(lemmas, reading)) {
      for (const size_t clue : ShowableClues(entry, _weak, &_signed)) {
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
  // The words of phrases are looked up as often as answers.
  for (const auto& [phrase, words] : _words.WordsOfPhrase) {
    for (const std::u32string& word : words) {
      if (!_words.LemmasOfAnswer.contains(word))
        _words.LemmasOfAnswer.emplace(word, _words.LemmasOf(word));
    }
  }
  for (const auto& [letters, lemmas] : _words.LemmasOfAnswer)
    _words.FamiliesOfWord.emplace(letters, _words.FamiliesOf(letters));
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
      return std::ranges::any_of(ShowableClues(own, _weak, &_signed), [&](size_t clue) {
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
  // Answers of one family share a word of theirs or of their phrase, a lemma of one, the
  // dictionary's family of one, or a Spanish base.
  std::map<std::u32string, std::set<const Entry*>> byKey;
  for (const auto& [letters, entry] : _entries) {
    std::vector<std::u32string> words{letters};
    if (const auto phrase = _words.WordsOfPhrase.find(letters);
        phrase != _words.WordsOfPhrase.end()) {
      words.insert(words.end(), phrase->second.begin(), phrase->second.end());
    }
    for (const std::u32string& word : words) {
      byKey[U"=" + word].insert(&entry);
      for (const Lemma& lemma : _words.LemmasOf(word)) byKey[U"=" + lemma.Letters].insert(&entry);
      for (const std::u32string& family : _words.FamiliesOf(word))
        byKey[U"+" + family].insert(&entry);
      if (_words.Conjugates) {
        for (const auto& [base, derivational] : SpanishBasesOf(word))
          byKey[U"~" + base].insert(&entry);
        // The two genders of a noun, and a noun beside the verb made from it.
        if (const size_t end = word.ends_with(U'S') ? word.size() - 2 : word.size() - 1;
            end < word.size() && (word[end] == U'O' || word[end] == U'A')) {
          std::u32string gender = word;
          gender[end] = U'*';
          byKey[U"%" + gender].insert(&entry);
        }
        for (const Lemma& lemma : _words.LemmasOf(word)) {
          if (lemma.Letters.size() >= kShortestVerbStem + 2 && lemma.Letters.ends_with(U'R'))
            byKey[U"~" + lemma.Letters.substr(0, lemma.Letters.size() - 2)].insert(&entry);
        }
      } else {
        // Compounds of one short word begin with it: INSIDE and INNER.
        for (const std::u32string_view part : kShortCompoundParts) {
          if (word.starts_with(part) && word != part)
            byKey[U"^" + std::u32string(part)].insert(&entry);
        }
      }
    }
  }
  std::set<std::pair<const Entry*, const Entry*>> joined;
  for (const auto& [key, entries] : byKey) {
    if (entries.size() < 2) continue;
    for (const Entry* a : entries) {
      for (const Entry* b : entries) {
        if (a >= b || !joined.emplace(a, b).second) continue;
        relate(_entries.at(a->Letters), _entries.at(b->Letters));
        if (JoinedByFamilyAlone(a->Letters, b->Letters, _words)) _joinedByFamily.emplace_back(a, b);
      }
    }
  }
  std::ranges::sort(_joinedByFamily, [](const auto& x, const auto& y) {
    return std::pair(x.first->Letters, x.second->Letters) <
           std::pair(y.first->Letters, y.second->Letters);
  });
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

void Lexicon::AddSignedClues(const std::string& line) {
  const auto [answer, clues] = SplitOffWord(line);
  for (const std::string& clue : Split(clues, "|")) _signed.emplace(LettersOfAnswer(answer), clue);
}

// A line is a family of words that the dictionaries do not join: "four fourteen forty fourth".
void Lexicon::AddFamily(const std::string& line) {
  const std::vector<std::string> words = Split(line, " ", EmptyPieces::Drop);
  Require(words.size() >= 2, line, "names no family of two words");
  const std::u32string family = U"#" + ToBoardLetters(words.front());
  for (const std::string& word : words) _words.ListedFamilies.emplace(ToBoardLetters(word), family);
}

// A line is two answers that an editor read and judged two words: "startle star".
void Lexicon::AddUnrelated(const std::string& line) {
  const std::vector<std::string> words = Split(line, " ", EmptyPieces::Drop);
  Require(words.size() == 2, line, "is not two answers");
  const std::u32string a = LettersOfAnswer(words[0]);
  const std::u32string b = LettersOfAnswer(words[1]);
  _words.Unrelated.emplace(a, b);
  _words.Unrelated.emplace(b, a);
}

std::vector<std::pair<const Entry*, size_t>> Lexicon::UnsignedClues() const {
  std::vector<std::pair<const Entry*, size_t>> unsigned_;
  for (const auto& [letters, entry] : _entries) {
    for (size_t clue = 0; clue < entry.Clues.size(); ++clue) {
      if (!_signed.contains({letters, entry.Clues[clue]})) unsigned_.emplace_back(&entry, clue);
    }
  }
  return unsigned_;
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

std::vector<size_t> ShowableClues(const Entry& entry, const WeakClues& weak,
                                  const SignedClues* signatures, const WordSet* words) {
  std::vector<size_t> showable;
  for (size_t i = 0; i < entry.Clues.size(); ++i) {
    if (entry.Abbreviation && !SaysAbbreviation(entry.Clues[i])) continue;
    if (FaultsOfClue(entry.Letters, entry.Clues[i], weak, signatures, words).empty())
      showable.push_back(i);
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

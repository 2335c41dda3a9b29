#include "tools/boards/rivals.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "tools/boards/clue_fit.h"
#include "tools/boards/editorial.h"

namespace tessary::boards {
namespace {

constexpr std::string_view kBlank = "___";
// Clue words shorter than this say little about a sense: "a", "of", "the".
constexpr size_t kMeaningfulLetters = 3;

// The longest phrase that a fill-in is looked up in, in words.
constexpr size_t kLongestPhrase = 6;
// Shorter words at the ends of a fill-in are the small change of a sentence: "a", "the", "you".
constexpr size_t kContentLetters = 4;

// Phrases of the dictionaries and the lexicon, by each of their words left out: "lima bean" is
// filed as LIMA under "_ BEAN" and as BEAN under "LIMA _".
class PhraseBook {
 public:
  void Add(std::string_view text) {
    std::vector<std::u32string> words = WordsOf(text);
    if (words.size() < 2 || words.size() > kLongestPhrase) return;
    for (size_t i = 0; i < words.size(); ++i) {
      std::u32string left = words[i];
      words[i] = U"_";
      _fillers[Key(words)].insert(left);
      words[i] = std::move(left);
    }
  }

  // The words of `length` letters that complete a phrase which is the clue's words around its
  // blank, or those words without the little ones at either end: "Big ___" finds APPLE in "big
  // apple", and "a ___ of tea" CUP in "cup of tea".
  std::set<std::u32string> Completions(const std::vector<std::u32string>& before,
                                       const std::vector<std::u32string>& after,
                                       size_t length) const {
    std::set<std::u32string> found;
    const auto little = [](const std::u32string& word) { return word.size() < kContentLetters; };
    size_t first = 0;
    while (first < before.size() && little(before[first])) ++first;
    size_t last = after.size();
    while (last > 0 && little(after[last - 1])) --last;
    for (const auto& [from, to] : {std::pair{size_t{0}, after.size()}, std::pair{first, last}}) {
      std::vector<std::u32string> words(before.begin() + from, before.end());
      words.emplace_back(U"_");
      words.insert(words.end(), after.begin(), after.begin() + to);
      if (words.size() < 2 || words.size() > kLongestPhrase) continue;
      if (from > 0 || to < after.size()) {
        // Cut so short, it must keep a word that says something.
        if (std::ranges::all_of(words, little)) continue;
      }
      const auto fillers = _fillers.find(Key(words));
      if (fillers == _fillers.end()) continue;
      for (const std::u32string& filler : fillers->second) {
        if (filler.size() == length) found.insert(filler);
      }
    }
    return found;
  }

 private:
  static std::u32string Key(const std::vector<std::u32string>& words) {
    std::u32string key;
    for (const std::u32string& word : words) key += (key.empty() ? U"" : U" ") + word;
    return key;
  }

  std::unordered_map<std::u32string, std::set<std::u32string>> _fillers;
};

// A fill-in's text in a form that two clues can be compared in: "Honest ___" as HONEST ___.
std::string FillInKey(std::string_view clue) {
  std::vector<std::string> parts;
  for (const std::string& part : Split(clue, kBlank)) {
    std::vector<std::string> words;
    for (const std::u32string& word : WordsOf(part)) words.push_back(EncodeUtf8(word));
    parts.push_back(fmt::format("{}", fmt::join(words, " ")));
  }
  return fmt::format("{}", fmt::join(parts, " _ "));
}

// The blank's neighbours, where it stands alone: none where it is part of a word ("re___").
std::optional<std::pair<std::vector<std::u32string>, std::vector<std::u32string>>> ContextOf(
    std::string_view clue) {
  const size_t blank = clue.find(kBlank);
  const size_t end = blank + kBlank.size();
  const auto isLetter = [](std::string_view text, size_t at) {
    std::string_view rest = text.substr(at);
    return IsLetter(PopCodePoint(rest));
  };
  if ((blank > 0 && IsLetter(DecodeUtf8(clue.substr(0, blank)).back())) ||
      (end < clue.size() && isLetter(clue, end))) {
    return std::nullopt;
  }
  std::string_view after = clue.substr(end);
  after = after.substr(0, after.find(kBlank));
  std::vector<std::u32string> before = WordsOf(clue.substr(0, blank));
  std::vector<std::u32string> following = WordsOf(after);
  return std::pair{before, following};
}

// The runs of letters of a text as written, keeping their capitals and accents, of at least that
// many letters.
std::vector<std::string> LetterRuns(std::string_view text, std::size_t fewestLetters) {
  std::vector<std::string> words;
  std::u32string word;
  const auto flush = [&] {
    if (!word.empty() && word.size() >= fewestLetters) words.push_back(EncodeUtf8(word));
    word.clear();
  };
  for (const char32_t c : DecodeUtf8(text)) {
    if (IsLetter(c)) {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return words;
}

// The words of a clue as written, in lower case, that say something about its sense.
std::vector<std::string> MeaningfulWords(std::string_view clue) {
  std::vector<std::string> words = LetterRuns(clue, kMeaningfulLetters);
  for (std::string& word : words) word = ToLower(word);
  return words;
}

// The words of a clue as written, keeping their capitals and accents, for the word list.
std::vector<std::string> WrittenWords(std::string_view text) { return LetterRuns(text, 1); }

// Words that name a person by the given name after them, so that any name completes a fill-in of
// one alone: "doña ___", "Sir ___".
constexpr std::u32string_view kTitles[] = {
    U"DON", U"DOÑA", U"SAN", U"SANTA", U"SANTO", U"SEÑOR", U"SEÑORA", U"FRAY",
    U"SOR", U"TIO",  U"TIA", U"SIR",   U"LADY",  U"LORD",  U"SAINT",  U"ST",
    U"MR",  U"MRS",  U"MS",  U"DR",    U"AUNT",  U"UNCLE"};

class Checker {
 public:
  Checker(const Lexicon& lexicon, const Dictionaries& dictionaries)
      : _lexicon(lexicon), _dictionaries(dictionaries) {
    if (dictionaries.Meanings) {
      for (const std::string& phrase : dictionaries.Meanings->Phrases()) _phrases.Add(phrase);
    }
    if (dictionaries.Synonyms) {
      for (const std::string& phrase : dictionaries.Synonyms->Phrases()) _phrases.Add(phrase);
    }
    for (const auto& [letters, entry] : lexicon.Entries()) {
      if (!entry.IsPhrase() && IsName(entry)) _namesByLength[letters.size()].push_back(letters);
      if (entry.IsPhrase()) _phrases.Add(entry.Spelling);
      for (const std::string& clue : entry.Clues) {
        if (IsFillIn(clue)) {
          _fillIns[{FillInKey(clue), letters.size()}].push_back(&entry);
          _phrases.Add(ReplaceAll(clue, kBlank, entry.Spelling));
        } else {
          _phrases.Add(clue);
        }
      }
    }
  }

  LexiconCheck Check() {
    LexiconCheck check{.Locale = _dictionaries.Locale,
                       .Unsigned = _lexicon.UnsignedClues(),
                       .JoinedByFamily = _lexicon.JoinedByFamily()};
    for (const auto& [letters, entry] : _lexicon.Entries()) {
      if (entry.Abbreviation) check.Abbreviations.push_back(&entry);
      if (!entry.Abbreviation && !entry.IsPhrase() && letters.size() >= 2 &&
          _dictionaries.Words->OnlyInCapitals(letters)) {
        check.UnlistedAbbreviations.push_back(&entry);
      }
      for (const std::string& clue : entry.Clues) {
        if (_lexicon.Weak().contains({letters, clue})) continue;
        std::vector<std::u32string> family = FamilyWordsInClue(letters, clue, _lexicon.Words());
        if (!family.empty()) check.FamilyInClues.push_back({&entry, clue, std::move(family)});
      }
      bool first = true;
      for (const size_t clue : ShowableClues(entry, _lexicon.Weak(), nullptr, &_lexicon.Words())) {
        check.Clues.push_back(CheckClue(entry, entry.Clues[clue], std::exchange(first, false)));
      }
    }
    return check;
  }

 private:
  // The answer's own words are checked with its first clue.
  ClueCheck CheckClue(const Entry& entry, const std::string& clue, bool first) {
    ClueCheck check{.Answer = &entry, .Clue = clue, .FillIn = IsFillIn(clue)};
    if (check.FillIn) {
      check.Rivals = RivalsOf(entry, clue);
    } else {
      std::tie(check.Checked, check.Related) = Relate(entry, clue);
    }
    if (!_dictionaries.OtherRegions.empty() || !_dictionaries.Locale.starts_with("en")) {
      CheckWords(entry, clue, first, check);
    }
    return check;
  }

  // Whether the word list writes the answer only with a capital: INÉS, not ROSA.
  bool IsName(const Entry& entry) const {
    if (!_dictionaries.Words) return false;
    const std::vector<std::string> stems = _dictionaries.Words->StemsOf(entry.Letters);
    return !stems.empty() && std::ranges::all_of(stems, [](const std::string& stem) {
      return ToLower(stem) != stem && ToUpper(stem) != stem;
    });
  }

  FillInRivals RivalsOf(const Entry& entry, const std::string& clue) const {
    FillInRivals rivals;
    const std::u32string& answer = entry.Letters;
    const auto others = [&](auto&& words, std::vector<std::u32string>& into) {
      for (const std::u32string& word : words) {
        if (word.size() == answer.size() && word != answer && std::ranges::count(into, word) == 0)
          into.push_back(word);
      }
    };
    if (!entry.IsPhrase()) {
      others(_dictionaries.Words->FormsAkinTo(answer), rivals.Forms);
      // And the irregular ones: KEEP for KEPT, VOY for IBA.
      const WordSet& words = _lexicon.Words();
      if (words.DictionaryLemmas) {
        for (const Lemma& lemma : words.LemmasOf(answer)) {
          if (lemma.Kind != LemmaKind::Derived)
            others(words.DictionaryLemmas->FormsOf(lemma.Letters), rivals.Forms);
        }
      }
    }
    if (const auto context = ContextOf(clue); context && !entry.IsPhrase()) {
      std::set<std::u32string> found =
          _phrases.Completions(context->first, context->second, answer.size());
      std::erase_if(found, [&](const std::u32string& word) {
        return std::ranges::count(rivals.Forms, word) > 0;
      });
      others(found, rivals.Phrases);
    }
    // A name after a title alone: any name of its length completes "doña ___" as well as INÉS.
    if (const auto context = ContextOf(clue); context && !entry.IsPhrase() && IsName(entry) &&
                                              context->first.size() + context->second.size() == 1) {
      const std::u32string& title =
          context->first.empty() ? context->second.front() : context->first.back();
      const auto names = _namesByLength.find(answer.size());
      if (std::ranges::count(kTitles, title) > 0 && names != _namesByLength.end())
        others(names->second, rivals.Lexicon);
    }
    const auto same = _fillIns.find({FillInKey(clue), answer.size()});
    if (same != _fillIns.end()) {
      std::vector<std::u32string> letters;
      for (const Entry* other : same->second) letters.push_back(other->Letters);
      others(letters, rivals.Lexicon);
    }
    return rivals;
  }

  // Whether the dictionaries know the answer, and whether they relate it to the clue.
  std::pair<bool, bool> Relate(const Entry& entry, const std::string& clue) const {
    std::set<std::string> names{ToLower(entry.Spelling)};
    for (const std::string& stem : _dictionaries.Words->StemsOf(entry.Letters)) {
      names.insert(ToLower(stem));
    }
    std::vector<std::string> clueWords = MeaningfulWords(clue);
    clueWords.push_back(ToLower(Trim(clue, " \"")));
    std::set<std::string> clueNames(clueWords.begin(), clueWords.end());
    for (const std::string& word : clueWords) {
      for (const std::string& stem : _dictionaries.Words->StemsOf(ToBoardLetters(word))) {
        clueNames.insert(ToLower(stem));
      }
    }
    bool known = false;
    for (const std::string& name : names) {
      if (_dictionaries.Synonyms) {
        const std::vector<std::string> synonyms = _dictionaries.Synonyms->SynonymsOf(name);
        known = known || !synonyms.empty();
        for (const std::string& synonym : synonyms) {
          if (clueNames.contains(synonym)) return {true, true};
          for (const std::string& word : MeaningfulWords(synonym)) {
            if (clueNames.contains(word)) return {true, true};
          }
        }
      }
      if (_dictionaries.Meanings) {
        known = known || _dictionaries.Meanings->Holds(name);
        for (const std::string& other : clueNames) {
          if (_dictionaries.Meanings->Relates(name, other) ||
              _dictionaries.Meanings->Relates(other, name)) {
            return {true, true};
          }
        }
      }
    }
    // The thesaurus may list the answer under a clue word only.
    if (_dictionaries.Synonyms) {
      for (const std::string& other : clueNames) {
        for (const std::string& synonym : _dictionaries.Synonyms->SynonymsOf(other)) {
          if (names.contains(synonym)) return {true, true};
        }
      }
    }
    return {known, false};
  }

  void CheckWords(const Entry& entry, const std::string& clue, bool first, ClueCheck& check) {
    std::vector<std::string> words;
    if (first) words = WrittenWords(entry.Spelling);
    // A name in a clue is the name of something: the word list need not hold it.
    for (const std::string& word : WrittenWords(ReplaceAll(clue, kBlank, " "))) {
      if (!IsUpper(DecodeUtf8(word).front())) words.push_back(word);
    }
    for (const std::string& word : words) {
      if (_dictionaries.Words->Knows(word)) continue;
      std::vector<std::string> regions;
      for (const auto& [region, list] : _dictionaries.OtherRegions) {
        if (list.Knows(word)) regions.push_back(region);
      }
      check.Unknown.emplace_back(word, std::move(regions));
    }
  }

  const Lexicon& _lexicon;
  const Dictionaries& _dictionaries;
  PhraseBook _phrases;
  std::map<std::pair<std::string, size_t>, std::vector<const Entry*>> _fillIns;
  // The lexicon's given names and other words that the word list writes with a capital alone.
  std::map<size_t, std::vector<std::u32string>> _namesByLength;
};

std::string Listed(const std::vector<std::u32string>& words) {
  std::string text;
  for (const std::u32string& word : words) text += (text.empty() ? "" : " ") + EncodeUtf8(word);
  return text;
}

}  // namespace

bool IsFillIn(std::string_view clue) { return clue.find(kBlank) != std::string_view::npos; }

size_t FillInRivals::Count() const { return Forms.size() + Phrases.size() + Lexicon.size(); }

LexiconCheck CheckClues(const Lexicon& lexicon, const Dictionaries& dictionaries) {
  return Checker(lexicon, dictionaries).Check();
}

std::string ToCheckText(const LexiconCheck& check) {
  std::string fillIns;
  std::string unrelated;
  std::string unknown;
  int withRivals = 0;
  int fillInCount = 0;
  int definitions = 0;
  int unrelatedCount = 0;
  for (const ClueCheck& clue : check.Clues) {
    const std::string answer = EncodeUtf8(clue.Answer->Letters);
    if (clue.FillIn) {
      ++fillInCount;
      const FillInRivals& r = clue.Rivals;
      if (r.Count() > 0) {
        ++withRivals;
        fillIns += fmt::format("{} {}: {}", answer, clue.Clue, r.Count());
        if (!r.Forms.empty()) fillIns += " | forms: " + Listed(r.Forms);
        if (!r.Phrases.empty()) fillIns += " | phrases: " + Listed(r.Phrases);
        if (!r.Lexicon.empty()) fillIns += " | same clue: " + Listed(r.Lexicon);
        fillIns += "\n";
      }
    } else {
      ++definitions;
      if (!clue.Related) {
        ++unrelatedCount;
        unrelated += fmt::format("{} {}{}\n", answer, clue.Clue,
                                 clue.Checked ? "" : " (answer not in the thesaurus)");
      }
    }
    for (const auto& [word, regions] : clue.Unknown) {
      std::string where;
      for (const std::string& region : regions) where += " " + region;
      unknown += fmt::format("{} {}: {}{}\n", answer, clue.Clue, word,
                             regions.empty() ? "" : " (only in" + where + ")");
    }
  }
  std::string text = fmt::format("# {}: {} clues that a board can show once signed\n", check.Locale,
                                 check.Clues.size());
  text += fmt::format("\n## fill-ins: {}, with rivals: {}\n", fillInCount, withRivals) + fillIns;
  text += fmt::format("\n## definitions: {}, that no thesaurus or dictionary relates: {}\n",
                      definitions, unrelatedCount) +
          unrelated;
  text += "\n## words that the word list does not hold\n" + unknown;
  text += fmt::format("\n## abbreviations: {}\n", check.Abbreviations.size());
  for (const Entry* entry : check.Abbreviations) {
    std::string marked;
    for (const std::string& clue : entry->Clues) {
      if (SaysAbbreviation(clue)) marked += (marked.empty() ? "" : "|") + clue;
    }
    text += fmt::format("{} {}\n", EncodeUtf8(entry->Letters), marked);
  }
  text += fmt::format("\n## spelled in capitals only, not listed as abbreviations: {}\n",
                      check.UnlistedAbbreviations.size());
  for (const Entry* entry : check.UnlistedAbbreviations) {
    text += fmt::format("{} {}\n", EncodeUtf8(entry->Letters), fmt::join(entry->Clues, "|"));
  }
  // As signed.txt writes them, an answer a line.
  text += fmt::format("\n## clues that no editor signed: {}\n", check.Unsigned.size());
  for (size_t i = 0; i < check.Unsigned.size(); ++i) {
    const Entry* entry = check.Unsigned[i].first;
    const bool first = i == 0 || check.Unsigned[i - 1].first != entry;
    const bool last = i + 1 == check.Unsigned.size() || check.Unsigned[i + 1].first != entry;
    text += fmt::format("{}{}{}", first ? ReplaceAll(entry->Spelling, " ", "_") + " " : "|",
                        entry->Clues[check.Unsigned[i].second], last ? "\n" : "");
  }
  text += fmt::format("\n## clues that hold a word of their answer's family: {}\n",
                      check.FamilyInClues.size());
  for (const LexiconCheck::FamilyInClue& clue : check.FamilyInClues) {
    std::vector<std::string> words;
    for (const std::u32string& word : clue.Words) words.push_back(EncodeUtf8(word));
    text += fmt::format("{} \"{}\": {}\n", ReplaceAll(clue.Answer->Spelling, " ", "_"), clue.Clue,
                        fmt::join(words, ", "));
  }
  text += fmt::format(
      "\n## answers that only their family keeps apart (unrelated.txt lets a pair stand): {}\n",
      check.JoinedByFamily.size());
  for (const auto& [a, b] : check.JoinedByFamily) {
    text += fmt::format("{} {}\n", ReplaceAll(a->Spelling, " ", "_"),
                        ReplaceAll(b->Spelling, " ", "_"));
  }
  return text;
}

}  // namespace tessary::boards

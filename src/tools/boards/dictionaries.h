// The dictionaries that a clue is checked against when the boards are made: a word list with its
// affix rules, a thesaurus, and for English a dictionary of words and phrases with their senses.
// They are Debian's, read from their usual folders; the game never opens them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tessary::boards {

// A word list with affix rules: every word of the list with the forms that its rules give it.
class WordForms {
 public:
  // Throws std::runtime_error when a file cannot be read.
  WordForms(const std::filesystem::path& affixes, const std::filesystem::path& words);

  // Whether the list holds the word in any case: "atreva", "Madrid".
  bool Knows(std::string_view word) const;
  // The forms, in board letters, of every listed word that has one spelled `letters` on a board:
  // OPTA gives OPTO, OPTE, OPTAR and the rest of its verb's.
  std::vector<std::u32string> FormsAkinTo(std::u32string_view letters) const;
  // The listed words, as written, that have a form spelled `letters` on a board.
  std::vector<std::string> StemsOf(std::u32string_view letters) const;
  // Whether the list has a word spelled `letters` that takes a plural of its own: SON (SONES) and
  // OSO do, ERAN does not.
  bool TakesPlural(std::u32string_view letters) const;
  // Whether the list holds `letters` only in capitals, as it does an abbreviation: ATM, NASA.
  bool OnlyInCapitals(std::u32string_view letters) const;

 private:
  struct Form {
    std::vector<uint32_t> Stems;
    bool InCapitals = true;
  };
  uint32_t IdOf(const std::u32string& letters);

  std::vector<std::string> _stems;                  // as written in the list
  std::vector<std::vector<uint32_t>> _formsOfStem;  // ids of their forms in board letters
  std::vector<std::u32string> _letters;             // of each form id
  std::vector<Form> _forms;
  std::unordered_map<std::u32string, uint32_t> _ids;
  std::unordered_set<std::string> _lowerCase;  // every form as written, in lower case
};

// A thesaurus: for a word or phrase, the words and phrases that it lists as meaning the same.
class Thesaurus {
 public:
  // Reads a thesaurus's data file, in UTF-8 or ISO 8859-1 as its first line says.
  explicit Thesaurus(const std::filesystem::path& data);

  // In lower case, without the notes in brackets.
  std::vector<std::string> SynonymsOf(std::string_view word) const;
  // Every headword and synonym of more than one word, for the phrases that a fill-in may be.
  std::vector<std::string> Phrases() const;

 private:
  std::string _text;
  std::unordered_map<std::string, size_t> _entries;  // where each headword's lines start
};

// A dictionary of senses: each a set of words and phrases with a gloss and the senses that it
// is a kind of or a part of.
class Senses {
 public:
  explicit Senses(const std::filesystem::path& folder);

  // Whether a sense of `word` holds `other` among its words or gloss, or is next to a sense that
  // holds it among its words. Both in lower case, phrases with spaces.
  // `nounsOnly`: only its senses as a noun.
  bool Relates(std::string_view word, std::string_view other, bool nounsOnly = false) const;
  bool Holds(std::string_view word) const { return _sensesOf.contains(std::string(word)); }
  // Whether it is a noun of its own: "saw" is, "kept" is not.
  bool HoldsNoun(std::string_view word) const { return _nouns.contains(std::string(word)); }
  // The dictionary's words of more than one word, to look fill-ins up in.
  std::vector<std::string> Phrases() const;
  // The other words of one word that share a sense with it, in lower case: "trike" has "tricycle".
  std::vector<std::string> SenseMatesOf(std::string_view word) const;
  // The words of the glosses of its senses, in board letters.
  std::vector<std::u32string> GlossOf(std::string_view word) const;
  // The word of one word's family that stands for it, in lower case, or nothing where the
  // dictionary links no derivation of it: "freezer" and "freeze" give one, as do "enter" and
  // "entrance", the family being every word that its links reach.
  std::string FamilyOf(std::string_view word) const;

 private:
  struct Sense {
    std::vector<std::string> Words;
    std::vector<uint32_t> Near;
    std::vector<std::u32string> Gloss;  // its words, in board letters
    bool Noun = false;
  };
  std::vector<Sense> _senses;
  std::unordered_map<std::string, std::vector<uint32_t>> _sensesOf;
  std::unordered_set<std::string> _nouns;
  std::unordered_map<std::string, std::string> _family;
};

// The dictionaries of one language, those that Debian has for it.
struct Dictionaries {
  std::string Locale;
  std::optional<WordForms> Words;
  std::optional<Thesaurus> Synonyms;
  std::optional<Senses> Meanings;  // English only
  // The word lists of the language's other regions that are not the same file as its own.
  std::vector<std::pair<std::string, WordForms>> OtherRegions;
};

// Reads what `folder` (Debian's /usr/share) has for the locale. Throws when it lacks the word
// list, without which no clue can be checked.
Dictionaries ReadDictionaries(const std::filesystem::path& folder, const std::string& locale);

}  // namespace tessary::boards

// The words that an answer is a form of, as the dictionaries tell them: CAUGHT is a form of CATCH,
// FUI of IR and of SER, TÍAS of TÍO. The board maker keeps forms of one word apart and counts them
// as one; it reads the dictionaries when it makes the boards, never the game.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/boards/dictionaries.h"

namespace tessary::boards {

enum class LemmaKind {
  Form,     // an inflection of it: TRIES of TRY, ATE of EAT, TÍAS of TÍO
  Reading,  // a word of its own that reads as a form of it too: ERA, a time, and of SER
  Derived,  // made from it: ASADOR of ASAR, TRIKE of TRICYCLE
};

struct Lemma {
  std::u32string Letters;  // in board letters
  LemmaKind Kind = LemmaKind::Form;

  bool operator==(const Lemma&) const = default;
};

class Lemmas {
 public:
  // Knows no dictionary: every word is its own lemma.
  Lemmas() = default;
  // Reads what `dictionaries` (Debian's /usr/share) has for the locale: the word list with its
  // affix rules and, for English, the dictionary of senses with its lists of irregular forms; and
  // the lexicon's table of irregular verbs, `verbs`, where there is one. Throws when a file that is
  // there cannot be read.
  Lemmas(const std::filesystem::path& dictionaries, const std::string& locale,
         const std::filesystem::path& verbs);

  // Whether the language's word list was read.
  bool Knows() const { return _words.has_value(); }

  // The word itself, as a form, and every word it is a form of, a reading of or made from.
  std::vector<Lemma> Of(std::u32string_view word) const;
  // The family of a lemma, named by one of its words: FREEZER and FREEZE give FREEZE's, ENTRANCE
  // and ENTER give ENTER's. Empty where the dictionary of senses links no derivation of it.
  std::u32string FamilyOf(std::u32string_view lemma) const;
  // Every form known of a lemma, itself among them: KEEP gives KEPT, IR gives VOY and FUE.
  std::vector<std::u32string> FormsOf(std::u32string_view lemma) const;
  // Whether a clue shows the word, as written, in a sense of its own: the thesaurus or the
  // dictionary of senses relates it to the clue (ERA as "época", not as "existía").
  bool ShowsOwnSense(std::string_view spelling, std::string_view clue) const;
  // Whether two Spanish words are the two genders of one noun: AMO and AMA, whose senses the
  // thesaurus gives alike but for their gender (dueño and dueña), not PATO and PATA.
  bool AreGendersOfOneNoun(std::u32string_view a, std::u32string_view b) const;
  // Whether the dictionary of senses defines the word, as written, with the shorter or a form of
  // it: a herder of sheep for SHEPHERD, with HERD.
  bool DefinesWith(std::string_view spelling, std::u32string_view shorter) const;

 private:
  // Whether the word list has the word on its own, not only as another's form.
  bool IsListed(std::u32string_view word) const;
  void AddIrregular(const std::u32string& form, const std::u32string& lemma);
  void ReadExceptions(const std::filesystem::path& file);
  void ReadVerbs(const std::filesystem::path& file);

  bool _spanish = false;
  std::optional<WordForms> _words;
  std::optional<Thesaurus> _synonyms;
  std::optional<Senses> _senses;
  std::map<std::u32string, std::vector<std::u32string>, std::less<>> _lemmasOfIrregular;
  std::map<std::u32string, std::vector<std::u32string>, std::less<>> _irregularForms;
};

}  // namespace tessary::boards

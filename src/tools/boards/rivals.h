// What else a clue could mean: for every clue that a board can show, the other answers that a
// solver might write in its place, found in the dictionaries, for an editor to read.
#pragma once

#include <string>
#include <vector>

#include "tools/boards/dictionaries.h"
#include "tools/boards/lexicon.h"

namespace tessary::boards {

// Whether the clue is a fill-in-the-blank: "___ bean".
bool IsFillIn(std::string_view clue);

// Other answers of a fill-in's length that complete it, by where they were found.
struct FillInRivals {
  std::vector<std::u32string> Forms;    // of the answer's own word: OPTO for OPTA
  std::vector<std::u32string> Phrases;  // in the dictionaries' and lexicon's phrases and texts
  // Answers of the lexicon with the very same clue, and after a title alone ("doña ___") the
  // names of its length.
  std::vector<std::u32string> Lexicon;

  size_t Count() const;
};

struct ClueCheck {
  const Entry* Answer = nullptr;
  std::string Clue;
  bool FillIn = false;
  FillInRivals Rivals;   // of a fill-in
  bool Related = false;  // of a definition: a thesaurus or dictionary relates clue and answer
  bool Checked = false;  // of a definition: the dictionaries know the answer at all
  // Words of the answer or clue that the language's word list lacks, with the other regions'
  // lists that hold them (none when no list does).
  std::vector<std::pair<std::string, std::vector<std::string>>> Unknown;
};

struct LexiconCheck {
  std::string Locale;
  std::vector<ClueCheck> Clues;  // every clue that a board can show
  // Answers that the word list spells only in capitals but the lexicon does not have as
  // abbreviations.
  std::vector<const Entry*> UnlistedAbbreviations;
  std::vector<const Entry*> Abbreviations;
  // The clues that no editor signed, which no board shows until one does.
  std::vector<std::pair<const Entry*, size_t>> Unsigned;
  // The clues that hold a word of their answer's family, with those words: no board shows them,
  // so rewrite them (or, where the two are judged two words, list the pair in unrelated.txt).
  struct FamilyInClue {
    const Entry* Answer = nullptr;
    std::string Clue;
    std::vector<std::u32string> Words;
  };
  std::vector<FamilyInClue> FamilyInClues;
  // The pairs of answers that only their family keeps off one board, for an editor to judge.
  std::vector<std::pair<const Entry*, const Entry*>> JoinedByFamily;
};

// Checks every clue that a board can show once signed. Fast enough for a whole lexicon.
LexiconCheck CheckClues(const Lexicon& lexicon, const Dictionaries& dictionaries);

// Every finding, a line each, for the editor to read.
std::string ToCheckText(const LexiconCheck& check);

}  // namespace tessary::boards

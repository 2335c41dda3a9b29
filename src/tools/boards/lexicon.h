// The answers of one language with their clues, pictures and themes, read from a folder under
// lexicons/ (its README describes the files).
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tools/boards/editorial.h"

namespace tessary::boards {

// Where Debian keeps the word lists, thesauri and the dictionary of senses.
inline const std::filesystem::path kDictionaries = "/usr/share";

struct Entry {
  std::u32string Letters;
  std::string Spelling;          // as the lexicon writes it, with spaces in a phrase
  std::vector<int> WordLengths;  // empty unless it is a phrase
  std::vector<std::string> Clues;
  std::string Picture;
  bool Tricky = false;
  bool Abbreviation = false;  // whose every clue that a board shows must say so
  // The other answers that a solver takes for the same word (AreSameWord), which no board shows
  // beside it, in the order of their addresses.
  std::vector<const Entry*> SameWord;
  // The answers that it reads as a form of, though it is a word of its own (ERA, a time, and SERÁ
  // of SER): beside one of them it shows a clue of its own sense, which parts them.
  std::vector<const Entry*> OwnSenseBeside;

  bool IsPhrase() const { return !WordLengths.empty(); }
};

struct Theme {
  std::string Category;
  std::string Title;
  std::vector<const Entry*> Answers;
};

class Lexicon {
 public:
  // Throws std::runtime_error, with file and line, at the first line that breaks a rule. The
  // dictionaries' folder (Debian's /usr/share) tells which answers are forms of one word; without
  // it, or where it lacks the language, only the answers' letters do.
  explicit Lexicon(const std::filesystem::path& folder,
                   const std::filesystem::path& dictionaries = kDictionaries);
  Lexicon(const Lexicon&) = delete;
  Lexicon& operator=(const Lexicon&) = delete;

  const std::map<std::u32string, Entry>& Entries() const { return _entries; }
  const std::vector<Theme>& Themes() const { return _themes; }
  const WeakClues& Weak() const { return _weak; }
  // The clues that an editor read and signed, from signed.txt: the boards show no other.
  const SignedClues& Signed() const { return _signed; }
  // The lexicon's clues that signed.txt does not hold, in the order of the answers.
  std::vector<std::pair<const Entry*, size_t>> UnsignedClues() const;
  // The pairs of answers that only their family makes the same word (JoinedByFamilyAlone),
  // for an editor to read; unrelated.txt lets those judged two words stand together.
  const std::vector<std::pair<const Entry*, const Entry*>>& JoinedByFamily() const {
    return _joinedByFamily;
  }
  // Every answer's letters.
  const WordSet& Words() const { return _words; }

 private:
  void AddEntry(const std::string& line);
  void AddAbbreviations(const std::string& line);
  void AddPicture(const std::string& line);
  void AddTheme(const std::string& line);
  void AddWeakClues(const std::string& line);
  void AddSignedClues(const std::string& line);
  void AddUnrelated(const std::string& line);
  void AddFamily(const std::string& line);
  Entry& Find(const std::string& word);
  void FindSameWords();

  std::map<std::u32string, Entry> _entries;
  std::vector<Theme> _themes;
  WeakClues _weak;
  SignedClues _signed;
  WordSet _words;
  std::vector<std::pair<const Entry*, const Entry*>> _joinedByFamily;
};

// Whether a clue says that its answer is short for something: "cash machine, abbr.".
bool SaysAbbreviation(std::string_view clue);

// The clues of the entry that a board may show, by their place in its list: none that gives its
// answer away or that an editor turned down, and of an abbreviation only those that say it is one;
// with `signatures`, only those that an editor signed; with the lexicon's `words`, none that
// holds a word of its answer's family.
std::vector<size_t> ShowableClues(const Entry& entry, const WeakClues& weak,
                                  const SignedClues* signatures = nullptr,
                                  const WordSet* words = nullptr);

// Hands `read` every line that is neither blank nor a comment, and adds file and line to its
// errors.
void ReadLines(const std::filesystem::path& file,
               const std::function<void(const std::string&)>& read);

// Cuts a line at its first space. Throws when there is none.
std::pair<std::string, std::string> SplitOffWord(const std::string& line);

}  // namespace tessary::boards

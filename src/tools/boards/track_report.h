// Figures that an editor reads over a language's boards: how long the answers are, how soon a
// player who keeps on playing meets them again, how much of a themed board is in its theme, and
// what the editorial checks find.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/boards/editorial.h"
#include "tools/boards/track.h"

namespace tessary::boards {

struct Repeats {
  double Answers = 0;  // the share of answers seen on an earlier board of the track
  double Clues = 0;    // the share of answers seen earlier with the same clue
};

struct LanguageFigures {
  std::string Locale;
  int TrackBoards = 0;
  int Answers = 0;                      // on the track
  std::map<int, int> Lengths;           // answers on the track by length
  std::map<int, int> AllLengths;        // answers by length over every board
  int BigBoards = 0;                    // of 8x9 and up, on the track
  int BigBoardsWithoutLong = 0;         // of those, boards without an answer of 7 letters or more
  std::map<int, Repeats> RepeatsAfter;  // by the number of boards played
  int ThemedBoards = 0;
  int ThemedBoardAnswers = 0;
  int ThemeAnswers = 0;  // answers that are words of their board's theme
  int ClueCells = 0;
  int SharedClueCells = 0;
  int Cells = 0;
  int EmptyCells = 0;
  // Letters that only one answer runs through, over every board, the track and the themed boards.
  int Letters = 0;
  int UncrossedLetters = 0;
  int TrackLetters = 0;
  int TrackUncrossedLetters = 0;
  int ThemedLetters = 0;
  int ThemedUncrossedLetters = 0;
  // Answers that show only their theme's icon, by how many of their letters nothing crosses.
  std::map<int, int> IconOnlyByUncrossed;
  int Holes = 0;  // empty cells inside a grid
  int BoardsWithHoles = 0;
  int ThemedBoardsWithHoles = 0;
  // Along the track, and from its last boards round to its first as a player who keeps on playing
  // meets them: the fewest boards from one that shows an answer to the next that shows it again,
  // and how often an answer comes back within kComebackBoards.
  int NearestComeback = 0;  // 0 when no answer comes back at all
  std::string NearestComebackWhat;
  int NearComebacks = 0;
  // The same over the track's first kFreshBoards, for a word in any of its forms or words of its
  // family (FROZEN after FREEZER), and the share of answers seen before in any of those.
  int NearestFamilyComeback = 0;
  std::string NearestFamilyComebackWhat;
  int NearFamilyComebacks = 0;
  std::vector<std::string> FamilyComebacks;  // each of those, with its boards and clues
  // Each shown clue that holds a word of its answer's family (Fault::StemInClue).
  std::vector<std::string> FamilyInClues;
  std::map<int, double> FamilySeenAfter;
  // The lexicon's clues that no editor signed; the boards show none (Fault::UnsignedClue).
  int UnsignedClues = 0;
  int Clues = 0;
  // Answers on more than four boards of the language that have fewer than three usable clues.
  int ReusedWithFewClues = 0;
  std::map<Fault, int> Faults;    // over every board of the language
  int UnmarkedAbbreviations = 0;  // shown with a clue that does not say what it is
  std::vector<std::string> Findings;
  // Icon-only answers with more than one letter uncrossed, and boards with holes.
  std::vector<std::string> GridFindings;
  // What the clue check finds: the fill-ins that a board can show by how many rivals the
  // dictionaries give them, each that has any with its count, and the abbreviations with the clues
  // that say they are ones.
  int FillIns = 0;
  std::map<size_t, int> FillInsByRivals;
  std::vector<std::string> FillInsWithRivals;
  std::vector<std::string> Abbreviations;
  // The most boards that one word stands on, counting an answer with its plural or variant over
  // every board, and with the other forms of its lemma too over the track's first kFirstBoards.
  int MostBoardsOfAWord = 0;
  std::string MostBoardsOfAWordWhat;
  int MostFirstBoardsOfAWord = 0;
  std::string MostFirstBoardsOfAWordWhat;
  int MostFirstBoardsOfAShortWord = 0;  // of kShortWord letters or fewer
  std::string MostFirstBoardsOfAShortWordWhat;
  // Counting every form of its lemma too, over every board and over the whole track.
  int MostBoardsOfAWordInItsForms = 0;
  std::string MostBoardsOfAWordInItsFormsWhat;
  int MostTrackBoardsOfAWord = 0;
  std::string MostTrackBoardsOfAWordWhat;
  // Answers shown with a fill-in over every board, and where the clues were checked, the fill-ins
  // shown that the check finds rivals of.
  int FillInsShown = 0;
  std::vector<std::string> ShownFillInsWithRivals;

  double ShortShare() const;     // of answers of 2 and 3 letters on the track
  double AllShortShare() const;  // and over every board
  int IconOnlyShort() const;     // icon-only answers with more than one letter uncrossed
  double MeanLength() const;
};

// Reads the boards that the settings under `root` serve, with the lexicons, and where it is given
// the dictionaries' folder, checks the lexicons' clues against them; of every language, or of the
// one of `locale`.
std::vector<LanguageFigures> MeasureCollection(
    const std::filesystem::path& root,
    const std::optional<std::filesystem::path>& dictionaries = std::nullopt,
    const std::optional<std::string>& locale = std::nullopt);

std::string ToReportText(const std::vector<LanguageFigures>& languages);

}  // namespace tessary::boards

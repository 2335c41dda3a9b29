/*
 * Checks how a crossword level is read from JSON and what is derived from it: letters, clues,
 * starter letters and the breaks in long clue words. Further tests cover the seeded choices, the
 * overrides for single levels and rounds, and rising prices. The tests that need a board read it
 * through one helper, which parses and validates, and then query the finished level. They share no
 * state, so their order does not matter.
 */
#include "platform/core/data/json.h"
#include "platform/core/random/seeded_random.h"
#include "platform/core/random/shuffle.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/text/strings.h"
#include "platform/core/text/unicode.h"
#include "puzzle/model/clues/clue_formatter.h"
#include "puzzle/model/clues/syllable_builder.h"
#include "puzzle/model/level/starter_letters.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

using testing::ElementsAre;
using LevelTest = LoopTest;

// Parsing comes first and validation second, and a bad file may be refused at either step. The two
// switches choose which one-letter answers are dropped on the way.
LevelData Read(std::string_view text, bool removeAll = false, bool removeNonEdge = false) {
  LevelData level;
  level.InitBoard(text, removeAll, removeNonEdge);
  level.Validate();
  return level;
}

// Rows are counted from the top in the file and from the bottom on the board: with a height of 4,
// row 1 becomes 4 - 1 - 1 = 2. The two answers cross in their first letter, which is listed once,
// so 5 + 3 letters make 7 cells.
TEST_F(LevelTest, FlipsRowsAndBuildsLettersAndClues) {
  LevelData level = Read(R"({"Width": 6, "Height": 4, "Theme": "Zoo",
    "HorizontalWords": [{"X": 1, "Y": 1, "W": "añejo", "SW": [2, 3], "C": ["Big cat"]}],
    "VerticalWords": [{"X": 1, "Y": 1, "W": "ave", "T": true, "I": true, "CI": ["other"]}]})");
  // Set before the letters are built, because a themed letter carries this data with it.
  level.SetCustomData(BoardCustomData{.Text1 = "Animals"});

  const OwnedLetterCells letters = level.GetLetters();
  EXPECT_THAT(CoordinatesOf(Borrow(letters)),
              ElementsAre(Cell(1, 2), Cell(2, 2), Cell(3, 2), Cell(4, 2), Cell(5, 2), Cell(1, 1),
                          Cell(1, 0)));
  EXPECT_EQ(letters[1]->Letter(), "Ñ");
  // The word lengths 2 and 3 put a gap after the second letter and also appear at the end of the
  // clue.
  EXPECT_TRUE(letters[1]->LetterData.NextIsWhitespaceRight);
  // The first letter is themed through the down answer alone; the across answer that shares it has
  // no theme.
  EXPECT_TRUE(letters[0]->LetterData.Themed);
  EXPECT_EQ(letters[0]->CustomData->Text2, "Zoo");
  EXPECT_FALSE(letters[1]->CustomData);

  const auto clues = level.GetClues("es_ES");
  EXPECT_EQ(clues[0].Across->Clue, "BIG CAT (2, 3)");
  // The clue of a down answer sits in the cell above its first letter, so it is one row higher on
  // the flipped board.
  EXPECT_EQ(clues[1].Coordinate, Cell(1, 3));
  // This answer has no clue text, which gives NA. Its picture goes by the answer itself and not by
  // the entry "other".
  EXPECT_EQ(clues[1].Down->Clue, "NA");
  EXPECT_EQ(clues[1].Down->ImageClue, "ave");
}

// The answers a and c share the clue cell (2, 2), while b and de share (0, 1) on the left edge.
// Once one answer of a pair is gone, the other is alone on its clue cell and stays. Removing
// wherever possible thus leaves 2 of 4 words; sparing the edge leaves 3, and the inner clue cell
// is reported as padded.
TEST_F(LevelTest, DropsAOneLetterAnswerOnlyWhileItsClueCellServesAnother) {
  const auto text = R"({"Width": 5, "Height": 5,
    "HorizontalWords": [{"X": 3, "Y": 2, "W": "a"}, {"X": 1, "Y": 1, "W": "b"}],
    "VerticalWords": [{"X": 2, "Y": 3, "W": "c"}, {"X": 0, "Y": 2, "W": "de"}]})";
  EXPECT_EQ(Read(text).GetBoardWords().size(), 4u);
  EXPECT_THAT(Read(text, false, true).GetPaddedTiles(), ElementsAre(Cell(2, 2)));
  EXPECT_EQ(Read(text, false, true).GetBoardWords().size(), 3u);
  EXPECT_EQ(Read(text, true).GetBoardWords().size(), 2u);
}

TEST_F(LevelTest, RefusesInvalidFiles) {
  // The less plain cases: a width and height whose product overflows an int; words that start on
  // the board but run one cell past its end; a row so low that flipping it overflows; and an
  // answer that begins inside another one in the same row, although the shared letter agrees.
  for (const char* text : {
           "",
           "{",
           "null",
           R"({"Width": "wide"})",
           R"({"Width": 3, "Height": 3})",
           R"({"Width": 2000000000, "Height": 2000000000})",
           R"({"Width": 3, "Height": 3, "HorizontalWords": [{"X": 1, "Y": 1, "W": "abc"}]})",
           R"({"Width": 3, "Height": 3, "VerticalWords": [{"X": 1, "Y": 1, "W": "abc"}]})",
           R"({"Width": 3, "Height": 3, "VerticalWords": [{"Y": -2147483648, "W": "a"}]})",
           R"({"Width": 4, "Height": 2, "HorizontalWords": [{"X": 1, "W": "ab"},
                                                            {"X": 2, "W": "bc"}]})",
       }) {
    EXPECT_THROW(Read(text, true), InvalidLevel) << text;
  }
}

// The expected numbers are those of System.Random in .NET for the same seeds. Whatever is chosen
// from a seed would come out differently if the generator or the shuffle changed, so the values
// are pinned.
TEST_F(LevelTest, SeededChoicesNeverChange) {
  EXPECT_EQ(SeededRandom(0).Next(), 1559595546);
  EXPECT_EQ(SeededRandom(42).Next(), 1434747710);
  const std::vector<int> numbers{0, 1, 2, 3, 4};
  EXPECT_THAT(ShuffleUtils::Shuffle(numbers, 9, 42), ElementsAre(2, 1, 4, 3, 0));
  // The count cuts the full shuffle short without altering its order. One beyond the size gives
  // everything, and a negative one gives nothing.
  EXPECT_THAT(ShuffleUtils::Shuffle(numbers, 2, 42), ElementsAre(2, 1));
  EXPECT_THAT(ShuffleUtils::Shuffle(numbers, -1, 42), ElementsAre());
}

TEST_F(LevelTest, StarterLettersThinOutAndLeaveWordsToFinish) {
  const CellList fifty(50);
  // Level 1 reveals 0.4 of the 50 letters, which is 20, and each level after it 5 fewer, down to 5
  // at level 4. Outside levels 1 to 4 there are none.
  for (const auto [level, count] : {std::pair{0, 0}, {1, 20}, {2, 15}, {4, 5}, {5, 0}}) {
    EXPECT_EQ(Count(GetDefaultStarterLetters(fifty, level, {1, 4, 0.4f})), count) << level;
  }

  const LevelData square = Read(SquareLevel());
  const auto words = square.GetBoardWords();
  const CellList starters =
      GetStarterLetters(6, 3, words, CoordinatesOf(Borrow(square.GetLetters())), 7);
  EXPECT_EQ(starters.size(), 6u);
  // At least one word must have 3 of its 4 letters revealed, so that a single tile completes it.
  EXPECT_TRUE(std::ranges::any_of(words, [&](const BoardWord& word) {
    return std::ranges::count_if(word.Cells(), [&](Cell c) { return Contains(starters, c); }) == 3;
  }));
}

// A clue breaks only between syllables: in English, where that can be told from the spelling; in
// Spanish, by its syllables.
TEST_F(LevelTest, LongWordsOfCluesBreakOnlyBetweenSyllables) {
  // The number is the shortest word that may be broken: at 9, PUBLISHES with its nine letters is
  // split and KITCHEN is not. A word that is long enough still stays whole where its spelling does
  // not show the syllables, as ELEPHANT does at 6.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"BIRTHPLACE", 9, "en_US", "BIRTH|PLACE"},
      {"DIFFERENTLY", 9, "en_US", "DIF|FERENTLY"},
      {"INTERNATIONAL", 9, "en_US", "IN|TER|NATIONAL"},
      {"THANKSGIVING", 9, "en_US", "THANKS|GIV|ING"},
      {"STOCKHOLM'S", 9, "en_US", "STOCK|HOLM'S"},
      {"Government's", 9, "en_US", "Govern|ment's"},
      {"(CONSTELLATION)", 9, "en_US", "(CON|STEL|LA|TION)"},
      {"QUESTIONNAIRE", 9, "en_US", "QUES|TION|NAIRE"},
      {"UNBLEACHED", 9, "en_US", "UN|BLEACHED"},
      {"APPROACHES", 9, "en_US", "AP|PROACHES"},
      {"GRASSLAND PUBLISHES", 9, "en_US", "GRASS|LAND PUB|LISHES"},
      {"REFRESHED EUPHRATES", 9, "en_US", "RE|FRESHED EU|PHRATES"},
      {"JERUSALEM", 9, "en_US", "JE|RU|SA|LEM"},
      {"NUKU'ALOFA", 9, "en_US", "NUKU|'ALOFA"},
      {"NORTHERNMOST KITCHEN", 9, "en_US", "NOR|THERN|MOST KITCHEN"},
      {"BRIGHTNESS LAUGHTER", 6, "en_US", "BRIGHT|NESS LAUGH|TER"},
      {"TALL ELEPHANT", 6, "en_US", "TALL ELEPHANT"},
      {"PLAYED WITH  BANANAS", 6, "en_US", "PLAYED WITH  BANANAS"},
      {"OLD-FASHIONED", 6, "en_US", "OLD-FASHIONED"},
      {"CONSTRUCCIONES", 9, "es_ES", "CONS|TRUC|CIO|NES"},
      {"AGARRADEROS", 9, "es_ES", "AGA|RRA|DE|ROS"},
      {"DIFERENTEMENTE", 9, "es_ES", "DIFE|REN|TE|MENTE"},
      {"NACIMIENTO", 9, "es_ES", "NACI|MIENTO"},
  };
  for (const auto& [clue, shortest, language, expected] : cases) {
    // The breaks are soft hyphens, which cannot be seen in print, so they are swapped for bars to
    // make the table and its failures readable.
    EXPECT_EQ(ReplaceAll(ClueFormatter::ImproveClue(clue, shortest, language), "\u00AD", "|"),
              expected);
  }
  EXPECT_EQ(ClueFormatter::ImproveClue("   ", 9), "");
}

TEST_F(LevelTest, SpanishCluesBreakBySpanishSyllables) {
  // The pairs rr, ll and ch are never split, and neither are groups such as bl, gl and tr. An
  // accent on a weak vowel separates it from its neighbour, as in país, while the ie of quieto
  // stays together. With 32-bit characters an accented letter is a single unit.
  const std::pair<std::u32string_view, std::vector<std::u32string>> cases[] = {
      {U"perro", {U"pe", U"rro"}},
      {U"calle", {U"ca", U"lle"}},
      {U"coche", {U"co", U"che"}},
      {U"construir", {U"cons", U"truir"}},
      {U"ahora", {U"a", U"ho", U"ra"}},
      {U"poeta", {U"po", U"e", U"ta"}},
      {U"país", {U"pa", U"ís"}},
      {U"hablar", {U"ha", U"blar"}},
      {U"inglés", {U"in", U"glés"}},
      {U"guerrero", {U"gue", U"rre", U"ro"}},
      {U"quieto", {U"quie", U"to"}},
      {U"tranquilo", {U"tran", U"qui", U"lo"}},
      {U"mordisqueas", {U"mor", U"dis", U"que", U"as"}},
      {U"muy", {U"muy"}},
      {U"CARRETERA", {U"CA", U"RRE", U"TE", U"RA"}},
  };
  for (const auto& [word, syllables] : cases) {
    EXPECT_EQ(SyllableBuilder::CreateSpanishSyllablesFromWord(word), syllables) << EncodeUtf8(word);
  }
  EXPECT_EQ(ClueFormatter::ImproveClueOld("big cat", 8, 2), "BIG CAT");
  // The same clue stays on one line at a limit of 8 and is broken at the space at 4. A single word
  // that is too long gets a hyphen as well.
  EXPECT_EQ(ClueFormatter::ImproveClueOld("big cat", 4, 2), "BIG <BR>CAT");
  EXPECT_EQ(ClueFormatter::ImproveClueOld("international", 6, 2), "INTER-<BR>NATIONAL");
}

TEST_F(LevelTest, SettingsPickOverridesAndPrices) {
  const auto levels = FromJsonText<LevelOverrideConfig>(R"({"LevelOverrides": [
      {"RoundsOverrides": [{}, {"BotCanEndGame": false}]},
      {"RoundsOverrides": [{}], "RepeatLastRoundOverrideUntilGameOver": true}]})");
  // Levels count from 1, yet 0 also gives the first entry. Rounds count from 0.
  const LevelOverride first = levels.GetLevelOverrideSetting(0).value();
  EXPECT_TRUE(first.GetRoundOverride(0)->BotCanEndGame);
  EXPECT_FALSE(first.GetRoundOverride(1)->BotCanEndGame);
  // The first entry has only two rounds, so a third has no override. The second repeats its last
  // round, which is why round 9 still finds one.
  EXPECT_FALSE(first.GetRoundOverride(2));
  EXPECT_TRUE(levels.GetLevelOverrideSetting(2)->GetRoundOverride(9));
  EXPECT_FALSE(levels.GetLevelOverrideSetting(3));

  EXPECT_EQ(GetIncrementedPrice(10, {0, 5, 10}, 1), 15);
  // An index past the end takes the last increment, 10 + 10 = 20; without increments the base
  // price stays.
  EXPECT_EQ(GetIncrementedPrice(10, {0, 5, 10}, 7), 20);
  EXPECT_EQ(GetIncrementedPrice(10, {}, 7), 10);
}

}  // namespace
}  // namespace tessary::puzzle

#include "platform/core/files/file_io.h"
#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/services/reporting/desktop_crash_reporter.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

using testing::IsEmpty;

class GameStartTest : public LoopTest {
 protected:
  TempAppDirectory directory;
};

// A game outside the menu of asynchronous games is the usual case, not a fault: only a level that
// cannot be played reaches the crash reporter.
TEST_F(GameStartTest, OnlyAnUnplayableLevelIsReportedAsACrash) {
  DesktopCrashReporter reporter;
  {
    TestSurroundings around;
    around.Progression.Language = "es";
    const TestGame game(around);
    EXPECT_EQ(game.State->Language, "es");
  }
  EXPECT_TRUE(reporter.Reports().Entries().empty());

  TestSurroundings around;
  around.Input.LevelToTest = "not a level";
  EXPECT_ANY_THROW(TestGame{around});
  EXPECT_EQ(reporter.Reports().Entries().size(), 1u);
}

// The starter letters of levels 5 to 24 come from a shuffle with the seed that places the least
// number of multipliers; they must not take those multipliers with them.
TEST_F(GameStartTest, StarterLettersLeaveTheLeastNumberOfMultipliersHidden) {
  const auto boards = ShippedBoards();
  for (int level = 1; level <= 26; ++level) {
    TestSurroundings around;
    around.UseShippedSettings(level);
    around.Config.MultiplierChancePerLetter = 0;
    around.Input.LevelData->BoardJSON = ReadFileText(boards.at(level * 7 % boards.size()));
    const TestGame game(around);
    const auto hidden = game.Board.UnRevealedTiles();
    const auto multiplied = std::ranges::count_if(hidden, &BoardTileLetter::HasMultiplier);
    const bool hidesThem =
        around.Input.LevelOverride && around.Input.LevelOverride->HideMultipliers;
    EXPECT_EQ(multiplied, hidesThem ? 0 : around.Config.MinNumMultipliersPerLevel)
        << "level " << level;
    if (level >= 5 && level <= 20) {
      EXPECT_THAT(game.State->RevealedTiles, testing::Not(IsEmpty())) << "level " << level;
    }
    for (const Cell starter : game.State->RevealedTiles) {
      EXPECT_FALSE(game.Board.LetterAt(starter)->HasMultiplier()) << "level " << level;
    }
  }
}

}  // namespace
}  // namespace tessary::puzzle

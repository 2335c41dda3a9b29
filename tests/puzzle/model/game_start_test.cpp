#include "platform/core/support/loop_test.h"
#include "platform/core/support/temp_directory.h"
#include "platform/services/reporting/desktop_crash_reporter.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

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

}  // namespace
}  // namespace tessary::puzzle

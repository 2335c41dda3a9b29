/*
 * Starts a game whose loaded level is unreadable while a test level is set as well. The game can
 * be built only from the latter, which also replaces the name and the tracking id.
 */
#include "platform/core/support/loop_test.h"
#include "puzzle/model/support/test_game.h"

namespace tessary::puzzle {
namespace {

using LevelToTestTest = LoopTest;

TEST_F(LevelToTestTest, ADevelopersLevelStandsInForTheLoadedOne) {
  TestSurroundings around;
  around.Input.LevelData = LoadedLevelData{"not a level", "8x9_1"};
  around.Input.LevelToTest = SquareLevel();
  const TestGame game(around);
  EXPECT_EQ(game.State->LevelName, "Test level");
  EXPECT_EQ(game.State->TrackingLevelId, "Test_level");
}

}  // namespace
}  // namespace tessary::puzzle

// The games' menu as the profile "async" serves it: the tab with its play button, the player's
// level and the grid of games.
#include "app/meta/async_games/async_games_model.h"
#include "main/support/game_flow_test.h"
#include "menu/async_meta/async_meta_controller.h"
#include "menu/async_meta/async_meta_games_view.h"
#include "platform/core/time/clock.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {
namespace {

using namespace testing;
using GameState = AsyncGameModel::State;

class AsyncMetaTest : public GameFlowTest {
 protected:
  AsyncMetaTest() { flags.Profile = "async"; }

  AsyncGamesModel& Games() { return Service<AsyncGamesModel>(); }
  AsyncGamePtr Game(GameState state, int player, int opponent, std::string language = "en_US") {
    AsyncGamePtr game = Games().CreateNew(std::nullopt, false, std::move(language));
    game->CurrentState = state;
    game->PlayerScore = player;
    game->OpponentScore = opponent;
    if (state == GameState::BotTurn) game->SetNextBotPlayTime(Clock::Now().AddHours(5));
    Games().SaveAsyncGame(*game, false);
    return game;
  }
  AsyncMetaGamesView& Grid() { return *World::Current().FindComponent<AsyncMetaGamesView>(); }
};

TEST_F(AsyncMetaTest, TheTabShowsTheLevelThePlayButtonAndTheGamesUnderTheirHeaders) {
  OpenAsVeteran(3);
  EXPECT_EQ(World::Current().ActiveScene().Name(), "AsyncMeta");
  Game(GameState::GameOver, 20, 30);
  Game(GameState::GameOver, 25, 25);
  Game(GameState::BotTurn, 12, 8);
  Game(GameState::PlayerTurn, 3, 9);
  Games().CreateInvitation(std::nullopt);
  Advance(2s);
  Snapshot("async_meta_home");
  EXPECT_TRUE(Sees("//LevelBar"));
  EXPECT_TRUE(Sees("//PlayButton"));
  EXPECT_TRUE(SeesText("Your turn"));
  EXPECT_TRUE(SeesText("Challenges"));
}

}  // namespace
}  // namespace tessary::menu

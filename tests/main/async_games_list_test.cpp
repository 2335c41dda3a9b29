#include "app/meta/async_games/async_games_model.h"
#include "main/support/game_flow_test.h"
#include "platform/core/time/clock.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"
#include "platform/engine/terms/terms.h"

namespace tessary {
namespace {

using namespace testing;

class AsyncGamesListTest : public GameFlowTest {
 protected:
  // Without the games in the home tab, whose button opens the list instead.
  AsyncGamesListTest() {
    flags.Profile = "async";
    PatchSetting("AsyncGamesConfig", R"({"ShowAsyncGamesInMetaScrollView": false})");
  }

  AsyncGamesModel& Games() { return Service<AsyncGamesModel>(); }
  AsyncGamePtr Game(AsyncGameModel::State state, int player, int opponent) {
    AsyncGamePtr game = Games().CreateNew(std::nullopt, false, "en_US");
    game->CurrentState = state;
    game->PlayerScore = player;
    game->OpponentScore = opponent;
    if (state == AsyncGameModel::State::BotTurn) game->SetNextBotPlayTime(Clock::Now().AddHours(5));
    Games().SaveAsyncGame(*game, false);
    return game;
  }
  std::vector<std::string> Shown(std::initializer_list<std::string_view> texts) {
    std::vector<std::pair<float, std::string>> found;
    for (std::string_view text : texts) {
      for (const auto& object : Find(By::Text, text)) found.emplace_back(object.Area.Min.y, text);
    }
    std::ranges::sort(found);
    std::vector<std::string> order;
    for (const auto& [y, text] : found) order.push_back(text);
    return order;
  }
};

// Your turn, challenged, their turn, then the finished games under one header: a draw counts as
// won. A challenge is accepted from its row and opens its game.
TEST_F(AsyncGamesListTest, TheListGroupsTheGamesUnderFourHeadersAndAChallengeOpensItsGame) {
  OpenAsVeteran(3);
  Game(AsyncGameModel::State::GameOver, 20, 30);
  Game(AsyncGameModel::State::GameOver, 25, 25);
  Game(AsyncGameModel::State::BotTurn, 12, 8);
  Game(AsyncGameModel::State::PlayerTurn, 3, 9);
  Games().CreateInvitation(std::nullopt);
  Advance(1s);
  Snapshot("async_home");
  // The games button counts those the player can move in and the challenges.
  EXPECT_TRUE(Sees("//GamesBadge"));
  EXPECT_EQ(TextOf("//GamesBadge/Label"),
            std::to_string(Games().GetPlayableGamesCount() + Games().GetInviteGamesCount()));
  Tap("//ActiveGames");
  Advance(2s);
  Snapshot("async_games_list");
  EXPECT_THAT(Shown({"Your turn", "Challenges", "Their turn", "Finished games"}),
              ElementsAre("Your turn", "Challenges", "Their turn", "Finished games"));
  EXPECT_TRUE(SeesText("You won 25-25"));
  EXPECT_TRUE(SeesText("They won 30-20"));
  EXPECT_TRUE(SeesText("You trail 3-9"));
  EXPECT_TRUE(SeesText("Random match"));
  // The sheet is as wide as the phone: its close button stays whole on the screen.
  const Rect close = Find("//AsyncGamesView//CloseButton").Area;
  EXPECT_GE(close.Min.x, 0);
  EXPECT_LE(close.Max.x, Screen::Size().x);

  Tap(Find(By::Text, "Accept").at(0).Area.Center());
  Advance(2s);
  Snapshot("async_games_accepted");
  EXPECT_FALSE(Sees("//AsyncGamesView"));
  Tap("//StartButton");
  ASSERT_TRUE(RunUntil([] { return World::Current().ActiveScene().Name() == "Core"; }, 20s));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Five games waiting for the player leave no room for a new one.
TEST_F(AsyncGamesListTest, TheListReadsInSpanishOnATabletAndOffersNoNewGameWhenFiveWait) {
  flags.Window = IVec2(1536, 2048);
  OpenAsVeteran(3);
  Game(AsyncGameModel::State::GameOver, 31, 30);
  Game(AsyncGameModel::State::BotTurn, 12, 18);
  Games().CreateInvitation(std::nullopt);
  Terms::Current().SetLanguage("es");
  Advance(1s);
  Tap("//ActiveGames");
  Advance(2s);
  Snapshot("async_games_list_tablet_es");
  EXPECT_TRUE(SeesText("Retos"));
  EXPECT_TRUE(SeesText("Partida al azar"));

  Tap("//AsyncGamesView//CloseButton");
  Advance(1s);
  for (int i = 0; i < 3; ++i) Game(AsyncGameModel::State::PlayerTurn, 0, 0);
  Tap("//ActiveGames");
  Advance(2s);
  EXPECT_FALSE(SeesText("Partida al azar"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// A running game goes only once the player confirms: closing the question keeps it, and the list
// stays open either way.
TEST_F(AsyncGamesListTest, ARunningGameIsRemovedOnlyOnceThePlayerConfirms) {
  PatchSetting(
      "AsyncGamesConfig",
      R"({"ShowAsyncGamesInMetaScrollView": false, "ShowResignButtonForActiveGames": true})");
  OpenAsVeteran(3);
  Game(AsyncGameModel::State::PlayerTurn, 3, 9);
  const int playable = Games().GetPlayableGamesCount();
  Advance(1s);
  Tap("//ActiveGames");
  Advance(2s);
  Tap("//AsyncGamesView//Remove");
  Advance(1s);
  ASSERT_TRUE(Sees("//RemoveGameConfirmationView"));
  Tap("//RemoveGameConfirmationView//CloseButton");
  Advance(1s);
  EXPECT_FALSE(Sees("//RemoveGameConfirmationView"));
  EXPECT_EQ(Games().GetPlayableGamesCount(), playable);
  EXPECT_TRUE(SeesText("You trail 3-9"));

  Tap("//AsyncGamesView//Remove");
  Advance(1s);
  Tap("//RemoveGameConfirmationView//Confirm");
  Advance(1s);
  EXPECT_EQ(Games().GetPlayableGamesCount(), playable - 1);
  EXPECT_TRUE(Sees("//AsyncGamesView"));
  EXPECT_FALSE(SeesText("You trail 3-9"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace tessary

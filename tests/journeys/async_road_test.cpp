// A new player of the games' menu (profile "async"), by finger: the first games until the menu
// opens, a level passed and its ladder paying, the quests of the first week, a turn played against
// a bot who answers hours later, the game taken up again from the grid, and a restart. The same
// seed must give the same road, step by step.
#include <fmt/format.h>

#include "app/meta/async_games/async_games_model.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/currencies/currency_models.h"
#include "features/quests/tessary_quest_system.h"
#include "main/support/road_test.h"

namespace tessary {
namespace {

using GameState = AsyncGameModel::State;

constexpr Seconds kSettle = 3s;
constexpr int kMostClaims = 6;

class AsyncRoad final : public RoadTest {
 public:
  explicit AsyncRoad(int seed) : RoadTest(seed) { flags.Profile = "async"; }

  std::vector<std::string> Walk() {
    Launch();
    AcceptFirstStart();
    Step("first start");
    PlayUntilTheMenuOpens();
    Advance(kSettle);
    Step("menu");

    // The bar filled by the first games passes a level; its ladder pays the level's reward.
    const int coins = Service<ICurrencyModelProvider>().Get("Coin")->GetAmount();
    EXPECT_TRUE(PassTheLevelUp());
    Step("level up");
    EXPECT_GT(Service<ICurrencyModelProvider>().Get("Coin")->GetAmount(), coins);
    EXPECT_GE(Service<PlayerLevelProgressionModel>().Level(), 2);

    ClaimTheQuests("quests");
    EXPECT_GT(
        Service<quests::TessaryQuestSystem>().QuestGroupRewardData().ProgressionData.CurrentPoints,
        0);

    // A new game: one turn, the bot's answer, and the game waits in the grid for the player.
    Tap("//PlayButton");
    WaitFor("StartButton");
    Advance(1s);
    Tap("StartButton");
    PlayTheGame(1);
    Step("a turn played");
    Tap("//Header/HomeButton");
    RunUntil(IsInMenu);
    Advance(kSettle);
    PutAsideWhatStandsInTheWay();
    Step("their turn");

    // Half a day later a new day of quests has begun, and the game still waits.
    Time().Jump(TimeSpan::FromHours(12));
    Advance(kSettle);
    Step("half a day later");
    const auto waiting = Service<AsyncGamesModel>().GetPlayableGames();
    if (waiting.empty()) throw std::runtime_error("No game waits for the player");
    Tap(fmt::format("//Game{}/Action", waiting.front()->Id));
    Advance(2s);
    if (Sees("StartButton")) Tap("StartButton");
    PlayTheGame();
    Step("game over");
    Tap(Sees("GoHomeButton") ? "GoHomeButton" : "PlayAgainButton");
    RunUntil(IsInMenu);
    Advance(kSettle);
    PassTheLevelUp();
    Step("home again");
    const int points =
        Service<quests::TessaryQuestSystem>().QuestGroupRewardData().ProgressionData.CurrentPoints;
    ClaimTheQuests("quests of the second day");
    // The won game counted for the quest to win one.
    EXPECT_GT(
        Service<quests::TessaryQuestSystem>().QuestGroupRewardData().ProgressionData.CurrentPoints,
        points);

    Close();
    Launch();
    RunUntil([this] { return HasStartedUp() && IsInMenu() && !Tappable().empty(); });
    Advance(kSettle);
    PassTheLevelUp();
    Step("restart");
    // Nothing was lost: the same holdings, level, quests and games as before the restart.
    const auto& notes = Notes();
    EXPECT_EQ(notes.back().substr(notes.back().find(':')),
              notes[notes.size() - 2].substr(notes[notes.size() - 2].find(':')));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    return Notes();
  }

 private:
  void TestBody() override {}

  // The first week's quests: each claimable row is claimed, and a box that falls due pays.
  void ClaimTheQuests(const std::string& step) {
    Tap("//QuestBadge");
    Advance(2s);
    for (int claims = 0; IsTappable("Claim") && claims < kMostClaims; ++claims) {
      Tap("//QuestRow/Claim");
      Advance(2s);
      if (Sees("//RewardPopup/Claim")) Tap("//RewardPopup/Claim");
      Advance(1s);
    }
    Step(step);
    Tap("//Frame/CloseButton");
    Advance(1s);
  }

  // The games' menu shows a new level first, then its ladder.
  bool PassTheLevelUp() {
    if (!RunUntil([this] { return Sees("//LeveledUpView//Continue"); }, 5s)) return false;
    Advance(1s);
    LeaveTheLevelUp();
    return true;
  }

  void Step(std::string step) {
    std::string more = fmt::format("level {} xp {}", Service<PlayerLevelProgressionModel>().Level(),
                                   Service<PlayerLevelProgressionModel>().Experience());
    if (HasStartedUp()) {
      const auto& quests = Service<quests::TessaryQuestSystem>();
      more += fmt::format(" quests {} points {}", quests.ActiveQuests().size(),
                          quests.QuestGroupRewardData().ProgressionData.CurrentPoints);
      int turns[5] = {};
      for (const auto& game : Service<AsyncGamesModel>().GetAllGames())
        ++turns[static_cast<int>(game->CurrentState)];
      more += fmt::format(" games yours {} theirs {} over {}", turns[int(GameState::PlayerTurn)],
                          turns[int(GameState::BotTurn)], turns[int(GameState::GameOver)]);
    }
    Note(std::move(step), more);
  }
};

TEST(AsyncRoadTest, ANewPlayerOfTheGamesMenuWalksTheRoadAndTheSameSeedWalksItAgain) {
  const std::vector<std::string> road = AsyncRoad(11).Walk();
  EXPECT_EQ(AsyncRoad(11).Walk(), road);
}

}  // namespace
}  // namespace tessary

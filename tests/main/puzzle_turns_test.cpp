// Whole turns in the puzzle scene: dealing, scoring, streaks, boosters, add-ons and resuming.
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "features/ads/layer/ads_api.h"
#include "main/support/puzzle_test.h"
#include "platform/core/files/file_io.h"
#include "platform/core/files/install_paths.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/draw/screen.h"
#include "platform/services/adverts/desktop_ad_network.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/support/test_game.h"
#include "puzzle/view/board/board_view.h"

namespace tessary::puzzle {
namespace {

using testing::IsEmpty;

class PuzzleTurnsTest : public PuzzleTest {
 protected:
  void TearDown() override { EXPECT_THAT(log.Errors(), IsEmpty()); }

  static std::string Board() {
    return ReadFileText(InstallPaths::Assets() / "Boards/board_0.json");
  }
  int Gems() { return Service<ICurrencyModelProvider>().Get("Gem")->GetAmount(); }
  auto& Progression() { return Service<CoreMetaProgressionUserStateModel>(); }
  Letters RackLetters() {
    Letters letters;
    for (const auto& tile : Rack()) {
      letters.push_back(tile->GetData()->GetPersistedLetter() + (tile->IsWildTile() ? "*" : ""));
    }
    return letters;
  }
  void PlayTurn(int correctTiles = 5) {
    PlaceTiles(correctTiles);
    EndTurn();
    WaitForMyTurn();
  }
};

TEST_F(PuzzleTurnsTest, AWholeGameIsPlayedByDraggingAndEndsWithOneResult) {
  OpenGame(Board());
  Owner listener;
  std::vector<GameResultData> results;
  Service<CoreOutput>().OnCoreGameCompleted.Subscribe(listener,
                                                      [&](const auto& r) { results.push_back(r); });
  WaitForMyTurn();
  for (int turn = 0; results.empty() && turn < 20; ++turn) {
    const int hidden = InGame<BoardModel>().GetNumAvailableLetters();
    EXPECT_EQ(Count(Rack()), std::min({3 + turn, 5, hidden}));
    EXPECT_EQ(TextOf("LocalPlayer//Total"), std::to_string(State().AggregatedScores.Local));
    EXPECT_EQ(TextOf("Opponent//Total"), std::to_string(State().AggregatedScores.Opponent));
    PlayTurn();
  }
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].PerfectGame);

  EXPECT_EQ(events->Named("game_started").size(), 1u);
  const auto rounds = events->Named("game_round_finished");
  ASSERT_EQ(Count(rounds), State().AggregatedTurns.Local);
  EXPECT_EQ(rounds.back().at("round_running_score"), std::to_string(results[0].Score));
  EXPECT_EQ(events->Named("game_finished").at(0).at("game_finished_reason"), "completed_game");
}

// A conceded game is left at once: nothing of it stays half-way through an animation.
TEST_F(PuzzleTurnsTest, AForfeitCompletesEveryRunningAnimation) {
  OpenGame(Board());
  WaitForMyTurn();
  bool ended = false;
  Tween::DelayedCall(InGame<BoardView>(), 60s, [&] { ended = true; });
  InGame<GameStateController>().ForfeitGame();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(State().Conceded);
}

TEST_F(PuzzleTurnsTest, TheUndoIsPaidOnceAndBringsWrongTilesBack) {
  OpenGame(Board());
  WaitForMyTurn();
  const int gems = Gems();
  PlaceTiles(1);
  PlaceTiles(2, false);
  Tap("EndTurnButton");
  Tap("Undo");
  Advance(3s);
  EXPECT_EQ(Rack().size(), 2u);
  EXPECT_EQ(Gems(), gems - 5);

  PlayTurn();
  EXPECT_EQ(State().LocalStreak, 1);
}

TEST_F(PuzzleTurnsTest, ALostStreakIsRestoredFreeThenForGemsOrGivenUp) {
  PatchSetting("CoreGameConfig",
               R"({"StreakSettings": {"FreeStreakRestores": 1, "RestoreStreakWithGems": true}})");
  OpenGame(ReadFileText(ShippedBoards().back()));
  WaitForMyTurn();
  PlayTurn();
  const int gems = Gems();
  for (int price : {0, 10}) {
    PlayTurn(0);
    EXPECT_EQ(Rack().size(), 3u);
    Tap("Restore");
    Advance(3s);
    EXPECT_EQ(Rack().size(), 4u);
    EXPECT_EQ(Gems(), gems - price);
  }
  PlayTurn(0);
  Advance(12s);
  EXPECT_EQ(State().LocalStreakRestore, 0);
}

// The end-turn button comes back where the offer's button was: presses that keep coming at that
// spot, whenever they fall, restore the streak and never pass the turn.
TEST_F(PuzzleTurnsTest, PressesOnARestoredOfferDoNotPassTheTurn) {
  // As in the first games, where a pass asks nothing.
  PatchSetting("CoreGameConfig", R"({"StreakSettings": {"FreeStreakRestores": 1},
      "EndTurnPopupSetting": {"HideUnusedTilesPopup": true, "HideStreakReminderPopup": true}})");
  OpenGame(ReadFileText(ShippedBoards().back()));
  WaitForMyTurn();
  PlayTurn();
  PlayTurn(1);
  // Where the offer's button stands once it is up; declined, it costs nothing.
  WaitFor("Restore");
  Advance(1s);
  const Vec2 restore = Find("Restore").Area.Center();
  Tap("Decline");
  PlayTurn();
  PlaceTiles(1);
  EndTurn();
  const int turns = State().AggregatedTurns.Local;
  const auto press = [&] {
    Tap(restore);
    Advance(0.1s);
  };
  // From while the bot still plays, through the offer's slide, until the reward tile is in the
  // rack; and the half second of a player's second press.
  for (int presses = 0; presses < 200 && (Rack().size() < 4 || Sees("Restore")); ++presses) {
    press();
  }
  for (int presses = 0; presses < 5; ++presses) press();
  EXPECT_EQ(State().AggregatedTurns.Local, turns);
  EXPECT_TRUE(InGame<GameStateController>().IsToMove(PlayerType::Local));
  EXPECT_EQ(State().LocalStreak, 1);
  EXPECT_EQ(Rack().size(), 4u);

  // Once it has come back, Pass is there to be pressed.
  Advance(1s);
  EndTurn();
  EXPECT_EQ(State().AggregatedTurns.Local, turns + 1);
}

TEST_F(PuzzleTurnsTest, AStreakRestoredByAVideoIsReportedOnce) {
  PatchSetting("CoreGameConfig", R"({"StreakSettings": {"FreeStreakRestores": 0}})");
  OpenGame(ReadFileText(ShippedBoards().back()));
  WaitForMyTurn();
  PlayTurn();
  ASSERT_TRUE(RunUntil([&] { return Service<ads::IAdsApi>().IsRewardedAdAvailable(); }));
  PlayTurn(0);
  Tap("Restore");
  WaitFor("TestAdvert");
  Advance(DesktopAdNetwork::kAdvertLength + 1s);
  Tap("TestAdvert//Close");
  WaitUntilGone("TestAdvert");
  Advance(3s);
  EXPECT_EQ(Rack().size(), 4u);
  const auto videos = events->Named("economy_engagement");
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0].at("econ_reason"), "restore_streak");
  EXPECT_EQ(videos[0].at("econ_spent_unit"), "video");
}

TEST_F(PuzzleTurnsTest, BoostersApplyOnceAndSurviveARestart) {
  PatchSetting("CoreGameConfig", R"({"MinNumMultipliersPerLevel": 8})");
  OpenGame(Board());
  for (const char* id : {"BoostStreak", "WildTile", "MultiplyMultipliers"}) {
    Progression().AddActivatedBooster(id);
  }
  const auto multiplierSum = [this] {
    int sum = 0;
    for (const auto* cell : InGame<BoardModel>().UnRevealedTiles()) {
      if (cell->HasMultiplier()) sum += cell->GetMultiplierValue();
    }
    return sum;
  };
  // Closed while the first booster is being introduced: none is lost.
  Relaunch();
  WaitFor("BoosterIntro");
  const int before = multiplierSum();
  Relaunch();
  WaitForMyTurn();
  EXPECT_THAT(Progression().ActivatedBoosters(), IsEmpty());
  const Letters rack = RackLetters();
  EXPECT_EQ(rack.size(), 5u);
  EXPECT_EQ(State().WildTileLetters.size(), 1u);
  EXPECT_EQ(multiplierSum(), 2 * before + 3);

  Relaunch();
  WaitForMyTurn();
  EXPECT_EQ(State().LocalStreak, 3);
  EXPECT_EQ(Count(RackLetters()), 5);
  EXPECT_EQ(std::ranges::count_if(Rack(), &DeckTileView::IsWildTile), 1);
  EXPECT_EQ(multiplierSum(), 2 * before + 3);
}

// Bought before the board was known: on one without a hidden multiplier the booster is given back.
TEST_F(PuzzleTurnsTest, AMultiplierBoosterWithNoMultiplierToMultiplyIsNotSpent) {
  PatchSetting("CoreGameConfig",
               R"({"MinNumMultipliersPerLevel": 0, "MultiplierChancePerLetter": 0})");
  OpenGame(Board());
  const auto stock = [this] {
    return Service<ICurrencyModelProvider>().Get("MultiplyMultipliers")->GetAmount();
  };
  const int bought = stock();
  Service<ITransactionController>().HandleTransaction(
      TransactionResourceKeys::Spend({"booster_activated"}, {{"MultiplyMultipliers", 1}}));
  Progression().AddActivatedBooster("MultiplyMultipliers");
  Relaunch();
  WaitForMyTurn();
  EXPECT_THAT(Progression().ActivatedBoosters(), IsEmpty());
  EXPECT_EQ(stock(), bought);

  Relaunch();
  WaitForMyTurn();
  EXPECT_EQ(stock(), bought);
}

TEST_F(PuzzleTurnsTest, AStreakBoostedWithoutItsRewardsGetsNoneAfterARestartEither) {
  PatchSetting("CoreGameConfig",
               R"({"BoosterSettings": {"BoostStreak": {"StreakIndex": 2, "GiveRewards": false}}})");
  OpenGame(Board());
  Progression().AddActivatedBooster("BoostStreak");
  Relaunch();
  WaitForMyTurn();
  ASSERT_EQ(State().LocalStreak, 2);
  EXPECT_EQ(Rack().size(), 3u);

  Relaunch();
  WaitForMyTurn();
  EXPECT_EQ(State().LocalStreak, 2);
  EXPECT_EQ(Rack().size(), 3u);
}

TEST_F(PuzzleTurnsTest, LeavingAtAnyMomentOfARoundLosesAndDoublesNothing) {
  OpenGame(ReadFileText(ShippedBoards().back()));
  int turns = 0;
  for (Seconds moment : {0.1s, 1.0s, 2.5s, 5.0s, 7.0s}) {
    WaitForMyTurn();
    PlaceTiles(1);
    EndTurn();
    const int score = State().AggregatedScores.Local;
    Advance(moment);
    OpenGame(Board());
    WaitForMyTurn();
    ++turns;
    EXPECT_EQ(State().AggregatedScores.Local, score);
    EXPECT_EQ(State().AggregatedTurns, (PerPlayer<int>{turns, turns + 1}));
    EXPECT_EQ(Rack().size(), 3u);
  }
}

// The game that introduces an add-on begins as every other does: the bot moves first.
TEST_F(PuzzleTurnsTest, AnAddonIsIntroducedInItsFirstGameOnly) {
  PatchSetting("BoardAddonsConfig",
               R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [4], "OnboardingTimes": 1}]})");
  OpenGame(Board());
  EXPECT_EQ(State().CurrentPlayerTurn, PlayerType::Opponent);
  Advance(4s);
  EXPECT_TRUE(SeesText("Brr! Some clues have frozen over."));
  for (int step = 0; step < 2; ++step) {
    Tap(Screen::Size() / 2.0f);
    Advance(1s);
  }
  // The last step lights the hint button; the tap on it only ends the introduction.
  const int freeHints = State().NumberOfFreeHintsLeft;
  Tap(Find("HintButton").Area.Center());
  Advance(2s);
  EXPECT_FALSE(SeesText("Every hint or swap melts one block, too."));
  EXPECT_EQ(State().NumberOfFreeHintsLeft, freeHints);
  WaitForMyTurn();
  EXPECT_EQ(State().AggregatedTurns.Opponent, 1);
  Tap("HintButton");
  Advance(2s);

  Relaunch();
  WaitForMyTurn();
  EXPECT_EQ(InGame<BoardAddons>().Addons().at(0)->Amount(), 3);
  PlaceTiles();
  EXPECT_THAT(Rack(), IsEmpty());
}

// While the penguin explains the ice, a tap on the ice only moves the explanation on: the ice's own
// tooltip, which says the same, waits until the explanation is over.
TEST_F(PuzzleTurnsTest, TheIcesTooltipDoesNotRepeatItsIntroduction) {
  PatchSetting("BoardAddonsConfig",
               R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [4], "OnboardingTimes": 1}]})");
  OpenGame(Board());
  Advance(4s);
  ASSERT_TRUE(SeesText("Brr! Some clues have frozen over."));
  const std::vector<FoundObject> ice = Find(By::Component, "BoardAddonViewClueBlock");
  ASSERT_FALSE(ice.empty());
  constexpr std::string_view kTooltip = "Play a correct tile next to the ice to break it.";
  Tap(ice.front().Area.Center());
  Advance(1s);
  EXPECT_TRUE(SeesText("Play a correct tile next to the ice, and it breaks."));
  EXPECT_FALSE(SeesText(kTooltip));
  for (int step = 0; step < 2; ++step) {
    Tap(Find("HintButton").Area.Center());
    Advance(1s);
  }
  ASSERT_FALSE(SeesText("Every hint or swap melts one block, too."));
  Tap(ice.front().Area.Center());
  Advance(1s);
  EXPECT_TRUE(SeesText(kTooltip));
}

TEST_F(PuzzleTurnsTest, AnAddonsIntroductionWaitsForTheSlidesToClose) {
  PatchSetting("CoreGameConfig",
               R"({"HowToPlayTutorial": {"AutoShow": true, "AutoShowUntilLevel": 1}})");
  PatchSetting("BoardAddonsConfig",
               R"({"BoardAddons": [{"Id": "ClueBlock", "Amounts": [4], "OnboardingTimes": 1}]})");
  OpenGame(Board());
  Advance(6s);
  ASSERT_TRUE(Sees("TutorialView"));
  EXPECT_FALSE(SeesText("Brr! Some clues have frozen over."));

  // The tap that closes the slides is not taken for the introduction's.
  Tap("SkipButton");
  Advance(4s);
  EXPECT_TRUE(SeesText("Brr! Some clues have frozen over."));
  Tap(Screen::Size() / 2.0f);
  Advance(1s);
  EXPECT_TRUE(SeesText("Play a correct tile next to the ice, and it breaks."));
}

// The bonus wheel comes by itself after the player's own turn, before the opponent is told to move,
// and the opponent's move waits for it however long it stays; after the opponent's turn it does
// not come.
TEST_F(PuzzleTurnsTest, TheBonusWheelFollowsThePlayersTurnAndTheBotWaitsForIt) {
  PatchSetting("Core_EndTurnConfig", R"({"EndTurnSpinner": {"MinCoreLevel": 0,
      "MinRoundsUntilSpinner": 3, "SecondsBetweenSpinners": 0, "AdditionalSecondsPerSkip": 0,
      "SpinnerRewardedVideo": {"MaxPerDay": -1, "CooldownInMinutes": 0}}})");
  OpenGame(Board());
  WaitForMyTurn();
  ASSERT_TRUE(RunUntil([&] { return Service<ads::IAdsApi>().IsRewardedAdAvailable(); }));
  auto& game = InGame<GameStateController>();
  Owner listener;
  std::vector<PlayerType> turns;
  game.OnPlayerTurnChanged.Subscribe(listener, [&](PlayerType next) { turns.push_back(next); });

  // Round 1 is too early for it.
  PlaceTiles(1);
  EndTurn();
  EXPECT_FALSE(Sees("SpinnersView"));
  WaitForMyTurn();
  EXPECT_FALSE(Sees("SpinnersView"));

  for (int wheel = 0; wheel < 2; ++wheel) {
    SCOPED_TRACE(wheel);
    turns.clear();
    const int botTurns = State().AggregatedTurns.Opponent;
    PlaceTiles(1);
    EndTurn();
    ASSERT_TRUE(RunUntil([&] { return Sees("SpinnersView"); }, 10s));
    Advance(60s);
    EXPECT_TRUE(Sees("SpinnersView"));
    EXPECT_THAT(turns, IsEmpty());
    EXPECT_EQ(State().AggregatedTurns.Opponent, botTurns);
    EXPECT_FALSE(game.IsToMove(PlayerType::Opponent));
    EXPECT_FALSE(Sees("Footer//OpponentTurn"));

    Tap("SpinnersView//NoThanks");
    WaitUntilGone("SpinnersView");
    WaitForMyTurn();
    ASSERT_FALSE(game.IsGameOver());
    EXPECT_EQ(State().AggregatedTurns.Opponent, botTurns + 1);
    EXPECT_EQ(turns, (std::vector{PlayerType::Opponent, PlayerType::Local}));
    EXPECT_FALSE(Sees("SpinnersView"));
  }
}

}  // namespace
}  // namespace tessary::puzzle

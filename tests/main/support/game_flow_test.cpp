#include "main/support/game_flow_test.h"

#include "app/game/flow/core_meta_controller.h"
#include "app/game/flow/meta_layer.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "platform/engine/scene/world.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {
namespace {

puzzle::CoreScope* PuzzleScope() { return World::Current().FindComponent<puzzle::CoreScope>(); }

bool IsGameRunning() {
  return PuzzleScope() && PuzzleScope()->Initialized() &&
         !PuzzleScope()->GetContainer().Resolve<puzzle::GameStateController>().IsGameOver();
}

}  // namespace

GameFlowTest::GameFlowTest() {
  leavesSplash = true;
  PatchSetting("BoardAddonsConfig", R"({"BoardAddons": []})");
  PatchSetting("CoreGameConfig",
               R"({"HowToPlayTutorial": null, "DisabledOnboardingIds": ["Meta"]})");
}

void GameFlowTest::Open() {
  events.reset();
  LaunchAndStartUp();
  events.emplace();
  Advance(1s);
  if (Sees("AllowNotifications")) Tap("AllowNotifications");
}

void GameFlowTest::OpenAsVeteran(int level) {
  leavesSplash = false;
  LaunchAndStartUp();
  // Past the first launch, and past the games' menu's hint for newcomers.
  Progress().LevelStarted({});
  Progress().LevelStarted({});
  Progress().LevelCompleted({.GameResult = GameResult::Win}, false);
  Progress().SetWonLevels(level);
  Progress().SetLevelIndex(level);
  Progress().SetDefaultTrackProgression(level);
  leavesSplash = true;
  Open();
  WaitForMenu();
}

void GameFlowTest::WaitForPuzzle() {
  if (!RunUntil(IsGameRunning)) throw std::runtime_error("No game began");
  Advance(3s);
}

void GameFlowTest::WaitForMenu() {
  // Either menu, as the profile's settings name it.
  if (!RunUntil([] {
        const std::string_view scene = World::Current().ActiveScene().Name();
        return scene == MetaLayer::kRenovationMetaScene || scene == MetaLayer::kAsyncMetaScene;
      }))
    throw std::runtime_error("The menu did not open");
  Advance(4s);
}

void GameFlowTest::Finish(int score) {
  End(score);
  Advance(6s);
}

void GameFlowTest::End(int score) {
  constexpr int kOpponentScore = 40;
  PuzzleScope()->GetContainer().Resolve<puzzle::GameStateController>().GameOver({
      .GameResult = score >= kOpponentScore ? GameResult::Win : GameResult::Lose,
      .Score = score,
      .TilesPlayed = 21,
      .MultipliersPlayed = 3,
      .BestRoundScore = 18,
      .WordsCompleted = 7,
      .OpponentScore = kOpponentScore,
      .BoardId = Puzzle().LevelName,
  });
}

void GameFlowTest::OpenPreGame() {
  Service<CoreMetaController>().LoadCoreWithRandomOpponent();
  Advance(1s);
}

void GameFlowTest::SetBalance(const std::string& currency, int amount) {
  const int change = amount - Balance(currency);
  const std::vector<KeyAmountPair> pairs{{currency, std::abs(change)}};
  Service<ITransactionController>().HandleTransaction(
      change < 0 ? TransactionResourceKeys::Spend({"test"}, pairs)
                 : TransactionResourceKeys::Receive({"test"}, pairs));
  Advance(1s);
}

int GameFlowTest::Balance(std::string_view currency) {
  return Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
}

const puzzle::GameState& GameFlowTest::Puzzle() {
  return PuzzleScope()->GetContainer().Resolve<puzzle::GameState>();
}

}  // namespace tessary

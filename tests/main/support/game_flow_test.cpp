/*
 * Takes the game by taps and service calls from launch to menu, through a puzzle to its result,
 * and home again. The opening methods launch the app, the waiting ones run frames until a scene or
 * a puzzle is there and throw if none comes, and then give it some seconds to settle. A game ends
 * when a made-up result is handed to the running puzzle's controller, so a puzzle has to be
 * running before End, Finish or Puzzle is called. The chain is OpenPreGame, the start button,
 * WaitForPuzzle, Finish, and for a way home WaitForMenu.
 */
#include "main/support/game_flow_test.h"

#include "app/game/collection/collection_messages.h"
#include "app/game/flow/core_meta_controller.h"
#include "app/game/flow/meta_layer.h"
#include "app/shell/currencies/currency_model_provider.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "competitions/competitions_api.h"
#include "features/social/friends/friends_service.h"
#include "features/social/friends/tessary_friends_service.h"
#include "framework/quenby/navigation/navigation_system.h"
#include "framework/quenby/navigation/screen_layer.h"
#include "platform/core/events/message_bus.h"
#include "platform/engine/assets/asset_catalog.h"
#include "platform/engine/scene/world.h"
#include "puzzle/view/scope/core_scope.h"

namespace tessary {
namespace {

// Looked up afresh at each call and null while the world holds no puzzle scope, so code that
// dereferences it needs a running puzzle.
puzzle::CoreScope* PuzzleScope() { return World::Current().FindComponent<puzzle::CoreScope>(); }

// The order matters: the container is asked for the controller only once the scope exists and
// reports itself initialized. A finished game whose scope still stands counts as not running.
bool IsGameRunning() {
  return PuzzleScope() && PuzzleScope()->Initialized() &&
         !PuzzleScope()->GetContainer().Resolve<puzzle::GameStateController>().IsGameOver();
}

}  // namespace

// These patches are only stored here and reach the server at the next launch. A test that patches
// the same setting later has its patch applied after these.
GameFlowTest::GameFlowTest() {
  leavesSplash = true;
  PatchSetting("BoardAddonsConfig", R"({"BoardAddons": []})");
  PatchSetting("CoreGameConfig",
               R"({"HowToPlayTutorial": null, "DisabledOnboardingIds": ["Meta"]})");
}

// The old recorder is dropped before the game closes, and a new one is made only once start-up is
// through. The notification prompt is optional here: it is tapped if it shows within the first
// second.
void GameFlowTest::Open() {
  events.reset();
  LaunchAndStartUp();
  events.emplace();
  Advance(1s);
  if (Sees("AllowNotifications")) Tap("AllowNotifications");
}

// Launches twice. The first launch stays on the loading screen while the progress is written, and
// the second, in Open, finds that progress in the same data directory and goes on to the menu.
void GameFlowTest::OpenAsVeteran(int level) {
  leavesSplash = false;
  LaunchAndStartUp();
  // Past the first launch, and past the games' menu's hint for newcomers.
  Progress().LevelStarted({});
  Progress().LevelStarted({});
  Progress().LevelCompleted({.GameResult = GameResult::Win}, false);
  // Set after the completed level, so that the numbers hold however that win was counted: for
  // level 7 the three values are 7.
  Progress().SetWonLevels(level);
  Progress().SetLevelIndex(level);
  Progress().SetDefaultTrackProgression(level);
  // Has to come before Open, because Launch reads it and would otherwise destroy the splash scope
  // again.
  leavesSplash = true;
  Open();
  WaitForMenu();
}

// Throws instead of returning false, so a test stops here and not at some later tap on a board
// that is not there.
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
  // The scene's name matches as soon as the scene is active; the extra seconds let what opens with
  // it play out.
  Advance(4s);
}

void GameFlowTest::Finish(int score) {
  End(score);
  Advance(6s);
}

// Reaching 40 is enough to win: 52 and 40 win, 20 loses. The board's name is read from the running
// puzzle, so this has to come before its scope is gone.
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

// A score of 52 against 40 makes this a won game. A missing button fails the test but does not
// stop it, and is left out, so the list can hold fewer than four entries.
std::vector<std::pair<std::string, Rect>> GameFlowTest::PlayToTheGameOversButtons() {
  OpenPreGame();
  Tap("StartButton");
  WaitForPuzzle();
  Finish(52);
  std::vector<std::pair<std::string, Rect>> buttons;
  for (const char* button : {"ThumbsUp", "ThumbsDown", "PlayAgainButton", "GoHomeButton"}) {
    if (Sees(button)) {
      buttons.emplace_back(button, Find(button).Area);
    } else {
      ADD_FAILURE() << "no " << button << " on the game-over screen";
    }
  }
  return buttons;
}

void GameFlowTest::PlayAWholeGame(int score) {
  OpenPreGame();
  Tap("//StartButton");
  WaitForPuzzle();
  Finish(score);
  Tap("GoHomeButton");
  WaitForMenu();
}

// Books the difference as a transaction with a positive amount: from 30 to 100 it receives 70,
// from 100 to 30 it spends 70. An unchanged balance is a receipt of 0.
void GameFlowTest::SetBalance(const std::string& currency, int amount) {
  const int change = amount - Balance(currency);
  const std::vector<KeyAmountPair> pairs{{currency, std::abs(change)}};
  Service<ITransactionController>().HandleTransaction(
      change < 0 ? TransactionResourceKeys::Spend({"test"}, pairs)
                 : TransactionResourceKeys::Receive({"test"}, pairs));
  Advance(1s);
}

// The bound keeps a layer that stays open, or comes back, from holding the test forever; in that
// case the method returns with it still open.
void GameFlowTest::CloseWhatIsOpen() {
  for (int i = 0; i < 5 && Sees("//Layers/*/Frame/CloseButton"); ++i) {
    Tap("//Layers/*/Frame/CloseButton");
    Advance(2s);
  }
}

// The navigation task is not awaited; the two seconds afterwards are what gives the layer time to
// open.
void GameFlowTest::OpenLayer(const std::string& key) {
  AssetCatalog& assets = AssetCatalog::Current();
  Service<quenby::INavigationSystem>()
      .AddScreenLayer(assets.LoadTemplate(key).RequireComponent<quenby::ScreenLayer>(),
                      assets.Load<quenby::ScreenIdentity>("MainScreen").get())
      .Forget();
  Advance(2s);
}

// The badge is awaited before the items are published, and the publishing comes before the
// allocation, which is to find them.
bool GameFlowTest::JoinTheCollectionLeaderboard(int items) {
  OpenAsVeteran(5);
  Advance(3s);
  CloseWhatIsOpen();
  if (!RunUntil([this] { return Sees("//CollectionLeaderboardBadge"); }, 30s)) return false;
  Service<MessageBus>().Publish(CollectionMessage{"MultipliersValueUsed", items, 1});
  Service<ICollectionMessagesController>().AllocateCollectionMessages();
  Advance(5s);
  return true;
}

// Null when no competition of that type has the player registered.
competitions::CompetitionPtr GameFlowTest::Registered(std::string_view gameType) {
  for (const auto& competition : Service<competitions::ICompetitionsApi>().Competitions().All()) {
    if (competition->Definition().GameType == gameType &&
        competition->RegistrationStatus() == competitions::RegistrationStatus::Registered)
      return competition;
  }
  return nullptr;
}

// The first refresh brings in the pending requests, the second the friends that came of accepting
// them. Success depends on the length of the friend list, not on each request having been
// accepted.
bool GameFlowTest::BefriendTheSeededPlayers() {
  auto& friends = quenby::DefaultService<social::TessaryFriendsService>();
  friends.FriendsServiceUpdated(true);
  if (!RunUntil([&] { return !friends.GetFriendListModel()->PendingFriends().empty(); }))
    return false;
  const auto pending = friends.GetFriendListModel()->PendingFriends();
  for (const auto& player : pending)
    quenby::DefaultService<social::FriendsService>().AcceptFriendRequest(player->UserId());
  Advance(3s);
  friends.FriendsServiceUpdated(true);
  return RunUntil([&] { return friends.GetFriends().size() >= 2; });
}

int GameFlowTest::Balance(std::string_view currency) {
  return Service<ICurrencyModelProvider>().Get(currency)->GetAmount();
}

const puzzle::GameState& GameFlowTest::Puzzle() {
  return PuzzleScope()->GetContainer().Resolve<puzzle::GameState>();
}

}  // namespace tessary

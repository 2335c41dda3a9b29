// The hand-over between the menu and the puzzle. Every game starts here, comes back here when it
// has ended, and leads from here to the next game or home.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/game/flow/meta_layer.h"
#include "app/game/game_over/game_over_records.h"
#include "app/game/pre_game/pre_game_settings.h"
#include "app/meta/async_games/async_game_model.h"
#include "platform/core/async/task.h"
#include "platform/core/events/event.h"

namespace tessary {

namespace puzzle {
class CoreOutput;
}
class AsyncGamesModel;
class CoreMetaProgressionUserStateModel;
class GameOverScreenController;
class GameSettlement;
class GameSetup;
class ICollectionMessagesController;
class IGameAds;
class ILoadingScreenController;
class IScopeInitializer;
class MetaProgressionUserStateModel;
class PreGameViewController;
class RemoteLevelDownloadController;
class TessaryQuestObjectiveTrackerSystem;
class VersusViewController;
class IAsyncGameTracking;
class IGameTrackingController;

class CoreMetaController final : public Owner {
 public:
  static constexpr const char* CoreSceneName = "Core";

  using Callback = std::function<void()>;

  CoreMetaController(GameSetup& setup, GameSettlement& settlement, MetaLayer& metaLayer,
                     puzzle::CoreOutput& coreOutput, CoreMetaProgressionUserStateModel& progression,
                     MetaProgressionUserStateModel& metaProgression, AsyncGamesModel& asyncGames,
                     PreGameApplicationSetting& preGameSetting, PreGameViewController& preGameView,
                     VersusViewController& versusView, GameOverScreenController& gameOverScreen,
                     IScopeInitializer& scopeInitializer, ILoadingScreenController& loadingScreen,
                     RemoteLevelDownloadController& downloads,
                     ICollectionMessagesController& collectionMessages,
                     TessaryQuestObjectiveTrackerSystem& objectives,
                     IGameTrackingController& tracking, IAsyncGameTracking& asyncTracking,
                     IGameAds* ads);

  // What a play button calls. A game under way goes on at once; any other is offered by the
  // pre-game popup, and `onClose` runs if the player closes that instead of playing.
  // `opensByItself` when no press of the player's opens it.
  void LoadCore(AsyncGamePtr asyncGame, std::string opponentId, Callback onClose,
                bool opensByItself = false);
  void LoadCoreWithAsyncGame(AsyncGamePtr asyncGame, Callback onClose = {}) {
    LoadCore(std::move(asyncGame), {}, std::move(onClose));
  }
  void LoadCoreWithOpponentId(std::string opponentId, Callback onClose = {}) {
    LoadCore(nullptr, std::move(opponentId), std::move(onClose));
  }
  void LoadCoreWithRandomOpponent(Callback onClose = {}) {
    LoadCore(nullptr, {}, std::move(onClose));
  }

  // Charges nothing. Does nothing while another start is running; a failure is reported, and
  // leaves the player where they were.
  Task<> PlayAsync(std::optional<PreGameTierData> tierData, bool payToPlay,
                   AsyncGamePtr existingAsyncGame, bool asyncSearchAnim);
  void PlayForExport();

  // The ways out of the splash scene.
  bool ShouldPlayFromSplash() const;
  Task<> PlayFromSplash();
  Task<> LoadCoreFromSplash(AsyncGamePtr game);
  void CoreLoadedFromNotification();

  Task<> BackToMeta();
  // The menu's scope calls this once it has initialized.
  void MetaDidLoad();

  // Null for a game outside the asynchronous list.
  const AsyncGamePtr& GetCurrentAsyncGame() const;
  Sprite GetPlayerSprite() const;

  bool IsMetaUnlocked() const { return _metaLayer.IsMetaUnlocked(); }
  std::string GetMetaSceneName() const { return _metaLayer.GetMetaSceneName(); }
  bool ShowRenovationMetaOnboarding() const { return _metaLayer.ShowRenovationMetaOnboarding(); }
  bool ShowAsyncMetaOnboarding() const { return _metaLayer.ShowAsyncMetaOnboarding(); }

  Event<> OnPreparePlayCore;
  Event<> OnCoreInitializedFromAsyncPlay;

 private:
  bool TryPlayNonAsyncGame();
  bool TryPlayActiveAsyncGame(const AsyncGamePtr& asyncGame);
  Task<> ShowPreGameView(AsyncGamePtr asyncGame, std::string opponentId, Callback onClose,
                         bool opensByItself);
  std::optional<PreGameTierData> ChosenTier() const;

  Task<> PlayAsyncGameMode(AsyncGamePtr asyncGame, bool search);
  AsyncGamePtr SetupNextGame(AsyncGamePtr existingAsyncGame);
  Task<> ShowVersusView(AsyncGamePtr asyncGame, bool search);
  Task<> PlayRegularGameMode();

  void CoreGameCompleted(const GameResultData& resultData);
  Task<> HandleGameOverScreen(GameOverViewResult result);
  void GameOverScreenPlayAgain(const GameOverViewResult& result);
  void ReOpenGameOverScreen(GameOverScreenData previousData);
  void ReplayCore();
  Task<> LoadMeta();

  GameSetup& _setup;
  GameSettlement& _settlement;
  MetaLayer& _metaLayer;
  CoreMetaProgressionUserStateModel& _progression;
  MetaProgressionUserStateModel& _metaProgression;
  AsyncGamesModel& _asyncGames;
  PreGameApplicationSetting& _preGameSetting;
  PreGameViewController& _preGameView;
  VersusViewController& _versusView;
  GameOverScreenController& _gameOverScreen;
  IScopeInitializer& _scopeInitializer;
  ILoadingScreenController& _loadingScreen;
  RemoteLevelDownloadController& _downloads;
  ICollectionMessagesController& _collectionMessages;
  TessaryQuestObjectiveTrackerSystem& _objectives;
  IGameTrackingController& _tracking;
  IAsyncGameTracking& _asyncTracking;
  IGameAds* _ads;

  bool _startAsyncGameInProgress = false;
  Task<> _wayHome;
};

}  // namespace tessary

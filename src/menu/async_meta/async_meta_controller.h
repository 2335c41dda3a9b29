// The games' tab: draws it from the games and the settings, rebuilds it once a burst of changes to
// the games has settled, and starts the game that the play button, a card or the list asks for.
#pragma once

#include <vector>

#include "app/game/async_games/async_game_cell_data.h"
#include "platform/core/async/cancellation.h"
#include "platform/core/container/container.h"

namespace tessary {
class AsyncGamesConfig;
class AsyncGamesModel;
class AsyncGamesNavigationLayerController;
class CoreMetaController;
class IAsyncGameTracking;
class MetaProgressionUserStateModel;
class PlayerLevelProgressionModel;
class PreGameApplicationSetting;
}  // namespace tessary

namespace tessary::menu {

class AsyncMetaGamesViewController;
class AsyncMetaView;
class LikeUsOnSocialController;
class WelcomeBackController;
struct AsyncPlayButtonModel;

class AsyncMetaController final : public Owner, public IDisposable {
 public:
  // A burst of changes to the games rebuilds the tab once, this long after the last.
  static constexpr Seconds kUpdateDelay = 600ms;

  AsyncMetaController(AsyncMetaView& view, AsyncMetaGamesViewController& metaGamesViewController,
                      AsyncPlayButtonModel& playButtonModel,
                      const PreGameApplicationSetting& preGameApplicationSetting,
                      CoreMetaController& coreMetaController, LikeUsOnSocialController& likeUs,
                      WelcomeBackController& welcomeBack,
                      AsyncGamesNavigationLayerController& asyncGamesController,
                      AsyncGamesModel& asyncGamesModel, AsyncGamesConfig& asyncGamesConfig,
                      PlayerLevelProgressionModel& playerLevelProgressionModel,
                      MetaProgressionUserStateModel& metaProgressionUserStateModel,
                      IAsyncGameTracking& trackingController);
  ~AsyncMetaController() override { Dispose(); }

  void UpdateView();
  void SetUpActiveGames();
  void ShowActiveGames();
  // The rows of the grid, headers among them, as the last rebuild made them.
  std::vector<AsyncGameCellPtr> GetAsyncGameCellData();
  int Rebuilds() const { return _rebuilds; }
  void Dispose() override;

 private:
  void OnAsyncGamesUpdated() { UpdateViewWithDelay().Forget(); }
  Task<> UpdateViewWithDelay();
  void PlayButtonClicked();
  Task<> AsyncActiveGamesButtonClicked();
  void LoadCoreWithGame(const AsyncGamePtr& game);
  void ForgetRows();

  Handle<AsyncMetaView> _view;
  AsyncMetaGamesViewController& _metaGamesViewController;
  AsyncPlayButtonModel& _playButtonModel;
  CoreMetaController& _coreMetaController;
  AsyncGamesNavigationLayerController& _asyncGamesController;
  IAsyncGameTracking& _trackingController;
  const PreGameApplicationSetting& _preGameApplicationSetting;
  AsyncGamesModel& _asyncGamesModel;
  AsyncGamesConfig& _asyncGamesConfig;
  PlayerLevelProgressionModel& _playerLevelProgressionModel;
  MetaProgressionUserStateModel& _metaProgressionUserStateModel;
  bool _continueActiveGame = false;
  bool _showAsyncGames = false;
  CancellationSource _delayWhenAsyncGamesUpdatedCancellationTokenSource;
  std::vector<AsyncGameCellPtr> _prevCellDataArray;
  int _limitDisplayedGamesPerHeaderMobile = 0;
  int _limitDisplayedGamesPerHeaderTablet = 0;
  int _rebuilds = 0;
  bool _disposed = false;
};

}  // namespace tessary::menu

// Drives the level bar: draws what the player has seen, takes a game's experience as it lands on
// the bar, and plays the level-up flow (the popup, then the ladder) when a level was passed. A tap
// on the bar opens the ladder.
#pragma once

#include "app/game/collection/collection_messages.h"
#include "app/meta/player_level/player_level_progression_model.h"
#include "menu/player_level/level_bar_view.h"
#include "platform/core/async/cancellation.h"

namespace tessary {
class ScreenInputBlockerController;
class TessaryWalletWrapper;
}  // namespace tessary

namespace tessary::menu {

class PlayerLevelProgressionLadderController;

class LevelBarController final : public Owner,
                                 public IDisposable,
                                 public ICollectionMessagesReceiver {
 public:
  static constexpr int kReceiverPriority = 100;

  LevelBarController(LevelBarView& view, PlayerLevelProgressionModel& playerLevelProgressionModel,
                     PlayerProgressionApplicationSetting& playerProgressionApplicationSetting,
                     MetaProgressionUserStateModel& userStateModel,
                     ICollectionMessagesController& collectionMessagesController,
                     TessaryWalletWrapper& tessaryWalletWrapper,
                     PlayerLevelProgressionLadderController& playerProgressionLadderController,
                     ScreenInputBlockerController& screenInputBlockerController);
  ~LevelBarController() override { Dispose(); }

  void SetupView(bool force);
  void Dispose() override;

  std::vector<CollectionMessageReceiverData> FilterCollectionMessagesToReceive(
      const std::vector<CollectionMessage>& messages) override;
  Task<> AllocateCollectionMessages(CollectionMessageReceiverData data) override;

  // The animation passed a level: the popup takes over.
  Event<> OnLeveledUp;

 private:
  void OnSettingsUpdated();
  void OnButtonClicked();
  void OnSleepingLevelUpFlowComplete(bool leveledUp);
  Task<> AnimateProgress();

  Handle<LevelBarView> _view;
  PlayerLevelProgressionModel& _playerLevelProgressionModel;
  PlayerProgressionApplicationSetting& _playerProgressionApplicationSetting;
  MetaProgressionUserStateModel& _userStateModel;
  ICollectionMessagesController& _collectionMessagesController;
  TessaryWalletWrapper& _tessaryWalletWrapper;
  PlayerLevelProgressionLadderController& _playerProgressionLadderController;
  ScreenInputBlockerController& _screenInputBlockerController;
  bool _firstTime = true;
  bool _disposed = false;
  CancellationSource _levelUpFlowCts;
  bool _settingsHandled = false;
};

}  // namespace tessary::menu

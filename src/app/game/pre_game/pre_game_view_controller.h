// Runs the popup before a game, and charges for the entry and the boosters. After OnPlay the popup
// stays open: the game's start hides its content, and closes it when the puzzle is coming up.
#pragma once

#include "app/game/pre_game/pre_game_view_data.h"
#include "app/shell/transactions/transaction.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {

class AsyncGamesModel;
class CoreMetaProgressionUserStateModel;
class IGameAds;
class IShopPopup;
class ITransactionController;
class PreGameBettingController;
class PreGameBoosterController;
class PreGameKeyringController;
class PreGameModel;
class PreGameView;
class TessaryQuestObjectiveTrackerSystem;
class TopBarController;
class IEconomyTracking;

class PreGameViewController final : public NavigationLayerController {
 public:
  PreGameViewController(UIFlowController& flow, device::AudioCenterController& audio,
                        PreGameModel& model, PreGameBettingController& betting,
                        PreGameBoosterController& boosters, PreGameKeyringController& keyring,
                        ITransactionController& transactions, TopBarController& topBar,
                        AsyncGamesModel& asyncGames, CoreMetaProgressionUserStateModel& progression,
                        TessaryQuestObjectiveTrackerSystem& objectives, IEconomyTracking& tracking,
                        IShopPopup* shop, IGameAds* ads);

  PreGameViewController& Setup(PreGameViewData data);
  std::string ViewResource() const override { return "PreGameView"; }
  std::any ViewResult() const override { return _viewResult; }
  // The rematch that the game-over screen counts down to comes in front of a player who may be
  // about to press something there.
  bool OpensByItself() const override {
    return _data.OpensByItself || NavigationLayerController::OpensByItself();
  }
  // Ends at once when the popup is not open.
  Task<> HideContent();

  Event<const PreGameChoice&> OnPlay;

 private:
  void ViewWillShow() override;
  void ViewWillHide() override;
  void ResumeView() override;
  void CloseView() override;
  PreGameView& Popup() const;

  // After anything that may have changed the player's tickets.
  void UpdateCost();
  bool CanAffordEntry() const;
  bool GetPlayWithVideoButtonEnabled() const;

  Task<> Pay();
  Task<> PlayFree();
  Task<> PrepareGame(TransactionPtr entry);
  Task<> WatchVideoForFreeTicket();

  PreGameModel& _model;
  PreGameBettingController& _betting;
  PreGameBoosterController& _boosters;
  PreGameKeyringController& _keyring;
  ITransactionController& _transactions;
  TopBarController& _topBar;
  AsyncGamesModel& _asyncGames;
  CoreMetaProgressionUserStateModel& _progression;
  TessaryQuestObjectiveTrackerSystem& _objectives;
  IEconomyTracking& _tracking;
  IShopPopup* _shop;
  IGameAds* _ads;

  PreGameViewData _data;
  PreGameViewResult _viewResult = PreGameViewResult::Close;
};

}  // namespace tessary

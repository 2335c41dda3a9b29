// The screen after every game. It pays the game's rewards as it is set up, flies them to their
// counters once it shows, and answers through its two events; whoever opened it closes it.
#pragma once

#include "app/game/game_over/game_over_records.h"
#include "app/shell/transactions/transaction.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {

namespace puzzle {
class CoreInput;
}
class ApplicationUserStateModel;
class CurrencyModel;
class FeedbackHelper;
class ITransactionController;
class TessaryQuestObjectiveTrackerSystem;
class ThemedGamesSystem;
class TopBarController;

class GameOverScreenController final : public NavigationLayerController {
 public:
  GameOverScreenController(UIFlowController& flow, device::AudioCenterController& audio,
                           ITransactionController& transactions, TopBarController& topBar,
                           FeedbackHelper& feedback, ThemedGamesSystem& themedGames,
                           ApplicationUserStateModel& application,
                           TessaryQuestObjectiveTrackerSystem& objectives,
                           puzzle::CoreInput& coreInput);

  // Pays the rewards of a won game that is not reopened.
  GameOverScreenController& Setup(GameOverScreenData data);
  std::string ViewResource() const override { return "GameOverScreenView"; }
  std::any ViewResult() const override { return _viewResult; }
  bool ViewActive() const { return ViewIsActive(); }

  Event<const GameOverViewResult&> OnHomeButtonClicked;
  Event<const GameOverViewResult&> OnPlayAgainButtonClicked;
  Event<>& OnViewHidden = OnHidden;

 private:
  void ViewWillShow() override;
  void ViewHidden() override;
  void PayRewards();
  Task<> SetupRewards(TransactionPtr transaction);
  void ReleaseHeldCounters();
  void GiveFeedback(bool thumbsUp, Sprite sprite);
  // No start point means home.
  void Leave(std::string startPoint);

  ITransactionController& _transactions;
  TopBarController& _topBar;
  FeedbackHelper& _feedback;
  ThemedGamesSystem& _themedGames;
  ApplicationUserStateModel& _application;
  TessaryQuestObjectiveTrackerSystem& _objectives;
  puzzle::CoreInput& _coreInput;

  GameOverScreenData _data;
  GameOverViewResult _viewResult;
  // Paid, and waiting for the screen to show its items.
  TransactionPtr _rewards;
  // Those of the paid currencies that no item has taken over yet.
  std::vector<CurrencyModel*> _heldCounters;
  Task<> _rewardItems;
};

}  // namespace tessary

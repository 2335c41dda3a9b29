// The screen after every game. It pays the game's rewards, and answers through its two events;
// whoever opened it closes it.
#pragma once

#include "app/game/game_over/game_over_records.h"
#include "app/ui/navigation/navigation_layer_controller.h"

namespace tessary {

namespace puzzle {
class CoreInput;
}
class ApplicationUserStateModel;
class FeedbackHelper;
class IBannerRules;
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
                           puzzle::CoreInput& coreInput, IBannerRules* banners);

  GameOverScreenController& Setup(GameOverScreenData data);
  std::string ViewResource() const override { return "GameOverScreenView"; }
  std::any ViewResult() const override { return _viewResult; }
  bool ViewActive() const { return ViewIsActive(); }

  Event<const GameOverViewResult&> OnHomeButtonClicked;
  Event<const GameOverViewResult&> OnPlayAgainButtonClicked;
  Event<>& OnViewHidden = OnHidden;

 private:
  void ViewWillShow() override;
  Task<> SetupRewards();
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
  IBannerRules* _banners;

  GameOverScreenData _data;
  GameOverViewResult _viewResult;
  Task<> _payment;
};

}  // namespace tessary

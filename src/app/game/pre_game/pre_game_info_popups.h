// The two popups that explain the tiers and the boosters. A tap anywhere closes them.
#pragma once

#include "app/game/pre_game/pre_game_betting_view.h"
#include "app/game/pre_game/pre_game_model.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "platform/engine/ui/events/pointer_handlers.h"

namespace tessary {

// Lets one controller fill either popup: it knows only this Setup, and each popup decides what to
// take from the model.
class PreGameInfoPopupView : public UIPopupView, public IPointerHandler {
 public:
  // What there is no entry for is hidden.
  virtual void Setup(const PreGameModel& model) = 0;
  void OnPointerClick(const PointerEvent&) override { ClosePressed(); }
};

class PreGameBettingInfoView final : public PreGameInfoPopupView {
 public:
  void Setup(const PreGameModel& model) override;
  void Describe(Fields& f) override;

 private:
  // The same banner view as on the betting screen, one for each tier explained.
  std::vector<Handle<PreGameRewardView>> _rewardViews;
};

class PreGameBoosterInfoBoosterView final : public Component {
 public:
  void Setup(const puzzle::BoosterDefinition& booster);
  void Describe(Fields& f) override;

 private:
  Handle<Image> _icon;
  Handle<Text> _boosterName;
  Handle<Text> _description;
};

class PreGameBoosterInfoView final : public PreGameInfoPopupView {
 public:
  void Setup(const PreGameModel& model) override;
  void Describe(Fields& f) override;

 private:
  std::vector<Handle<PreGameBoosterInfoBoosterView>> _boosterViews;
};

// Holds what the two info controllers share; a subclass only names the view to load.
class PreGameInfoViewController : public NavigationLayerController {
 public:
  PreGameInfoViewController(UIFlowController& flow, device::AudioCenterController& audio,
                            PreGameModel& model)
      : NavigationLayerController(flow, audio), _model(model) {}

 private:
  // Filled at each showing, before the popup is seen, so it follows settings that have changed
  // since the last time. The loaded view must derive from PreGameInfoPopupView.
  void ViewWillShow() override { View<PreGameInfoPopupView>().Setup(_model); }

  // Held by reference, so the model must outlive the controller.
  PreGameModel& _model;
};

class PreGameBettingInfoViewController final : public PreGameInfoViewController {
 public:
  using PreGameInfoViewController::PreGameInfoViewController;
  // The resource's name lacks the "Betting" of the class; it is looked up by this exact string, so
  // renaming one does not rename the other.
  std::string ViewResource() const override { return "PreGameInfoView"; }
};

class PreGameBoosterInfoViewController final : public PreGameInfoViewController {
 public:
  using PreGameInfoViewController::PreGameInfoViewController;
  std::string ViewResource() const override { return "PreGameBoosterInfoView"; }
};

}  // namespace tessary

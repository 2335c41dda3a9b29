// The task list of the current location: its name, the one task that can be bought now with its
// price, and how many of its tasks are done. Once all are, it goes on by itself to the area's
// reward. For a new player's very first task it cannot be closed.
#pragma once

#include "app/ui/common/ui_button.h"
#include "app/ui/common/ui_popup_view.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/navigation/navigation_layer_controller.h"
#include "app/ui/rewards/customizable_boxes.h"
#include "features/shop/popups/not_enough_currency_popup.h"
#include "menu/renovation/progress/tasks_model.h"
#include "platform/engine/draw/canvas_group.h"

namespace tessary {
class ITransactionController;
class RewardPopupController;
class TessaryWalletWrapper;
}  // namespace tessary

namespace tessary::menu {

// What the popup and the renovation tab say to each other about one opening.
class TaskPopupViewData final : public Owner {
 public:
  // Not owned. While it is null, AreaProgressPressed opens no reward popup, so the opener sets it
  // beforehand.
  RewardPopupController* RewardPopupController = nullptr;

  void SetPurchaseTask(const TasksConfig& task) { PurchaseTask.Raise(task); }
  void OnRewardPopupClosed() { RewardPopupClosed.Raise(); }

  // Raised after the price has been spent, so a listener must not charge for the task again.
  Event<const TasksConfig&> PurchaseTask;
  Event<> RewardPopupClosed;
};

// One button with two looks, a price to pay or a reward to claim. Either setter can follow the
// other or a finished check mark animation, as both restore the alphas.
class ListTaskButton final : public UIButton {
 public:
  void SetButtonToTask(const KeyAmountPair& price, const TessaryWalletWrapper& walletWrapper);
  void SetButtonToClaim();
  void SetCurrencyIcon(const std::string& key, const TessaryWalletWrapper& walletWrapper);
  void AnimateCheckMark(std::function<void()> callback);

  void Describe(Fields& f) override;

 private:
  Handle<Image> _currencyIcon;
  Handle<CanvasGroup> _canvasGroup;
  Handle<CanvasGroup> _checkMark;
  float _fadeInCheckMarkTime = 0.6f;
  float _fadeOutClaimButtonTime = 0.3f;
  Color _buyButtonColor;
  Color _claimButtonColor;
  // The fade that AnimateCheckMark started last, kept so that the next call can stop it.
  Tween _animationSequence;
};

class ListTask final : public Component {
 public:
  void Setup(const TasksConfig& task, const TessaryWalletWrapper& walletWrapper, bool finished);
  void SetAsHidden();
  // Has a visible effect only after SetAsHidden, since Setup puts the alpha at 1.
  void FadeIn();
  void SetInteractable(bool interactable) { _taskButton->SetInteractable(interactable); }

  void Describe(Fields& f) override;

  // Passes on the config that Setup stored, not the caller's object.
  Event<const TasksConfig&> TaskPressed;

 private:
  void Awake() override;

  Handle<Text> _name;
  Handle<ListTaskButton> _taskButton;
  Handle<CanvasGroup> _canvasGroup;
  float _fadeDuration = 0.4f;
  // Empty until the first Setup, and a tap is ignored until then.
  std::optional<TasksConfig> _config;
};

class AreaProgress final : public Component {
 public:
  // The button can be pressed only when completed has reached total and unclaimedExists is false.
  void Setup(int completed, int total, bool unclaimedExists);
  void Describe(Fields& f) override { f("ProgressBar", _progressBar)("Button", _button); }

  Event<> AreaProgressPressed;

 private:
  void Awake() override;

  Handle<ProgressBar> _progressBar;
  Handle<UIButton> _button;
};

// Turns taps on the row into its own event, so the controller needs to know nothing of ListTask.
// Setup has to run before the popup shows, as it sets the transition time, the row and the
// onboarding objects.
class TaskPopupView final : public UIPopupView {
 public:
  void Setup(const std::string& locationName, const TasksConfig* currentTask,
             const TessaryWalletWrapper& walletWrapper, int completedTasks, int totalTasks,
             bool onboarding);
  // "Area 3 tasks": the number that the task button shows for this location.
  void ShowArea(int number);
  // Follows _suitCase without a check, although Setup treats it as optional: a caller needs a
  // layout that has one.
  IRewardBox& GetGiftBox() const { return *_suitCase; }
  void DisableActiveTaskButton() { _activeTask->SetInteractable(false); }
  void SetCloseButtonEnabled(bool enabled);
  // Lengthens the next hide from the 0.2 s that Setup sets to 0.4 s. It has to be called after
  // Setup, which would overwrite it, and before the popup starts to close.
  void IncreaseTransitionTimer() { _transitionTime = 0.4f; }
  // A second later, the area's reward.
  Task<> AutoContinue();

  void Describe(Fields& f) override;

  Event<> OnAreaProgressPressed;
  Event<const TasksConfig&> OnActiveTaskClicked;

 private:
  Task<> HideAnimation() override;

  Handle<ListTask> _activeTask;
  Handle<AreaProgress> _areaProgress;
  Handle<Text> _title;
  Handle<Text> _areaLabel;
  std::vector<Handle<SceneObject>> _activeDuringOnboarding;
  Handle<CustomizableSuitcase> _suitCase;
  // This default lasts only until the first Setup replaces it.
  float _transitionTime = 0.5f;
};

// Holds references to the progress, wallet and transaction objects, which must all outlive it.
// Only the view data changes between openings.
class TaskPopupController final : public NavigationLayerController {
 public:
  TaskPopupController(UIFlowController& flow, device::AudioCenterController& audio,
                      MetaProgressionUserStateModel& metaProgression, TasksController& tasks,
                      LocationsController& locations, DestinationsController& destinations,
                      shop::NotEnoughCurrencyPopupController& notEnoughCurrency,
                      const TessaryWalletWrapper& walletWrapper,
                      ITransactionController& transactions);

  // Call before the popup is added to the flow. The data is shared with the opener, which hears of
  // a purchase or a closed reward popup through its events.
  TaskPopupController& Setup(std::shared_ptr<TaskPopupViewData> data);
  std::string ViewResource() const override { return "TaskPopup"; }

 private:
  void ViewWillShow() override;
  // Runs for one tap at a time, as it cancels _taskClicks on entry.
  Task<> ActiveTaskClicked(TasksConfig task);
  void AreaProgressPressed();
  void Subscribe(TaskPopupView& view);

  MetaProgressionUserStateModel& _metaProgression;
  TasksController& _tasksController;
  LocationsController& _locationsController;
  DestinationsController& _destinationsController;
  shop::NotEnoughCurrencyPopupController& _notEnoughCurrencyPopupController;
  const TessaryWalletWrapper& _walletWrapper;
  ITransactionController& _transactionController;
  std::shared_ptr<TaskPopupViewData> _viewData;
  // Live only while a tap on the task may start a purchase.
  Subscription _taskClicks;
};

}  // namespace tessary::menu

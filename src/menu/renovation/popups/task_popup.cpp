/*
 * Shows the current location's tasks and drives two ways out: buying the task on offer, or
 * collecting the area's reward. The controller reads the progress on each show, fills the view and
 * listens to two of its events. A tap travels from the button through ListTask and the view to
 * ActiveTaskClicked, which spends the price and tells the opener through the shared
 * TaskPopupViewData, or shows the popup for missing currency. Once all tasks are done, the view
 * raises its area event after a pause, and AreaProgressPressed closes the popup, shows the rewards
 * and completes the location.
 */
#include "menu/renovation/popups/task_popup.h"

#include <fmt/format.h>

#include "app/shell/currencies/currency_extensions.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/ui/components/progress_bar.h"
#include "app/ui/rewards/reward_popup_controller.h"
#include "menu/renovation/progress/progress_texts.h"
#include "platform/core/async/waits.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {
namespace {

constexpr Seconds kPurchaseDelay = 100ms;
constexpr Seconds kAutoContinueDelay = 1000ms;
constexpr float kSetUpTransitionTime = 0.2f;

Seconds SecondsOf(float seconds) { return Seconds(seconds); }

}  // namespace

// Resets both alphas as well as the look, because AnimateCheckMark leaves the canvas group at 0
// and the check mark at 1.
void ListTaskButton::SetButtonToTask(const KeyAmountPair& price,
                                     const TessaryWalletWrapper& walletWrapper) {
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (_checkMark) _checkMark->SetAlpha(0);
  if (auto* box = GetComponent<Image>()) box->SetColor(_buyButtonColor);
  SetCurrencyIcon(price.Key, walletWrapper);
  SetText(std::to_string(price.Amount));
}

void ListTaskButton::SetButtonToClaim() {
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (_checkMark) _checkMark->SetAlpha(0);
  if (auto* box = GetComponent<Image>()) box->SetColor(_claimButtonColor);
  if (_currencyIcon) _currencyIcon->Object().SetActive(false);
  SetText(Terms::Current().Translate("claim"));
}

// A key that the wallet does not know leaves the icon as it was, both its picture and its
// visibility.
void ListTaskButton::SetCurrencyIcon(const std::string& key,
                                     const TessaryWalletWrapper& walletWrapper) {
  const economy::IReadOnlyCurrencyInstance* instance = walletWrapper.GetCurrencyInstance(key);
  if (!instance || !_currencyIcon) return;
  _currencyIcon->Object().SetActive(true);
  ICurrencyExtentions::SetIcon(&instance->Currency(), *_currencyIcon);
}

// Runs two fades in a row and calls back after the second. With the default times the button is
// gone at 0.3 s and the check mark is full at 0.9 s.
void ListTaskButton::AnimateCheckMark(std::function<void()> callback) {
  _animationSequence.Kill();
  _animationSequence = Tween::Fade(_canvasGroup, 0, SecondsOf(_fadeOutClaimButtonTime))
                           .OnComplete(*this, [this, callback = std::move(callback)] {
                             // Kept in the same member as the first fade, so that Kill reaches
                             // whichever of the two is running.
                             _animationSequence =
                                 Tween::Fade(_checkMark, 1, SecondsOf(_fadeInCheckMarkTime))
                                     .OnComplete(*this, callback);
                           });
}

void ListTaskButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("CurrencyIcon", _currencyIcon)("CanvasGroup", _canvasGroup)("CheckMark", _checkMark);
  f("FadeInCheckMarkTime", _fadeInCheckMarkTime)("FadeOutClaimButtonTime", _fadeOutClaimButtonTime);
  f("BuyButtonColor", _buyButtonColor)("ClaimButtonColor", _claimButtonColor);
}

// Subscribed once here and not in Setup, so that setting the row up again adds no second handler.
// A tap before the first Setup finds no config and is dropped.
void ListTask::Awake() {
  _taskButton->Clicked.Subscribe(*this, [this] {
    if (_config) TaskPressed.Raise(*_config);
  });
}

void ListTask::Setup(const TasksConfig& task, const TessaryWalletWrapper& walletWrapper,
                     bool finished) {
  _config = task;
  _name->SetText(ContentName(task.Name));
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (finished) {
    _taskButton->SetButtonToClaim();
  } else {
    _taskButton->SetButtonToTask(task.Cost, walletWrapper);
  }
}

void ListTask::SetAsHidden() {
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

void ListTask::FadeIn() {
  if (_canvasGroup) Tween::Fade(_canvasGroup, 1, SecondsOf(_fadeDuration));
}

void ListTask::Describe(Fields& f) {
  f("TaskName", _name)("TaskButton", _taskButton)("CanvasGroup", _canvasGroup);
  f("FadeDuration", _fadeDuration);
}

void AreaProgress::Awake() {
  if (_button) _button->Clicked.Subscribe(*this, [this] { AreaProgressPressed.Raise(); });
}

void AreaProgress::Setup(int completed, int total, bool unclaimedExists) {
  ShowTaskProgress(*_progressBar, completed, total);
  // With 4 of 5 tasks done the button stays off; with 5 of 5 it turns on, unless something is
  // still unclaimed. A total of 0 passes the count as well.
  if (_button) _button->SetInteractable(completed >= total && !unclaimedExists);
}

void TaskPopupView::Setup(const std::string& locationName, const TasksConfig* currentTask,
                          const TessaryWalletWrapper& walletWrapper, int completedTasks,
                          int totalTasks, bool onboarding) {
  _transitionTime = kSetUpTransitionTime;
  _title->SetText(ContentName(locationName));
  _activeTask->Object().SetActive(currentTask != nullptr);
  if (currentTask) {
    _activeTask->Setup(*currentTask, walletWrapper, false);
    _activeTask->TaskPressed.Subscribe(
        *this, [this](const TasksConfig& task) { OnActiveTaskClicked.Raise(task); });
  }
  _areaProgress->Setup(completedTasks, totalTasks, false);
  if (onboarding) SetCloseButtonEnabled(false);
  // Set both ways, so that objects switched on for onboarding are switched off again on a later
  // opening.
  for (const Handle<SceneObject>& object : _activeDuringOnboarding) {
    if (object) object->SetActive(onboarding);
  }
  if (_suitCase) _suitCase->SetType(GiftboxType::Common);
}

void TaskPopupView::ShowArea(int number) {
  if (_areaLabel) {
    // The pattern is a translated text, known only at run time. It may use this one number and no
    // further argument, or fmt throws.
    _areaLabel->SetText(
        fmt::format(fmt::runtime(Terms::Current().Translate("renovation_area_tasks")), number));
  }
}

void TaskPopupView::SetCloseButtonEnabled(bool enabled) {
  if (_closeButton) _closeButton->SetInteractable(enabled);
}

Task<> TaskPopupView::AutoContinue() {
  co_await Delay(kAutoContinueDelay);
  OnAreaProgressPressed.Raise();
}

Task<> TaskPopupView::HideAnimation() {
  const Seconds time = SecondsOf(_transitionTime);
  if (_content) Tween::Scale(_content, 0.0f, time).With(Ease::InOutCubic);
  if (_contentCanvasGroup) Tween::Fade(_contentCanvasGroup, 0, time / 2).With(Ease::InCubic);
  co_await Delay(time / 2);
  // A lengthened time counts for one hide only.
  _transitionTime = kSetUpTransitionTime;
  co_await UIOverlayView::HideAnimation();
}

void TaskPopupView::Describe(Fields& f) {
  UIPopupView::Describe(f);
  f("ActiveTask", _activeTask)("AreaProgress", _areaProgress)("Title", _title)("AreaLabel",
                                                                               _areaLabel);
  f("ActiveDuringOnboarding", _activeDuringOnboarding)("SuitCase", _suitCase);
}

TaskPopupController::TaskPopupController(UIFlowController& flow,
                                         device::AudioCenterController& audio,
                                         MetaProgressionUserStateModel& metaProgression,
                                         TasksController& tasks, LocationsController& locations,
                                         DestinationsController& destinations,
                                         shop::NotEnoughCurrencyPopupController& notEnoughCurrency,
                                         const TessaryWalletWrapper& walletWrapper,
                                         ITransactionController& transactions)
    : NavigationLayerController(flow, audio),
      _metaProgression(metaProgression),
      _tasksController(tasks),
      _locationsController(locations),
      _destinationsController(destinations),
      _notEnoughCurrencyPopupController(notEnoughCurrency),
      _walletWrapper(walletWrapper),
      _transactionController(transactions) {}

TaskPopupController& TaskPopupController::Setup(std::shared_ptr<TaskPopupViewData> data) {
  _viewData = std::move(data);
  return *this;
}

void TaskPopupController::ViewWillShow() {
  const LocationConfig* location = _locationsController.CurrentLocation();
  const TasksConfig* task = _tasksController.GetCurrentTask();
  const int completed = _tasksController.GetCompletedTasksInCurrentLocation();
  const int total = static_cast<int>(_tasksController.GetTasksForCurrentLocation().size());
  // All three counts are needed: the task count covers the current location only, so on its own it
  // would be 0 again at the start of a later area.
  const bool onboarding = _destinationsController.GetCompletedDestinations() == 0 &&
                          _locationsController.GetCompletedLocationsInCurrentDestination() == 0 &&
                          completed == 0;
  auto& view = View<TaskPopupView>();
  view.Setup(location ? location->Name : std::string(), task, _walletWrapper, completed, total,
             onboarding);
  view.ShowArea(_locationsController.GetTotalCompletedLocations());
  Subscribe(view);
  view.OnAreaProgressPressed.Subscribe(*this, &TaskPopupController::AreaProgressPressed);
  // Comes after the subscription above, so the event has a listener when the pause ends. This
  // condition only starts the pause; AreaProgressPressed makes its own check.
  if (_tasksController.HasCompletedAllTasksInCurrentLocation() || (location && total == 0))
    view.AutoContinue().Forget();
}

// Keeps the subscription in _taskClicks, so that ActiveTaskClicked can cancel it and later call
// this again.
void TaskPopupController::Subscribe(TaskPopupView& view) {
  _taskClicks = view.OnActiveTaskClicked.Subscribe(
      *this, [this](const TasksConfig& task) { ActiveTaskClicked(task).Forget(); });
}

// Takes the task by value, because the coroutine goes on after the event call that passed the
// reference has returned.
Task<> TaskPopupController::ActiveTaskClicked(TasksConfig task) {
  // Further taps do nothing while this runs.
  _taskClicks.Cancel();
  const TransactionPtr transaction =
      TransactionResourceKeys::Spend({"meta_completed_task"}, {task.Cost});
  // Predicted first, so that nothing is spent and no button is locked when the transaction would
  // fail.
  if (_transactionController.PredictTransaction(transaction).Success) {
    auto& view = View<TaskPopupView>();
    // The popup stays locked from here on: this path does not subscribe to the clicks again, so
    // one opening cannot pay for the task twice.
    view.DisableActiveTaskButton();
    view.SetCloseButtonEnabled(false);
    _transactionController.HandleTransaction(transaction);
    co_await Delay(kPurchaseDelay);
    if (_viewData) _viewData->SetPurchaseTask(task);
    co_return;
  }
  const economy::IReadOnlyCurrencyInstance* instance =
      _walletWrapper.GetCurrencyInstance(task.Cost.Key);
  co_await _notEnoughCurrencyPopupController
      .Setup({.CostCurrency = instance ? &instance->Currency() : nullptr})
      .AddToFlow();
  // The view may have closed while the other popup was up, so it is checked and fetched anew
  // before taps count again.
  if (IsViewValid()) Subscribe(View<TaskPopupView>());
}

void TaskPopupController::AreaProgressPressed() {
  const LocationConfig* location = _locationsController.CurrentLocation();
  if (!location || !_tasksController.HasCompletedAllTasksInCurrentLocation()) return;
  auto& view = View<TaskPopupView>();
  // Has to come before CloseView, as HideAnimation reads the time once, when it starts.
  view.IncreaseTransitionTimer();
  // Copied while the position is still on this location, before SetLocationComplete moves it on.
  const std::vector<KeyAmountPair> rewards = location->Rewards;
  Handle<IRewardBox> box = view.GetGiftBox();
  CloseView();
  if (_viewData && _viewData->RewardPopupController) {
    // The closing handler holds its own share of the view data, so a new Setup in the meantime
    // neither frees it nor sends the signal to another opening.
    _viewData->RewardPopupController
        ->Setup({.Rewards = rewards, .RewardBox = box, .EconomyReason = "meta_completed_area"})
        .AddToFlow()
        .Then(*this, [data = _viewData] { data->OnRewardPopupClosed(); })
        .Forget();
  }
  // The rewards were taken first: from here on the position is on the next location.
  _locationsController.SetLocationComplete();
}

}  // namespace tessary::menu

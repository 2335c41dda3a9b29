/*
 * Keeps the task button in step with the tasks model and the wallet. A change in the completed
 * tasks redraws the progress bar and the area's label, while the badge follows a data handle that
 * passes on changes of the tasks and of the wallet. Setup stores the models and puts the task list
 * in before the completed count, because SetCompletedTasks ignores a count while the list is
 * empty. A change of language goes through that same method.
 */
#include "menu/renovation/tab/task_button.h"

#include <fmt/format.h>

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/ui/components/progress_bar.h"
#include "economy/wallet/i_wallet_storage.h"
#include "menu/renovation/progress/progress_texts.h"
#include "platform/engine/terms/terms.h"

namespace tessary::menu {

// Folds three sources into the one OnUpdated signal. Nothing about the change is kept: GetUnread
// works out its answer from the current state when it is asked.
ActionableTasksDataHandle::ActionableTasksDataHandle(const IReadOnlyTasksModel& tasksModel,
                                                     economy::IWalletStorage& walletStorage,
                                                     const TessaryWalletWrapper& walletWrapper)
    : _walletStorage(walletStorage), _walletWrapper(walletWrapper), _tasksModel(tasksModel) {
  tasksModel.CompletedTasksUpdated.Subscribe(*this, [this] { OnUpdated.Raise(); });
  walletStorage.AddedCurrencyAmount.Subscribe(*this, [this] { OnUpdated.Raise(); });
  walletStorage.RemovedCurrencyAmount.Subscribe(*this, [this] { OnUpdated.Raise(); });
}

void ActionableTasksDataHandle::Dispose() {
  _walletStorage.AddedCurrencyAmount.Unsubscribe(*this);
  _walletStorage.RemovedCurrencyAmount.Unsubscribe(*this);
}

// Answers as a count, 0 or 1. No current task gives 0, and so does a wallet wrapper that has no
// instance of the task's currency.
int ActionableTasksDataHandle::CanAffordTask() const {
  const TasksConfig* task = _tasksModel.GetCurrentTask();
  if (!task) return 0;
  const economy::IReadOnlyCurrencyInstance* instance =
      _walletWrapper.GetCurrencyInstance(task->Cost.Key);
  return instance && _walletWrapper.CanConsume(instance->Currency(), task->Cost.Amount) ? 1 : 0;
}

void TaskButton::Awake() {
  UIButton::Awake();
  // The area's label is made from a term, and follows the player's language.
  Terms::Current().LanguageChanged.Subscribe(*this, [this] {
    // The language can change between Awake and Setup, when there is no model to read yet.
    if (_tasksModel) SetCompletedTasks(_tasksModel->GetCompletedTasksInCurrentLocation());
  });
}

void TaskButton::Setup(const IReadOnlyTasksModel& tasksModel,
                       economy::IWalletStorage& walletStorage,
                       const LocationsController& locationsController,
                       const TessaryWalletWrapper& walletWrapper) {
  // Without this, a second Setup would leave the earlier model still calling this button.
  if (_tasksModel) _tasksModel->CompletedTasksUpdated.Unsubscribe(*this);
  _locationsController = &locationsController;
  _tasksModel = &tasksModel;
  tasksModel.CompletedTasksUpdated.Subscribe(
      *this, [this] { SetCompletedTasks(_tasksModel->GetCompletedTasksInCurrentLocation()); });
  SetTasks(tasksModel.GetTasksForCurrentLocation());
  SetCompletedTasks(tasksModel.GetCompletedTasksInCurrentLocation());
  SetUnreadHandle(
      std::make_unique<ActionableTasksDataHandle>(tasksModel, walletStorage, walletWrapper));
}

void TaskButton::SetUnreadHandle(std::unique_ptr<IUnreadDataHandle> handle) {
  // Has to come before the move, which destroys the old handle and its event with it.
  if (_actionableTasksDataHandle) _actionableTasksDataHandle->OnUpdated.Unsubscribe(*this);
  _actionableTasksDataHandle = std::move(handle);
  if (_actionableTasksDataHandle)
    _actionableTasksDataHandle->OnUpdated.Subscribe(*this, &TaskButton::UpdateBadge);
  UpdateBadge();
}

void TaskButton::UpdateToNewLocation() {
  if (!_tasksModel) return;
  // The list is a span, a view that owns nothing, so it has to be fetched again when the model
  // changes location.
  SetTasks(_tasksModel->GetTasksForCurrentLocation());
  SetCompletedTasks(_tasksModel->GetCompletedTasksInCurrentLocation());
  UpdateBadge();
}

void TaskButton::SetCompletedTasks(int count) {
  if (_tasks.empty()) return;
  // With two of five tasks done, the bar is given 2 and 5.
  if (_progressBar) ShowTaskProgress(*_progressBar, count, static_cast<int>(_tasks.size()));
  if (_areaText && _locationsController) {
    // The number is that of completed locations, not the count passed in. The pattern is known
    // only at run time, hence fmt::runtime; a translation with a malformed placeholder makes fmt
    // throw.
    _areaText->SetText(fmt::format(fmt::runtime(Terms::Current().Translate("renovation_area")),
                                   _locationsController->GetTotalCompletedLocations()));
  }
}

void TaskButton::UpdateBadge() {
  // Without a handle the badge keeps the look it had; it is not hidden.
  if (!_actionableTasksDataHandle || !_notificationBadge) return;
  const std::string unread = _actionableTasksDataHandle->GetUnread();
  if (_notificationText) _notificationText->SetText(unread);
  _notificationBadge->SetActive(!unread.empty());
}

void TaskButton::Describe(Fields& f) {
  UIButton::Describe(f);
  f("AreaText", _areaText)("ProgressBar", _progressBar);
  f("NotificationBadge", _notificationBadge)("NotificationText", _notificationText);
}

}  // namespace tessary::menu

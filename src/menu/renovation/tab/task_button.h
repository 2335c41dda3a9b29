// The home screen's button to the task list: the area's number, how far its tasks have come, and
// a badge when the next task can be paid.
#pragma once

#include "app/ui/badges/unread_data_handle.h"
#include "app/ui/common/ui_button.h"
#include "app/ui/components/progress_bar.h"
#include "menu/renovation/progress/tasks_model.h"

namespace tessary {
class TessaryWalletWrapper;
namespace economy {
class IWalletStorage;
}
}  // namespace tessary

namespace tessary::menu {

// Decides the badge: "1" while the wallet can pay the current task, else nothing.
class ActionableTasksDataHandle final : public Owner, public IUnreadDataHandle {
 public:
  ActionableTasksDataHandle(const IReadOnlyTasksModel& tasksModel,
                            economy::IWalletStorage& walletStorage,
                            const TessaryWalletWrapper& walletWrapper);

  int CanAffordTask() const;
  std::string GetUnread() const override { return CanAffordTask() >= 1 ? "1" : ""; }
  // The badge then no longer follows the wallet.
  void Dispose() override;

 private:
  economy::IWalletStorage& _walletStorage;
  const TessaryWalletWrapper& _walletWrapper;
  const IReadOnlyTasksModel& _tasksModel;
};

class TaskButton final : public UIButton {
 public:
  void Setup(const IReadOnlyTasksModel& tasksModel, economy::IWalletStorage& walletStorage,
             const LocationsController& locationsController,
             const TessaryWalletWrapper& walletWrapper);
  void UpdateToNewLocation();
  void SetCompletedTasks(int count);
  // Replaces the badge's source, and shows what the new one says.
  void SetUnreadHandle(std::unique_ptr<IUnreadDataHandle> handle);
  void UpdateBadge();
  void SetTasks(std::span<const TasksConfig> tasks) { _tasks = tasks; }

  void Describe(Fields& f) override;

 private:
  void Awake() override;

  Handle<Text> _areaText;
  Handle<ProgressBar> _progressBar;
  Handle<SceneObject> _notificationBadge;
  Handle<Text> _notificationText;
  std::span<const TasksConfig> _tasks;
  std::unique_ptr<IUnreadDataHandle> _actionableTasksDataHandle;
  const IReadOnlyTasksModel* _tasksModel = nullptr;
  const LocationsController* _locationsController = nullptr;
};

}  // namespace tessary::menu

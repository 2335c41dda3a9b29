/*
 * Reads the current location's tasks through one number in the user state, which is both the count
 * of finished tasks and the index of the next. Changes are written there before the event is
 * raised, so that listeners already read the new count.
 */
#include "menu/renovation/progress/tasks_model.h"

#include "app/shell/user_state/meta_progression_user_state.h"

namespace tessary::menu {

std::span<const TasksConfig> TasksModel::GetTasksForCurrentLocation() const {
  const LocationConfig* location = _locationsController.CurrentLocation();
  if (!location) return {};
  return location->Tasks;
}

const TasksConfig* TasksModel::GetCurrentTask() const {
  const auto tasks = GetTasksForCurrentLocation();
  // A negative number turns into a huge one here, so the single comparison below rejects both
  // ends.
  const auto index = static_cast<std::size_t>(_userState.CurrentTask());
  return index < tasks.size() ? &tasks[index] : nullptr;
}

bool TasksModel::HasCompletedAllTasksInCurrentLocation() const {
  const LocationConfig* location = _locationsController.CurrentLocation();
  // A location without tasks counts as finished, since 0 >= 0.
  return location && _userState.CurrentTask() >= std::ssize(location->Tasks);
}

int TasksModel::GetCompletedTasksInCurrentLocation() const { return _userState.CurrentTask(); }

void TasksModel::SetTaskComplete(const std::string& id, bool forceUpdate) {
  _userState.SetTaskComplete(id);
  CompletedTasksUpdated.Raise(forceUpdate);
}

void TasksModel::SetTasksCompleteInCurrentLocation(int tasksCompleted, bool forceUpdate) {
  _userState.SetTask(tasksCompleted);
  CompletedTasksUpdated.Raise(forceUpdate);
}

}  // namespace tessary::menu

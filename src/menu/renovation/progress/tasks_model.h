// The tasks of the current location, which the player buys one at a time and in order.
#pragma once

#include <span>
#include <string>

#include "menu/renovation/progress/locations_controller.h"

namespace tessary::menu {

class IReadOnlyTasksModel {
 public:
  virtual ~IReadOnlyTasksModel() = default;

  // Empty without a current location.
  virtual std::span<const TasksConfig> GetTasksForCurrentLocation() const = 0;
  // Null when none is left.
  virtual const TasksConfig* GetCurrentTask() const = 0;
  // False without a current location.
  virtual bool HasCompletedAllTasksInCurrentLocation() const = 0;
  virtual int GetCompletedTasksInCurrentLocation() const = 0;

  // True asks the views to rebuild rather than animate.
  Event<bool> CompletedTasksUpdated;
};

class TasksModel final : public IReadOnlyTasksModel {
 public:
  TasksModel(LocationsController& locationsController, MetaProgressionUserStateModel& userState)
      : _locationsController(locationsController), _userState(userState) {}

  std::span<const TasksConfig> GetTasksForCurrentLocation() const override;
  const TasksConfig* GetCurrentTask() const override;
  bool HasCompletedAllTasksInCurrentLocation() const override;
  int GetCompletedTasksInCurrentLocation() const override;

  void SetTaskComplete(const std::string& id, bool forceUpdate);
  void SetTasksCompleteInCurrentLocation(int tasksCompleted, bool forceUpdate);

 private:
  const LocationsController& _locationsController;
  MetaProgressionUserStateModel& _userState;
};

// The model's face for those who may change it.
class TasksController {
 public:
  explicit TasksController(TasksModel& model) : _model(model) {}

  void SetTaskComplete(const std::string& id, bool forceUpdate) {
    _model.SetTaskComplete(id, forceUpdate);
  }
  void SetTasksCompleteInCurrentLocation(int completeTasks, bool forceUpdate) {
    _model.SetTasksCompleteInCurrentLocation(completeTasks, forceUpdate);
  }

  std::span<const TasksConfig> GetTasksForCurrentLocation() const {
    return _model.GetTasksForCurrentLocation();
  }
  const TasksConfig* GetCurrentTask() const { return _model.GetCurrentTask(); }
  bool HasCompletedAllTasksInCurrentLocation() const {
    return _model.HasCompletedAllTasksInCurrentLocation();
  }
  int GetCompletedTasksInCurrentLocation() const {
    return _model.GetCompletedTasksInCurrentLocation();
  }

 private:
  TasksModel& _model;
};

}  // namespace tessary::menu

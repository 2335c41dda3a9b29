/*
 * Lets the debug console move the player around the renovation map and complete tasks, next to the
 * shared progression and reset options. Typing a destination, location or task changes only a
 * pending selection in the adapter; the "Set Progress" and "Set Task" buttons then commit it to
 * the models. The pending destination and location start from the saved ones once the console is
 * up. Option ids gather in one vector so that the destructor can remove them.
 */
#include "menu/debug/progression_debugger_initialization_adapter.h"

#include <algorithm>

#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/ui/debug_console/debug_console.h"
#include "menu/renovation/progress/destinations_controller.h"
#include "menu/renovation/progress/tasks_model.h"

namespace tessary::menu {
namespace {

constexpr std::string_view kMeta = "Meta Progression";

}  // namespace

// The callbacks capture this, so no option may stay in the console once the adapter is destroyed.
ProgressionDebuggerInitializationAdapter::~ProgressionDebuggerInitializationAdapter() {
  for (const int option : _optionDefinitions) _console.RemoveOption(option);
}

Task<> ProgressionDebuggerInitializationAdapter::Initialize() {
  TryEnableOptions().Forget();
  co_return;
}

Task<> ProgressionDebuggerInitializationAdapter::TryEnableOptions() {
  if (!co_await _console.WaitUntilStarted()) co_return;
  // Seeding both values lets "Set Progress" keep the saved location or destination when only the
  // other was edited, within the limits of the clamping.
  _curDest = _metaProgressionUserStateModel.CurrentDestination();
  _curLoc = _metaProgressionUserStateModel.CurrentLocation();
  const std::string meta(kMeta);

  // The getter shows the saved destination, not the pending one, so a typed value shows up here
  // only after it is committed.
  Add(_console.AddNumber(
      "Destination", meta, 0,
      [this] { return _metaProgressionUserStateModel.CurrentDestination(); },
      [this](int value) { SetDestinationValue(value); }));
  Add(_console.AddNumber(
      "Location", meta, 0, [this] { return _metaProgressionUserStateModel.CurrentLocation(); },
      [this](int value) { SetLocationValue(value); }));
  Add(_console.AddButton("Set Progress", meta, 0, [this] { SetMapProgress(); }));
  // Only the lower bound is applied here; the upper one depends on the location's tasks and is
  // applied when the button is pressed.
  Add(_console.AddNumber(
      "Task", meta, 0, [this] { return _metaProgressionUserStateModel.CurrentTask(); },
      [this](int value) { _curTask = std::max(value, 0); }));
  Add(_console.AddButton("Set Task", meta, 0, [this] { SetTask(); }));
  Add(_console.AddButton("Reset Tasks", meta, 0,
                         [this] { _metaProgressionUserStateModel.ResetTasks(); }));
  // SetRandomLevelIndex is not given, so it stays empty and that button is not added.
  AddProgressionAndUserDataOptions(
      _console, _coreMetaProgressionUserStateModel, _remoteLevelDownloadController,
      {.ResetUserData = [this] { ResetUserData(); }, .ResetFaceBook = [this] { ResetFaceBook(); }},
      _optionDefinitions);
}

int ProgressionDebuggerInitializationAdapter::LocationsIn(int destination) const {
  const auto* config = _destinationsController.GetDestinationAtIndex(destination);
  return config ? static_cast<int>(config->Locations.size()) : 0;
}

// With 3 destinations, an input of 7 becomes 2 and -1 becomes 0.
void ProgressionDebuggerInitializationAdapter::SetDestinationValue(int destination) {
  const int destinations = static_cast<int>(_destinationsController.GetAllDestinations().size());
  // With no destinations the upper bound would be -1, below the lower one, which std::clamp does
  // not allow.
  if (destinations == 0) return;
  _curDest = std::clamp(destination, 0, destinations - 1);
  // The old location may not exist in the new destination: location 4 becomes 2 where there are 3
  // locations. A destination without locations gives 0, thanks to the inner max.
  _curLoc = std::clamp(_curLoc, 0, std::max(LocationsIn(_curDest) - 1, 0));
}

void ProgressionDebuggerInitializationAdapter::SetLocationValue(int location) {
  // Checked against the pending destination, so the destination should be typed first. Without
  // locations the input is ignored.
  if (const int locations = LocationsIn(_curDest); locations > 0)
    _curLoc = std::clamp(location, 0, locations - 1);
}

void ProgressionDebuggerInitializationAdapter::SetMapProgress() {
  // Both values go in one call, so the model is not given a new destination paired with the old
  // location.
  _metaProgressionUserStateModel.SetProgress(_curDest, _curLoc);
}

void ProgressionDebuggerInitializationAdapter::SetTask() {
  const int tasks = static_cast<int>(_tasksController.GetTasksForCurrentLocation().size());
  // A count, not an index, so the number of tasks is itself allowed: with 5 tasks, 9 becomes 5.
  _curTask = std::min(_curTask, tasks);
  _tasksController.SetTasksCompleteInCurrentLocation(_curTask, true);
}

void ProgressionDebuggerInitializationAdapter::ResetFaceBook() {
  menu::ResetFaceBook(_metaProgressionUserStateModel);
}

PlayerDataToReset ProgressionDebuggerInitializationAdapter::DataToReset() {
  // Filled by position, in the field order of PlayerDataToReset. The struct holds references, so
  // the bundle copies no model.
  return {_happeningsModel,
          _walletWrapper,
          _transactionController,
          _coreMetaProgressionUserStateModel,
          _metaProgressionUserStateModel,
          _applicationUserStateModel,
          _popupSchedulerUserStateModel,
          _shareTheGameUserStateModel,
          _userStateMethods,
          _asyncGameModelPersistenceController};
}

void ProgressionDebuggerInitializationAdapter::ResetUserData() {
  menu::ResetUserData(DataToReset());
}

}  // namespace tessary::menu

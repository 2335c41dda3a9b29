// The renovation menu's options in the debug console: the map's destination, location and tasks,
// the level progression, the level cache, and a reset of the player's data. They go with the
// menu's scene.
#pragma once

#include <vector>

#include "foundation/scopes/initialization_adapter.h"
#include "menu/debug/main_menu_debug_options.h"

namespace tessary::menu {

class DestinationsController;
class TasksModel;

// Keeps a pending map position and task between console inputs, and borrows the services that the
// buttons act on. Those services must outlive it, since it holds them by reference.
class ProgressionDebuggerInitializationAdapter final : public InitializationAdapter {
 public:
  // Binds the references and leaves the pending values at zero; reading the saved position waits
  // for TryEnableOptions.
  ProgressionDebuggerInitializationAdapter(
      DebugConsole& console, MetaProgressionUserStateModel& metaProgressionUserStateModel,
      CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
      ApplicationUserStateModel& applicationUserStateModel,
      PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
      ShareTheGameUserStateModel& shareTheGameUserStateModel, TessaryWalletWrapper& walletWrapper,
      vantor::IUserStateModule& userStateMethods, HappeningsModel& happeningsModel,
      ITransactionController& transactionController, TasksModel& tasksController,
      DestinationsController& destinationsController,
      RemoteLevelDownloadController& remoteLevelDownloadController,
      AsyncGameModelPersistenceController& asyncGameModelPersistenceController)
      : _console(console),
        _metaProgressionUserStateModel(metaProgressionUserStateModel),
        _coreMetaProgressionUserStateModel(coreMetaProgressionUserStateModel),
        _applicationUserStateModel(applicationUserStateModel),
        _popupSchedulerUserStateModel(popupSchedulerUserStateModel),
        _shareTheGameUserStateModel(shareTheGameUserStateModel),
        _walletWrapper(walletWrapper),
        _userStateMethods(userStateMethods),
        _happeningsModel(happeningsModel),
        _transactionController(transactionController),
        _tasksController(tasksController),
        _destinationsController(destinationsController),
        _remoteLevelDownloadController(remoteLevelDownloadController),
        _asyncGameModelPersistenceController(asyncGameModelPersistenceController) {}
  ~ProgressionDebuggerInitializationAdapter() override;

  // Returns before the options exist, as the wait for the console goes on in a separate coroutine.
  Task<> Initialize() override;

  // Clamps to the known destinations and then pulls the pending location into the new
  // destination's range. Does nothing when there are no destinations.
  void SetDestinationValue(int destination);
  // Clamps to the locations of the pending destination, not of the saved one.
  void SetLocationValue(int location);
  // Commits the pending destination and location together.
  void SetMapProgress();
  // Applies to the tasks controller's current location. The pending destination and location are
  // not passed to it, so commit them first when the tasks of another location are meant.
  void SetTask();
  void ResetUserData();
  void ResetFaceBook();

 private:
  Task<> TryEnableOptions();
  // Each id from a direct console call passes through here; the shared options append to the same
  // vector themselves.
  void Add(int option) { _optionDefinitions.push_back(option); }
  // Gives 0 for an index without a config, so callers handle an unknown destination and an empty
  // one alike.
  int LocationsIn(int destination) const;
  // Bundles references to the members for the shared reset, so the result must not outlive the
  // services.
  PlayerDataToReset DataToReset();

  DebugConsole& _console;
  MetaProgressionUserStateModel& _metaProgressionUserStateModel;
  CoreMetaProgressionUserStateModel& _coreMetaProgressionUserStateModel;
  ApplicationUserStateModel& _applicationUserStateModel;
  PopupSchedulerUserStateModel& _popupSchedulerUserStateModel;
  ShareTheGameUserStateModel& _shareTheGameUserStateModel;
  std::vector<int> _optionDefinitions;
  // The pending destination and location are zero-based indices. The setters keep the location
  // within the destination's range, so change them through the setters.
  int _curDest = 0;
  int _curLoc = 0;
  TessaryWalletWrapper& _walletWrapper;
  vantor::IUserStateModule& _userStateMethods;
  HappeningsModel& _happeningsModel;
  ITransactionController& _transactionController;
  // The pending task count, never negative; SetTask also lowers it to the number of tasks and
  // stores the result back.
  int _curTask = 0;
  TasksModel& _tasksController;
  DestinationsController& _destinationsController;
  RemoteLevelDownloadController& _remoteLevelDownloadController;
  AsyncGameModelPersistenceController& _asyncGameModelPersistenceController;
};

}  // namespace tessary::menu

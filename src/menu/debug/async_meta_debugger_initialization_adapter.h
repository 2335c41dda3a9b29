// The games' menu's options in the debug console: the level progression, the level cache, a reset
// of the player's data, a challenge from a random bot and the removal of every game. They go with
// the menu's scene.
#pragma once

#include <vector>

#include "foundation/scopes/initialization_adapter.h"
#include "menu/debug/main_menu_debug_options.h"

namespace tessary {
class AsyncGamesModel;
class RemoteLevelDataApplicationSetting;
}  // namespace tessary

namespace tessary::menu {

// Holds the services by reference and owns none of them, so they must outlive it. Apart from those
// references its only state is the list of option ids.
class AsyncMetaDebuggerInitializationAdapter final : public InitializationAdapter {
 public:
  // Groups the two buttons for the games; the shared options go under the group names of
  // main_menu_debug_options.cpp.
  static constexpr std::string_view kCategory = "Async Games";

  // Only binds references. The console is not touched until Initialize runs, so building the
  // adapter adds no options.
  AsyncMetaDebuggerInitializationAdapter(
      DebugConsole& console, AsyncGamesModel& asyncGamesModel,
      CoreMetaProgressionUserStateModel& coreMetaProgressionUserStateModel,
      RemoteLevelDownloadController& remoteLevelDownloadController,
      MetaProgressionUserStateModel& metaProgressionUserStateModel,
      ApplicationUserStateModel& applicationUserStateModel, HappeningsModel& happeningsModel,
      PopupSchedulerUserStateModel& popupSchedulerUserStateModel,
      ShareTheGameUserStateModel& shareTheGameUserStateModel, TessaryWalletWrapper& walletWrapper,
      ITransactionController& transactionController, vantor::IUserStateModule& userStateMethods,
      AsyncGameModelPersistenceController& asyncGameModelPersistenceController,
      const RemoteLevelDataApplicationSetting& remoteLevelDataApplicationSetting)
      : _console(console),
        _asyncGamesModel(asyncGamesModel),
        _coreMetaProgressionUserStateModel(coreMetaProgressionUserStateModel),
        _remoteLevelDownloadController(remoteLevelDownloadController),
        _metaProgressionUserStateModel(metaProgressionUserStateModel),
        _applicationUserStateModel(applicationUserStateModel),
        _happeningsModel(happeningsModel),
        _popupSchedulerUserStateModel(popupSchedulerUserStateModel),
        _shareTheGameUserStateModel(shareTheGameUserStateModel),
        _walletWrapper(walletWrapper),
        _transactionController(transactionController),
        _userStateMethods(userStateMethods),
        _asyncGameModelPersistenceController(asyncGameModelPersistenceController),
        _remoteLevelDataApplicationSetting(remoteLevelDataApplicationSetting) {}
  ~AsyncMetaDebuggerInitializationAdapter() override;

  // Completes at once, without waiting for the console, so a console that starts late or not at
  // all does not hold up whoever awaits it.
  Task<> Initialize() override;
  // Sets the progression from the en_US level sequence, then asks for a refresh of the level
  // cache.
  void SetRandomProgression();
  // Ends with the application quitting, so nothing after it should count on a lasting session.
  void ResetUserData();
  void ResetFaceBook();
  // Passes no value for the invitation's optional argument, which leaves the choice to the model.
  void AddChallenge();
  void RemoveAllGames();

 private:
  // Should run once per adapter: a second run would add every option again, under new entries in
  // the id list.
  Task<> TryEnableOptions();

  DebugConsole& _console;
  AsyncGamesModel& _asyncGamesModel;
  // Ids handed out by the console, both for the shared options and for the adapter's own. An
  // option whose id is missing here would stay in the console after the adapter is destroyed.
  std::vector<int> _optionDefinitions;
  CoreMetaProgressionUserStateModel& _coreMetaProgressionUserStateModel;
  RemoteLevelDownloadController& _remoteLevelDownloadController;
  MetaProgressionUserStateModel& _metaProgressionUserStateModel;
  ApplicationUserStateModel& _applicationUserStateModel;
  HappeningsModel& _happeningsModel;
  PopupSchedulerUserStateModel& _popupSchedulerUserStateModel;
  ShareTheGameUserStateModel& _shareTheGameUserStateModel;
  TessaryWalletWrapper& _walletWrapper;
  ITransactionController& _transactionController;
  vantor::IUserStateModule& _userStateMethods;
  AsyncGameModelPersistenceController& _asyncGameModelPersistenceController;
  // Const because the adapter only reads the level data from it.
  const RemoteLevelDataApplicationSetting& _remoteLevelDataApplicationSetting;
};

}  // namespace tessary::menu

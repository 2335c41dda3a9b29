/*
 * Adds buttons and number fields to the debug console that act on the player's progression and the
 * asynchronous games. Initialize starts a detached coroutine, which waits for the console,
 * registers the shared options through AddProgressionAndUserDataOptions and then adds two of its
 * own. The id of every option lands in one vector, which the destructor walks to take them out
 * again. Pressing a button calls back into a method here, which passes the work to a model or to
 * the shared reset functions.
 */
#include "menu/debug/async_meta_debugger_initialization_adapter.h"

#include "app/game/levels/remote_level_download_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "app/shell/settings/level_data_settings.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/ui/debug_console/debug_console.h"

namespace tessary::menu {
namespace {

// The language whose level sequence the random progression draws from.
constexpr std::string_view kRandomProgressionLanguage = "en_US";

}  // namespace

// The options' callbacks capture this, so they must leave the console before the adapter is gone.
AsyncMetaDebuggerInitializationAdapter::~AsyncMetaDebuggerInitializationAdapter() {
  for (const int option : _optionDefinitions) _console.RemoveOption(option);
}

Task<> AsyncMetaDebuggerInitializationAdapter::Initialize() {
  TryEnableOptions().Forget();
  co_return;
}

Task<> AsyncMetaDebuggerInitializationAdapter::TryEnableOptions() {
  // A false result ends the coroutine with no option added, and the destructor then has nothing to
  // remove.
  if (!co_await _console.WaitUntilStarted()) co_return;
  AddProgressionAndUserDataOptions(_console, _coreMetaProgressionUserStateModel,
                                   _remoteLevelDownloadController,
                                   {.SetRandomLevelIndex = [this] { SetRandomProgression(); },
                                    .ResetUserData = [this] { ResetUserData(); },
                                    .ResetFaceBook = [this] { ResetFaceBook(); }},
                                   _optionDefinitions);
  const std::string group(kCategory);
  _optionDefinitions.push_back(
      _console.AddButton("Add a challenge", group, 0, [this] { AddChallenge(); }));
  _optionDefinitions.push_back(
      _console.AddButton("Remove all games", group, 0, [this] { RemoveAllGames(); }));
}

void AsyncMetaDebuggerInitializationAdapter::SetRandomProgression() {
  const auto levelData =
      _remoteLevelDataApplicationSetting.GetRemoteLevelData(kRandomProgressionLanguage);
  // Without level data for the language the model gets an empty sequence list, not a null.
  _coreMetaProgressionUserStateModel.SetRandomProgressionForDefaultBuckets(
      levelData ? levelData->SequenceByBucket : std::vector<BoardBucketMetaData>{});
  // Not awaited: the button's callback returns while the refresh is still under way.
  _remoteLevelDownloadController.ForceCacheRefresh().Forget();
}

void AsyncMetaDebuggerInitializationAdapter::ResetUserData() {
  // The menu:: prefix is needed, as the plain name would find this member, which takes no
  // arguments. The braces fill PlayerDataToReset by position, so they must follow its field order.
  menu::ResetUserData(
      {_happeningsModel, _walletWrapper, _transactionController, _coreMetaProgressionUserStateModel,
       _metaProgressionUserStateModel, _applicationUserStateModel, _popupSchedulerUserStateModel,
       _shareTheGameUserStateModel, _userStateMethods, _asyncGameModelPersistenceController});
}

void AsyncMetaDebuggerInitializationAdapter::ResetFaceBook() {
  menu::ResetFaceBook(_metaProgressionUserStateModel);
}

void AsyncMetaDebuggerInitializationAdapter::AddChallenge() {
  _asyncGamesModel.CreateInvitation(std::nullopt);
}

void AsyncMetaDebuggerInitializationAdapter::RemoveAllGames() {
  _asyncGamesModel.RemoveGames(_asyncGamesModel.GetAllGames());
}

}  // namespace tessary::menu

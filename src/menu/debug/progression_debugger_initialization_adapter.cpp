#include "menu/debug/progression_debugger_initialization_adapter.h"

#include <algorithm>
#include <utility>

#include "app/game/levels/remote_level_download_controller.h"
#include "app/meta/async_games/async_game_persistence.h"
#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/transactions/currency_transactions.h"
#include "app/shell/transactions/transaction_controller.h"
#include "app/shell/user_state/application_user_state.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/shell/user_state/share_the_game_user_state.h"
#include "app/ui/debug_console/debug_console.h"
#include "backend/services/user_state/user_state_methods.h"
#include "features/live_events/happenings/happenings_model.h"
#include "menu/renovation/progress/destinations_controller.h"
#include "menu/renovation/progress/tasks_model.h"
#include "platform/core/async/waits.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/world.h"

namespace tessary::menu {
namespace {

constexpr std::string_view kMeta = "Meta Progression";
constexpr std::string_view kCore = "Core Progression";
constexpr std::string_view kUserData = "User Data";
// The economy reason of the reset's currencies.
constexpr std::string_view kSetCurrencies = "debug_console_set_currencies";

// What a reset player starts with, in this order.
constexpr std::pair<std::string_view, std::int64_t> kStarterCurrencies[] = {
    {"Gem", 1000},      {"Coin", 0},     {"FreeTicket", 5},
    {"Hint", 3},        {"Swap", 3},     {"MultiplyMultipliers", 3},
    {"BoostStreak", 3}, {"WildTile", 3}, {"InviteToken", 0}};

// New default data, at the version that the model holds, so that the server takes it.
template <class Data, class Model>
void Reset(Model& model) {
  Data fresh;
  fresh.Version = model.GetLocalVersion();
  model.Set(std::move(fresh));
}

}  // namespace

ProgressionDebuggerInitializationAdapter::~ProgressionDebuggerInitializationAdapter() {
  for (const int option : _optionDefinitions) _console.RemoveOption(option);
}

Task<> ProgressionDebuggerInitializationAdapter::Initialize() {
  TryEnableOptions().Forget();
  co_return;
}

Task<> ProgressionDebuggerInitializationAdapter::TryEnableOptions() {
  if (!co_await _console.WaitUntilStarted()) co_return;
  _curDest = _metaProgressionUserStateModel.CurrentDestination();
  _curLoc = _metaProgressionUserStateModel.CurrentLocation();
  const std::string meta(kMeta), core(kCore), user(kUserData);
  auto& progression = _coreMetaProgressionUserStateModel;

  Add(_console.AddNumber(
      "Destination", meta, 0,
      [this] { return _metaProgressionUserStateModel.CurrentDestination(); },
      [this](int value) { SetDestinationValue(value); }));
  Add(_console.AddNumber(
      "Location", meta, 0, [this] { return _metaProgressionUserStateModel.CurrentLocation(); },
      [this](int value) { SetLocationValue(value); }));
  Add(_console.AddButton("Set Progress", meta, 0, [this] { SetMapProgress(); }));
  Add(_console.AddNumber(
      "Task", meta, 0, [this] { return _metaProgressionUserStateModel.CurrentTask(); },
      [this](int value) { _curTask = std::max(value, 0); }));
  Add(_console.AddButton("Set Task", meta, 0, [this] { SetTask(); }));
  Add(_console.AddButton("Reset Tasks", meta, 0,
                         [this] { _metaProgressionUserStateModel.ResetTasks(); }));
  Add(_console.AddNumber(
      "Set Global Level Index", core, 0, [&progression] { return progression.LevelIndex(); },
      [&progression](int value) { progression.SetLevelIndex(std::max(value, 0)); }));
  Add(_console.AddNumber(
      "Set Default Track Progression", core, 0,
      [&progression] { return progression.ProgressionTracks().GetDefaultTrackProgression(); },
      [&progression](int value) { progression.SetDefaultTrackProgression(std::max(value, 0)); }));
  Add(_console.AddNumber(
      "Set Won Levels", core, 0, [&progression] { return progression.WonLevels(); },
      [&progression](int value) { progression.SetWonLevels(std::max(value, 0)); }));
  Add(_console.AddButton("Reset Level Cache", core, 0,
                         [this] { _remoteLevelDownloadController.ForceCacheRefresh().Forget(); }));
  Add(_console.AddButton("Reset UserData and Quit", user, 0, [this] { ResetUserData(); }));
  Add(_console.AddButton("Reset Facebook", user, 0, [this] { ResetFaceBook(); }));
}

int ProgressionDebuggerInitializationAdapter::LocationsIn(int destination) const {
  const auto* config = _destinationsController.GetDestinationAtIndex(destination);
  return config ? static_cast<int>(config->Locations.size()) : 0;
}

void ProgressionDebuggerInitializationAdapter::SetDestinationValue(int destination) {
  const int destinations = static_cast<int>(_destinationsController.GetAllDestinations().size());
  if (destinations == 0) return;
  _curDest = std::clamp(destination, 0, destinations - 1);
  _curLoc = std::clamp(_curLoc, 0, std::max(LocationsIn(_curDest) - 1, 0));
}

void ProgressionDebuggerInitializationAdapter::SetLocationValue(int location) {
  if (const int locations = LocationsIn(_curDest); locations > 0)
    _curLoc = std::clamp(location, 0, locations - 1);
}

void ProgressionDebuggerInitializationAdapter::SetMapProgress() {
  _metaProgressionUserStateModel.SetProgress(_curDest, _curLoc);
}

void ProgressionDebuggerInitializationAdapter::SetTask() {
  const int tasks = static_cast<int>(_tasksController.GetTasksForCurrentLocation().size());
  _curTask = std::min(_curTask, tasks);
  _tasksController.SetTasksCompleteInCurrentLocation(_curTask, true);
}

void ProgressionDebuggerInitializationAdapter::ResetFaceBook() {
  _metaProgressionUserStateModel.SetHaveLikedOnFacebook(false);
  _metaProgressionUserStateModel.SetHaveReceivedFacebookReward(false);
}

void ProgressionDebuggerInitializationAdapter::SetStarterCurrencies() {
  TransactionResourceKeys::Pairs spend, receive;
  for (const auto& [currency, target] : kStarterCurrencies) {
    const auto* held = _walletWrapper.GetCurrencyInstance(currency);
    const std::int64_t amount = held ? held->Amount() : 0;
    if (amount > target) spend.push_back({std::string(currency), amount - target});
    if (amount < target) receive.push_back({std::string(currency), target - amount});
  }
  _transactionController.HandleTransaction(TransactionResourceKeys::Create(
      {std::string(kSetCurrencies)}, std::move(spend), std::move(receive)));
}

void ProgressionDebuggerInitializationAdapter::ResetUserData() {
  // The live events first, so that none of them acts on the data being replaced.
  _happeningsModel.ResetHappenings();
  SetStarterCurrencies();
  Reset<CoreMetaProgressionUserStateData>(_coreMetaProgressionUserStateModel);
  Reset<MetaProgressionUserStateData>(_metaProgressionUserStateModel);
  Reset<ApplicationUserStateData>(_applicationUserStateModel);
  Reset<PopupSchedulerUserStateData>(_popupSchedulerUserStateModel);
  Reset<ShareTheGameUserStateData>(_shareTheGameUserStateModel);
  _userStateMethods
      .RequestWritePlayerUserStatesBatched(
          {&_coreMetaProgressionUserStateModel, &_metaProgressionUserStateModel,
           &_applicationUserStateModel, &_popupSchedulerUserStateModel,
           &_shareTheGameUserStateModel})
      .Forget();
  _asyncGameModelPersistenceController.ResetStorage();
  Tween::KillEverything();
  QuitApplication().Forget();
}

Task<> ProgressionDebuggerInitializationAdapter::QuitApplication() {
  co_await Delay(kQuitAfter);
  World::Current().RequestQuit();
}

}  // namespace tessary::menu

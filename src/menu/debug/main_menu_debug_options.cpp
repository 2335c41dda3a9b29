/*
 * Builds the debug options that the main menus share and carries out the resets behind them.
 * AddProgressionAndUserDataOptions wires number fields straight to the progression model and takes
 * the reset buttons' actions from the caller, returning the option ids through the caller's
 * vector. ResetUserData works through a PlayerDataToReset bundle in a fixed order: live events,
 * currencies, documents, their upload, stored games, tweens and finally the quit. The wallet is
 * changed by a transaction of differences, while the documents are replaced whole.
 */
#include "menu/debug/main_menu_debug_options.h"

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
#include "platform/core/async/waits.h"
#include "platform/core/time/seconds.h"
#include "platform/engine/animation/tween.h"
#include "platform/engine/scene/world.h"

namespace tessary::menu {
namespace {

// These two names are the console groups under which the shared options appear.
constexpr std::string_view kCore = "Core Progression";
constexpr std::string_view kUserData = "User Data";
// The economy reason of the reset's currencies.
constexpr std::string_view kSetCurrencies = "debug_console_set_currencies";
// After the reset of the player's data.
constexpr Seconds kQuitAfter = 1s;

// What a reset player starts with, in this order.
constexpr std::pair<std::string_view, std::int64_t> kStarterCurrencies[] = {
    {"Gem", 1000},      {"Coin", 0},     {"FreeTicket", 5},
    {"Hint", 3},        {"Swap", 3},     {"MultiplyMultipliers", 3},
    {"BoostStreak", 3}, {"WildTile", 3}, {"InviteToken", 0}};

// New default data, at the version that the model holds, so that the server takes it.
template <class Data, class Model>
void Reset(Model& model) {
  // Data has to be named at the call, since only Model can be deduced. If the model holds version
  // 7, the fresh document also carries 7 and everything else is at its default.
  Data fresh;
  fresh.Version = model.GetLocalVersion();
  model.Set(std::move(fresh));
}

// A coroutine, so the caller goes on at once and the application keeps running until the delay is
// over.
Task<> QuitApplication() {
  co_await Delay(kQuitAfter);
  World::Current().RequestQuit();
}

}  // namespace

// The callbacks keep references to progression and levelDownloads, so the caller must remove the
// options in the vector before either of them is destroyed.
void AddProgressionAndUserDataOptions(DebugConsole& console,
                                      CoreMetaProgressionUserStateModel& progression,
                                      RemoteLevelDownloadController& levelDownloads,
                                      MainMenuDebugActions actions, std::vector<int>& options) {
  const std::string core(kCore), user(kUserData);
  // The getter reads the model whenever the console asks, so it shows changes made elsewhere too.
  // The setter raises negative input to zero, so -5 becomes 0, and sets no upper limit here.
  options.push_back(console.AddNumber(
      "Set Global Level Index", core, 0, [&progression] { return progression.LevelIndex(); },
      [&progression](int value) { progression.SetLevelIndex(std::max(value, 0)); }));
  options.push_back(console.AddNumber(
      "Set Default Track Progression", core, 0,
      [&progression] { return progression.ProgressionTracks().GetDefaultTrackProgression(); },
      [&progression](int value) { progression.SetDefaultTrackProgression(std::max(value, 0)); }));
  // An empty function means that the menu has no such action, and the button is left out instead
  // of being added with nothing to call.
  if (actions.SetRandomLevelIndex) {
    options.push_back(console.AddButton("Set Random Level Index", core, 0,
                                        std::move(actions.SetRandomLevelIndex)));
  }
  options.push_back(console.AddNumber(
      "Set Won Levels", core, 0, [&progression] { return progression.WonLevels(); },
      [&progression](int value) { progression.SetWonLevels(std::max(value, 0)); }));
  options.push_back(console.AddButton("Reset Level Cache", core, 0, [&levelDownloads] {
    levelDownloads.ForceCacheRefresh().Forget();
  }));
  // Unlike the random level action, the two reset actions are not tested for being empty, so a
  // caller must supply both.
  options.push_back(
      console.AddButton("Reset UserData and Quit", user, 0, std::move(actions.ResetUserData)));
  options.push_back(console.AddButton("Reset Facebook", user, 0, std::move(actions.ResetFaceBook)));
}

// Compares each starter currency with the wallet and sorts the differences into a spend list and a
// receive list. Currencies missing from the starter table are left as they are.
void SetStarterCurrencies(TessaryWalletWrapper& wallet, ITransactionController& transactions) {
  TransactionResourceKeys::Pairs spend, receive;
  for (const auto& [currency, target] : kStarterCurrencies) {
    // A currency that the wallet has no instance of counts as zero, so the full target is granted.
    const auto* held = wallet.GetCurrencyInstance(currency);
    const std::int64_t amount = held ? held->Amount() : 0;
    // With 1200 Gem against a target of 1000, 200 is spent; with 1 Hint against 3, 2 are received.
    // An amount already on target enters neither list, so no zero entries are sent.
    if (amount > target) spend.push_back({std::string(currency), amount - target});
    if (amount < target) receive.push_back({std::string(currency), target - amount});
  }
  // Sent even when both lists are empty, as happens when the wallet already matches the table.
  transactions.HandleTransaction(TransactionResourceKeys::Create(
      {std::string(kSetCurrencies)}, std::move(spend), std::move(receive)));
}

void ResetUserData(const PlayerDataToReset& reset) {
  // The live events first, so that none of them acts on the data being replaced.
  reset.Happenings.ResetHappenings();
  // Works on the difference from the present balance, so it can run on any wallet, and a repeat on
  // an unchanged target adds nothing.
  SetStarterCurrencies(reset.Wallet, reset.Transactions);
  Reset<CoreMetaProgressionUserStateData>(reset.CoreMetaProgression);
  Reset<MetaProgressionUserStateData>(reset.MetaProgression);
  Reset<ApplicationUserStateData>(reset.Application);
  Reset<PopupSchedulerUserStateData>(reset.PopupScheduler);
  Reset<ShareTheGameUserStateData>(reset.ShareTheGame);
  // Must follow the five resets above, so that the models listed here already hold the fresh
  // documents. A document added to the reset needs an entry in this list as well, or it would
  // change only locally. The write is not awaited.
  reset.UserStates
      .RequestWritePlayerUserStatesBatched({&reset.CoreMetaProgression, &reset.MetaProgression,
                                            &reset.Application, &reset.PopupScheduler,
                                            &reset.ShareTheGame})
      .Forget();
  reset.AsyncGames.ResetStorage();
  Tween::KillEverything();
  // Started last and not awaited, so this function returns to the console while the application
  // still has its final second to run.
  QuitApplication().Forget();
}

// Changes the model only; no write to the server is requested here, and the application is not
// quit.
void ResetFaceBook(MetaProgressionUserStateModel& metaProgression) {
  metaProgression.SetHaveLikedOnFacebook(false);
  metaProgression.SetHaveReceivedFacebookReward(false);
}

}  // namespace tessary::menu

// What both main menus give the debug console: the level progression, the level cache, and a reset
// of the player's data.
#pragma once

#include <functional>
#include <vector>

namespace tessary {
class ApplicationUserStateModel;
class AsyncGameModelPersistenceController;
class CoreMetaProgressionUserStateModel;
class DebugConsole;
class HappeningsModel;
class ITransactionController;
class MetaProgressionUserStateModel;
class PopupSchedulerUserStateModel;
class RemoteLevelDownloadController;
class ShareTheGameUserStateModel;
class TessaryWalletWrapper;
namespace vantor {
class IUserStateModule;
}
}  // namespace tessary

namespace tessary::menu {

// Everything that a reset of the player's data replaces or empties.
struct PlayerDataToReset {
  HappeningsModel& Happenings;
  TessaryWalletWrapper& Wallet;
  ITransactionController& Transactions;
  CoreMetaProgressionUserStateModel& CoreMetaProgression;
  MetaProgressionUserStateModel& MetaProgression;
  ApplicationUserStateModel& Application;
  PopupSchedulerUserStateModel& PopupScheduler;
  ShareTheGameUserStateModel& ShareTheGame;
  vantor::IUserStateModule& UserStates;
  AsyncGameModelPersistenceController& AsyncGames;
};

// The adapter's own handlers of the shared options.
struct MainMenuDebugActions {
  // Only the games' menu has one; it follows "Set Default Track Progression".
  std::function<void()> SetRandomLevelIndex;
  std::function<void()> ResetUserData;
  std::function<void()> ResetFaceBook;
};

// Adds the "Core Progression" and "User Data" options, in the console's order, to `options`.
void AddProgressionAndUserDataOptions(DebugConsole& console,
                                      CoreMetaProgressionUserStateModel& progression,
                                      RemoteLevelDownloadController& levelDownloads,
                                      MainMenuDebugActions actions, std::vector<int>& options);

// Brings every currency to what a new player holds, through one transaction.
void SetStarterCurrencies(TessaryWalletWrapper& wallet, ITransactionController& transactions);

// Empties the live events, gives the starter currencies, replaces the player's documents with new
// ones (and sends them), deletes the games against bots, stops the tweens, and quits a second
// later.
void ResetUserData(const PlayerDataToReset& reset);

// Clears both flags of the like-us reward.
void ResetFaceBook(MetaProgressionUserStateModel& metaProgression);

}  // namespace tessary::menu

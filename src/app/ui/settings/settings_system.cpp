/*
 * Stores what the player switches on the settings screen and answers what its model asks. Values
 * are read from the user state, the backend and the async games model on each call, so none is
 * cached here. A switch goes round in a loop: the click stores the value and raises
 * OnSettingsUpdated, and the settings service then reads everything back into its model.
 */
#include "app/ui/settings/settings_system.h"

#include "app/meta/async_games/async_games_model.h"
#include "app/shell/transactions/transaction_model.h"
#include "app/shell/user_state/application_user_state.h"
#include "backend/services/user/i_user_methods.h"
#include "framework/quenby/player_centre/kol_center_service.h"
#include "platform/engine/input/clipboard.h"

namespace tessary {

SettingsSystem::SettingsSystem(vantor::IUserMethods& userMethods,
                               quenby::IKolCenterSystem* playerCentre,
                               const vantor::VantorConfig& config,
                               ApplicationUserStateModel& userState, AsyncGamesModel& asyncGames,
                               IReadWriteTransactionModel& transactions)
    : _userMethods(userMethods),
      _playerCentre(playerCentre),
      _config(config),
      _userState(userState),
      _asyncGames(asyncGames) {
  // A completed purchase counts as a settings update too, so the model is read again after it. The
  // transactions serve only this subscription and are not kept.
  transactions.OnIapPurchaseCompleted.Subscribe(*this, [this] { OnSettingsUpdated.Raise(); });
}

bool SettingsSystem::GetSfxEnabled() const { return _userState.SfxEnabled(); }
bool SettingsSystem::GetMusicEnabled() const { return _userState.MusicEnabled(); }
bool SettingsSystem::GetHapticFeedbackEnabled() const { return _userState.HapticFeedbackEnabled(); }
bool SettingsSystem::GetAutoRematchEnabled() const { return _userState.AutoRematchEnabled(); }

std::int64_t SettingsSystem::GetUserId() const { return _userMethods.GetUserId(); }
// The settings widget looks this name up to translate it, so renaming an enumerator such as
// "Staging" would break that match.
std::string SettingsSystem::GetServerEnvironment() const { return EnumName(_config.Environment); }
bool SettingsSystem::IsAsyncGame() const { return _asyncGames.IsEnabled(); }

void SettingsSystem::SfxToggleClicked(bool on) {
  // Stored before the event is raised, because listeners read the value back through
  // GetSfxEnabled(). The other switches keep the same order.
  _userState.SetSfxEnabled(on);
  OnSettingsUpdated.Raise();
}

void SettingsSystem::MusicToggleClicked(bool on) {
  _userState.SetMusicEnabled(on);
  OnSettingsUpdated.Raise();
}

void SettingsSystem::HapticFeedbackToggleClicked(bool on) {
  _userState.SetHapticFeedbackEnabled(on);
  OnSettingsUpdated.Raise();
}

void SettingsSystem::AutoRematchToggleClicked(bool on) {
  _userState.SetAutoRematchEnabled(on);
  OnSettingsUpdated.Raise();
}

void SettingsSystem::UserIdClicked() { Clipboard::SetText(std::to_string(GetUserId())); }

void SettingsSystem::SupportButtonClicked() {
  // The player centre is optional, and without one the click does nothing.
  if (_playerCentre) _playerCentre->ShowHelpCenter();
}

void SettingsSystem::PrivacyButtonClicked() {
  if (_playerCentre) _playerCentre->ShowDataManagement();
}

}  // namespace tessary

/*
 * Decides during construction whether a returning player gets the gift popup, and supplies its
 * contents. The check compares the stored time of last play with the server's clock, after which
 * that time is renewed and written whether or not the popup is due.
 */
#include "menu/gifts/welcome_back_controller.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "app/shell/user_state/user_state_controller.h"

namespace tessary::menu {

WelcomeBackController::WelcomeBackController(
    UIFlowController& flow, device::AudioCenterController& audio,
    ITransactionController& transactions, const WelcomeBackSetting& setting,
    MetaProgressionUserStateModel& metaProgression,
    const CoreMetaProgressionUserStateModel& coreProgression,
    UserStateController& userStateController)
    : GiftPopupController(flow, audio, transactions),
      _setting(setting),
      _metaProgression(metaProgression),
      _coreProgression(coreProgression),
      _userStateController(userStateController) {
  TryShowWelcomeBackPopup();
}

void WelcomeBackController::TryShowWelcomeBackPopup() {
  if (!_setting.Settings().EnableWelcomeBackPopup) return;
  // Must be read before the update below, which replaces the time that IsDue measures from.
  const bool due = IsDue();
  _metaProgression.UpdateLastTimePlayed();
  _userStateController.WritePlayerUserState(_metaProgression, false);
  if (due) AddToFlow().Forget();
}

bool WelcomeBackController::IsDue() const {
  const WelcomeBackSettingData& settings = _setting.Settings();
  const DateTime lastPlayed = _metaProgression.LastTimePlayed();
  // MinValue counts as no earlier visit, so it never earns a gift. The gap must exceed the limit:
  // with Hours at 24, exactly 24 hours is not enough.
  return _coreProgression.WonLevels() >= settings.LevelRequirement &&
         lastPlayed != DateTime::MinValue() &&
         TimeUtility::GetCurrentServerTime() - lastPlayed > TimeSpan::FromHours(settings.Hours);
}

WelcomeBackController::Gift WelcomeBackController::GetGift() const {
  return {"welcome_back_reward", _setting.Settings().Rewards,
          "Failed to predict transaction in welcome back view"};
}

void WelcomeBackController::OnClaimed() { _metaProgression.UpdateLastTimePlayed(); }

}  // namespace tessary::menu

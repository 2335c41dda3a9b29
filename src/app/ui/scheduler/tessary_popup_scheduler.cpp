/*
 * Decides whether a feature's timed popup is due, from its settings, the player's stored record
 * and the conditions of the derived class. GetPopupData runs the checks and hands out the popup's
 * data only when it is due. BackOff, meant for derived classes, pushes the stored display time
 * further out, and the next check reads it back.
 */
#include "app/ui/scheduler/tessary_popup_scheduler.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"
#include "app/shell/user_state/popup_scheduler_user_state.h"
#include "app/ui/scheduler/popup_scheduler_setting.h"

namespace tessary {

TessaryPopupScheduler::TessaryPopupScheduler(
    quenby::ScheduledPopupData popupData, ScheduledPopup data,
    PopupSchedulerUserStateModel& userState,
    const IReadOnlyCoreProgressionUserStateModel& progression,
    const PopupSchedulerApplicationSetting& applicationSetting)
    : _popupData(std::move(popupData)),
      _data(std::move(data)),
      _userState(userState),
      _progression(progression),
      _applicationSetting(applicationSetting) {
  SetupPopupInfo();
}

std::optional<quenby::ScheduledPopupData> TessaryPopupScheduler::GetPopupData(bool firstScreen) {
  return IsDue(firstScreen) ? std::optional(_popupData) : std::nullopt;
}

bool TessaryPopupScheduler::IsDue(bool firstScreen) {
  if (!_data.Enabled) return false;
  const ScheduledPopupInfo info = SetupPopupInfo();
  // Asked before the boot, level and time rules, which a forced popup passes by; only Enabled can
  // still stop it.
  if (ShouldForceShowPopup()) return true;
  if (!info.ShouldDisplay || (firstScreen && !_data.ShowOnBoot)) return false;
  if (_progression.WonLevels() < _data.MinLevel) return false;
  if (ShouldShowPopupBeforeTimeHasExpired()) return true;

  const DateTime now = TimeUtility::GetCurrentServerTime();
  // Once the reset time has passed, a pending wait no longer counts: with the reset on day 3 and
  // the display on day 5, a check on day 4 still goes on to the feature's own condition.
  if (info.ResetBackOffTime < now) {
    _userState.ResetBackOffTime(_data.Id, _data.BackOffResetInterval);
  } else if (info.DisplayAtTime > now) {
    return false;
  }
  return ShouldShowPopup();
}

void TessaryPopupScheduler::BackOff() {
  _userState.IncreaseDisplayTime(_data.Id, _data.BackOffMultiplier,
                                 _applicationSetting.Settings().BackOffIncrement,
                                 _data.BackOffTime);
  _userState.IncreaseTimesDismissed(_data.Id);
}

// Asked anew for every check: the server's copy, or another account's, may have replaced the
// records.
ScheduledPopupInfo TessaryPopupScheduler::SetupPopupInfo() {
  if (auto stored = _userState.GetPopup(_data.Id)) return *stored;
  // The display time of a new record is this very moment, so a popup seen for the first time has
  // no wait to sit out.
  const DateTime now = TimeUtility::GetCurrentServerTime();
  const ScheduledPopupInfo info{.Id = _data.Id,
                                .ShouldDisplay = true,
                                .DisplayAtTime = now,
                                .ResetBackOffTime = now + _data.BackOffResetInterval};
  _userState.AddPopup(info);
  return info;
}

}  // namespace tessary

/*
 * Decides when each of the two reward wheels may be offered, and fills in its popup. The core
 * wheel depends on its setting and the won games alone; the end-turn wheel also needs enough
 * rounds played and a pause that has run out. That pause is kept in the player's progression as a
 * skip count, a next-offer time and a reset time. Closing the wheel settles the count first and
 * then works out the pause from it, which CanShowSpinner later checks against the server's time.
 */
#include "app/shell/settings/spinner_settings.h"

#include <algorithm>

#include "app/shell/language/script_localization.h"
#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/core_meta_progression_user_state.h"

namespace tessary {
namespace {

using TimeUtility::GetCurrentServerTime;

SpinnerPopupData PopupOf(const SpinnerSettingData& spinner, std::string title, std::string reason,
                         SpinnerPopupType type) {
  SpinnerPopupData popup{.Title = std::move(title),
                         .TimerDateTime = TimeUtility::GetCurrentServerDate(),
                         .SpinnerRewards = spinner.SpinnerRewards,
                         .EconReason = std::move(reason),
                         .Type = type,
                         .ShowBigCloseButton = true};
  // Without a video the popup keeps its default here. The time from which the video is available
  // is worked out once, as the popup is built.
  if (const auto& video = spinner.SpinnerRewardedVideo)
    popup.SpinWheelRewardedVideo = {*video, video->RewardedVideoAvailableFromDateTime()};
  return popup;
}

}  // namespace

void SpinnerSettingData::Describe(Fields& f) {
  f("Enabled", Enabled)("MinCoreLevel", MinCoreLevel);
  f("SpinnerRewardedVideo", SpinnerRewardedVideo)("SpinnerRewards", SpinnerRewards);
}

CoreSpinnerApplicationSetting::CoreSpinnerApplicationSetting(
    vantor::ICommonMethods& commonMethods, IReadOnlyCoreProgressionUserStateModel& progression)
    : ApplicationSetting(commonMethods, "Core_RewardedVideoSpinnerConfig"),
      _progression(progression) {}

bool CoreSpinnerApplicationSetting::CanShowSpinner() const {
  return Settings().IsOffered(_progression.WonLevels());
}

SpinnerPopupData CoreSpinnerApplicationSetting::GetSpinnerPopupSetting() const {
  return PopupOf(Settings(), ScriptLocalization::spinner_free_spin(), "CoreSpinnerReward",
                 SpinnerPopupType::Free);
}

void EndTurnSpinnerData::Describe(Fields& f) {
  // The shared fields are described into the same Fields, so they sit beside the end-turn ones and
  // not in a nested object.
  SpinnerSettingData::Describe(f);
  f("MinRoundsUntilSpinner", MinRoundsUntilSpinner);
  f("SecondsBetweenSpinners", SecondsBetweenSpinners);
  f("AdditionalSecondsPerSkip", AdditionalSecondsPerSkip);
  f("MaxSecondsBetweenSpinners", MaxSecondsBetweenSpinners);
  f("ResetSkipsAfterDays", ResetSkipsAfterDays);
}

EndTurnApplicationSetting::EndTurnApplicationSetting(CoreMetaProgressionUserStateModel& progression,
                                                     vantor::ICommonMethods& commonMethods)
    : ApplicationSetting(commonMethods, "Core_EndTurnConfig"), _progression(progression) {
  const EndTurnSpinnerUserStateData state = _progression.EndTurnSpinnerData();
  // A series of skips whose reset time has passed is forgotten on construction. With no skips
  // there is nothing to forget, so the reset time is not consulted.
  if (state.NextEndTurnSpinnerSkips > 0 &&
      state.ResetEndTurnSpinnerSkipsDateTime() < GetCurrentServerTime()) {
    ResetSkips();
    // Zero counts as a real override and ends the pause now; without it, even a count of 0 would
    // earn SecondsBetweenSpinners.
    SetSkipTimer(0);
  }
}

// Both limits are inclusive: with the defaults, round 3 after 3 won games is the earliest offer.
bool EndTurnApplicationSetting::CanShowSpinner(int currentRound) const {
  return Spinner().IsOffered(_progression.WonLevels()) &&
         currentRound >= Spinner().MinRoundsUntilSpinner && !IsSkipTimerActive();
}

bool EndTurnApplicationSetting::IsSkipTimerActive() const {
  return GetCurrentServerTime() < _progression.EndTurnSpinnerData().NextEndTurnSpinnerDateTime();
}

void EndTurnApplicationSetting::SpinnerClosed(bool spinnerSpun) {
  // The count has to change before SetSkipTimer reads it. With the defaults, a spin leads to a
  // pause of 60 seconds and a first refusal to one of 360.
  if (spinnerSpun) {
    ResetSkips();
  } else {
    AddToSkips();
  }
  SetSkipTimer();
}

void EndTurnApplicationSetting::ResetSkips() {
  _progression.SetNextEndTurnSpinnerSkips(0);
  // A reset time of now has already been reached when the next skip comes, so that skip opens a
  // new period.
  SetResetSkip(GetCurrentServerTime());
}

void EndTurnApplicationSetting::AddToSkips() {
  const EndTurnSpinnerUserStateData state = _progression.EndTurnSpinnerData();
  _progression.SetNextEndTurnSpinnerSkips(state.NextEndTurnSpinnerSkips + 1);
  // Only a skip that finds the old period over sets a new end. With 4 days, a skip on day 0 sets
  // day 4, and another on day 2 leaves that unchanged.
  if (const DateTime now = GetCurrentServerTime(); state.ResetEndTurnSpinnerSkipsDateTime() <= now)
    SetResetSkip(now.AddDays(Spinner().ResetSkipsAfterDays));
}

void EndTurnApplicationSetting::SetSkipTimer(std::optional<int> overrideNextSpinnerInSeconds) {
  const double skips = _progression.EndTurnSpinnerData().NextEndTurnSpinnerSkips;
  // With the defaults, no skips earn 60 seconds, one earns 360 and seven 2160; eight would make
  // 2460 and are capped at 2400. Since skips is a double, the product cannot overflow an int.
  const double earned = std::min<double>(
      Spinner().SecondsBetweenSpinners + skips * Spinner().AdditionalSecondsPerSkip,
      Spinner().MaxSecondsBetweenSpinners);
  // A missing override turns into -1 and so takes the same branch as a negative one; the optional
  // is dereferenced only when it holds a value.
  _progression.SetNextEndTurnSpinnerDateTime(GetCurrentServerTime().AddSeconds(
      overrideNextSpinnerInSeconds.value_or(-1) >= 0 ? *overrideNextSpinnerInSeconds : earned));
}

void EndTurnApplicationSetting::SetResetSkip(DateTime time) {
  _progression.SetResetSkipDateTime(time);
}

SpinnerPopupData EndTurnApplicationSetting::GetSpinnerPopupSetting() const {
  return PopupOf(Spinner(), ScriptLocalization::spinner_bonus_spin(), "EndTurnSpinnerReward",
                 SpinnerPopupType::Bonus);
}

}  // namespace tessary

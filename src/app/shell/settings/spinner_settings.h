// The two reward wheels of a game: the one behind the button on the game screen, and the bonus that
// is offered at the end of a turn, the more rarely the more often the player declines it.
#pragma once

#include <optional>
#include <vector>

#include "app/shell/records/spinner_popup_data.h"
#include "app/shell/settings/application_setting.h"

namespace tessary {

class CoreMetaProgressionUserStateModel;
class IReadOnlyCoreProgressionUserStateModel;

struct SpinnerSettingData {
  bool Enabled = false;
  // In won games.
  int MinCoreLevel = 0;
  // Pays for the spin, so without it the wheel is not offered.
  std::optional<RewardedVideoSetting> SpinnerRewardedVideo;
  std::vector<SpinnerRewardItem> SpinnerRewards;

  bool IsOffered(int wonLevels) const {
    return Enabled && SpinnerRewardedVideo && wonLevels >= MinCoreLevel;
  }
  void Describe(Fields& f);
};

class CoreSpinnerApplicationSetting final : public ApplicationSetting<SpinnerSettingData> {
 public:
  CoreSpinnerApplicationSetting(vantor::ICommonMethods& commonMethods,
                                IReadOnlyCoreProgressionUserStateModel& progression);

  bool CanShowSpinner() const;
  const std::optional<RewardedVideoSetting>& GetRewardedVideoSpinnerSetting() const {
    return Settings().SpinnerRewardedVideo;
  }
  const std::vector<SpinnerRewardItem>& GetSpinnerRewards() const {
    return Settings().SpinnerRewards;
  }
  SpinnerPopupData GetSpinnerPopupSetting() const;

 private:
  IReadOnlyCoreProgressionUserStateModel& _progression;
};

struct EndTurnSpinnerData : SpinnerSettingData {
  EndTurnSpinnerData() { MinCoreLevel = 3; }

  int MinRoundsUntilSpinner = 3;
  int SecondsBetweenSpinners = 60;
  int AdditionalSecondsPerSkip = 300;
  int MaxSecondsBetweenSpinners = 2400;
  // Counted from the first skip of a series.
  int ResetSkipsAfterDays = 4;

  void Describe(Fields& f);
};

struct EndTurnSettingData {
  EndTurnSpinnerData EndTurnSpinner;

  void Describe(Fields& f) { f("EndTurnSpinner", EndTurnSpinner); }
};

class EndTurnApplicationSetting final : public ApplicationSetting<EndTurnSettingData> {
 public:
  EndTurnApplicationSetting(CoreMetaProgressionUserStateModel& progression,
                            vantor::ICommonMethods& commonMethods);

  bool CanShowSpinner(int currentRound) const;
  bool IsSkipTimerActive() const;
  void SpinnerClosed(bool spinnerSpun);

  void ResetSkips();
  void AddToSkips();
  // Without an override, or with a negative one, the pause that the skips so far have earned.
  void SetSkipTimer(std::optional<int> overrideNextSpinnerInSeconds = {});
  void SetResetSkip(DateTime time);

  const std::optional<RewardedVideoSetting>& GetRewardedVideoSpinnerSetting() const {
    return Spinner().SpinnerRewardedVideo;
  }
  const std::vector<SpinnerRewardItem>& GetSpinnerRewards() const {
    return Spinner().SpinnerRewards;
  }
  SpinnerPopupData GetSpinnerPopupSetting() const;

 private:
  const EndTurnSpinnerData& Spinner() const { return Settings().EndTurnSpinner; }

  CoreMetaProgressionUserStateModel& _progression;
};

}  // namespace tessary

// The way to the player's account-wide facts. Every change is stored at once; the ones that would
// hurt to lose are also sent at once. Times are the server's, and an absent one is the earliest
// date.
#pragma once

#include <vector>

#include "app/shell/user_state/application_user_state_data.h"
#include "device/feedback_settings.h"

namespace tessary {

class ApplicationUserStateModel final
    : public UserStatePersistedDataVersioned<ApplicationUserStateData>,
      public device::IFeedbackSettings {
 public:
  explicit ApplicationUserStateModel(vantor::Environment environment)
      : UserStatePersistedDataVersioned(environment, "application") {}

  void Setup(UserStateController& userStateController, vantor::ICommonMethods& commonMethods);

  DateTime GetRegistrationDate() const;
  double DaysSinceRegistration() const;
  // Whether the account had no registration date before this run. Known once IsReconciled.
  bool IsFirstSession() const;
  DateTime GetLastActiveDate() const;
  // Also counts a day of the first-week tasks.
  void SetLastActiveDate(DateTime date);
  Event<> OnRegistrationDateSet;

  // Extends the period that is running, or begins one now.
  void AddAdFree(int adFreeForDays);
  // Now, when there never was a period.
  DateTime GetAdFreeDateTime() const;
  bool IsAdFreeActive() const;
  Event<> OnAdFreeStatusChanged;

  // Their events are also raised after every download of the settings.
  bool SfxEnabled() const override { return Switches().SfxEnabled; }
  bool MusicEnabled() const override { return Switches().MusicEnabled; }
  bool HapticFeedbackEnabled() const override { return Switches().HapticFeedbackEnabled; }
  bool AutoRematchEnabled() const { return Switches().AutoRematchEnabled; }
  void SetSfxEnabled(bool enabled);
  void SetMusicEnabled(bool enabled);
  void SetHapticFeedbackEnabled(bool enabled);
  void SetAutoRematchEnabled(bool enabled);
  Event<bool> OnHapticFeedbackEnabledChange;

  std::vector<SerializableCoinDropSlotModel> SlotModels() const { return Arcade().SlotModels; }
  int CurrentRewardLadderIndex() const { return Arcade().CurrentRewardLadderIndex; }
  bool WelcomePopupShown() const { return Arcade().WelcomePopupShown; }
  DateTime ArcadePlayedDateTime() const { return ParsedOrEarliest(Arcade().ArcadePlayedDateTime); }
  DateTime RewardClaimedDateTime() const {
    return ParsedOrEarliest(Arcade().RewardClaimedDateTime);
  }
  void SetSlotModels(std::vector<SerializableCoinDropSlotModel> slots);
  void SetCurrentRewardLadderIndex(int index);
  void SetLastPlayedTime(DateTime time);
  void SetWelcomePopupShown();
  void SetRewardTimeStamp(DateTime time);

  bool IsRateUsDone() const { return Document().RateUsData.HasRated; }
  int RateUsTimesOpened() const { return Document().RateUsData.TimesOpened; }
  DateTime RateUsLastTimeOpened() const { return Document().RateUsData.LastTimeOpened; }
  void RateUsPopupOpened();
  void RateUsCompleted();

  ActiveQuestsData GetActiveQuests() const { return Document().ActiveQuestsData.GetCopy(); }
  // Does nothing when they are the stored ones.
  void SetActiveQuests(const ActiveQuestsData& quests);
  tessary::QuestProgressionRewardData QuestProgressionRewardData() const {
    return Document().QuestProgressionRewardData;
  }
  void SetQuestProgressionRewardData(tessary::QuestProgressionRewardData progress);

  bool FirstWeekTasksIsActive() const { return FirstWeek().IsActive(); }
  int FirstWeekTasksNumActiveDays() const { return FirstWeek().NumActiveDays; }
  int FirstWeekTasksDaysSinceActivation() const { return FirstWeek().GetDaysSinceActivation(); }
  DateTime FirstWeekTasksActivationDate() const { return FirstWeek().GetActivationDate(); }
  void ActivateFirstWeekTasks();

  void ClearMemoryAndFile() override;

 private:
  const ApplicationSettingsData& Switches() const { return Document().ApplicationSettingsData; }
  const FriendArcadeData& Arcade() const { return Document().FriendArcadeData; }
  const FeatureActivity& FirstWeek() const { return Document().FirstWeekTasksActivity; }

  bool HasRegistrationDate() const;
  void OnSettingsDownloaded();

  bool _registeredInThisRun = false;
};

}  // namespace tessary

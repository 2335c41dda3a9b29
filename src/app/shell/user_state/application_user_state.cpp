/*
 * Reads and changes the player's saved document: registration, ad-free time, sound and haptic
 * settings, arcade, rating and quest progress. Each setter edits the document in a Store callback,
 * marked Forced or Batched, and some announce the change by an event afterwards. Dates such as the
 * registration are kept as text and parsed at each read. Setup connects the registration to its
 * two conditions, downloaded settings and a reconciled document.
 */
#include "app/shell/user_state/application_user_state.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/shell/time/time_utility.h"
#include "backend/services/settings/common_methods.h"
#include "foundation/logging/report_error.h"

namespace tessary {

using TimeUtility::GetCurrentServerTime;

// The settings and the server's copy of this document arrive in either order, and both may be here
// before the controller is.
void ApplicationUserStateModel::Setup(UserStateController& userStateController,
                                      vantor::ICommonMethods& commonMethods) {
  UserStatePersistedDataVersioned::Setup(userStateController);
  const auto onceDownloaded = [this, &commonMethods] {
    // If reconciling came first this does nothing yet, and the settings event calls it again.
    if (commonMethods.SettingsAge()) OnSettingsDownloaded();
  };
  // The callback holds on to this model and to commonMethods, so both must live as long as the
  // subscriptions.
  commonMethods.OnSettingsUpdated.Subscribe(userStateController, onceDownloaded);
  OnReconciled.Subscribe(userStateController, onceDownloaded);
  onceDownloaded();
}

void ApplicationUserStateModel::OnSettingsDownloaded() {
  // Any earlier, a new device would write its empty document over the player's real one.
  if (IsReconciled() && !HasRegistrationDate()) {
    // Set before the event below, so a listener that asks IsFirstSession gets true although the
    // date now exists.
    _registeredInThisRun = true;
    Store(Write::Forced, [](auto& data) {
      data.ApplicationData.RegistrationDate = TimeUtility::GetCurrentServerDate().ToString();
    });
    OnRegistrationDateSet.Raise();
  }
  // Outside the check above, so these go out at each call: before reconciling with the local
  // values, and after it with the reconciled ones.
  OnSfxEnabledChange.Raise(SfxEnabled());
  OnMusicEnabledChange.Raise(MusicEnabled());
  OnHapticFeedbackEnabledChange.Raise(HapticFeedbackEnabled());
}

void ApplicationUserStateModel::ClearMemoryAndFile() {
  UserStatePersistedDataVersioned::ClearMemoryAndFile();
  // Left set, it would make a document loaded later, with a registration date of its own, count as
  // a first session.
  _registeredInThisRun = false;
}

bool ApplicationUserStateModel::HasRegistrationDate() const {
  // Unreadable text counts as no date, so OnSettingsDownloaded would replace it.
  return TryGetParsedDateTime(Document().ApplicationData.RegistrationDate).has_value();
}

DateTime ApplicationUserStateModel::GetRegistrationDate() const {
  return ParsedOrEarliest(Document().ApplicationData.RegistrationDate);
}

double ApplicationUserStateModel::DaysSinceRegistration() const {
  return (TimeUtility::GetCurrentServerDate() - GetRegistrationDate()).TotalDays();
}

bool ApplicationUserStateModel::IsFirstSession() const {
  // The flag keeps the answer true for the rest of the run in which the date was set; without it,
  // the answer would turn false at that moment.
  return _registeredInThisRun || !HasRegistrationDate();
}

DateTime ApplicationUserStateModel::GetLastActiveDate() const {
  return ParsedOrEarliest(Document().ApplicationData.LastActiveDate);
}

void ApplicationUserStateModel::SetLastActiveDate(DateTime date) {
  // One write for both. The new date isn't compared with the old, so each call counts as a new day
  // for the tasks and the caller decides when a day is new.
  Store(Write::Batched, [&](auto& data) {
    data.ApplicationData.LastActiveDate = date.ToString();
    data.FirstWeekTasksActivity.OnNewDay();
  });
}

void ApplicationUserStateModel::AddAdFree(int adFreeForDays) {
  // A number below 1 is reported but still applied: with 5 days left, -2 leaves 3.
  if (adFreeForDays < 1)
    ReportError(fmt::format("Removing {} from player ad free.", adFreeForDays));
  try {
    // Adds to time that is still running: with 3 days left, 7 more end in 10 days. If the period
    // has lapsed, the 7 count from now.
    const DateTime start = std::max(GetAdFreeDateTime(), GetCurrentServerTime());
    // A period "for life" may reach beyond the calendar.
    const double daysLeft = (DateTime::MaxValue().Date() - start).Days();
    const DateTime end = start.AddDays(std::min<double>(adFreeForDays, daysLeft));
    Store(Write::Forced,
          [&](auto& data) { data.ApplicationData.AdFreeUntilDateTime = end.ToString(); });
    OnAdFreeStatusChanged.Raise();
  } catch (const std::exception& failure) {
    ReportError(failure.what());
  }
}

DateTime ApplicationUserStateModel::GetAdFreeDateTime() const {
  // A missing or unreadable end reads as now, which gives AddAdFree a starting point. Ask
  // IsAdFreeActive whether a period is running.
  return TryGetParsedDateTime(Document().ApplicationData.AdFreeUntilDateTime)
      .value_or(GetCurrentServerTime());
}

bool ApplicationUserStateModel::IsAdFreeActive() const {
  // Strictly later, so a period is over at the very moment it ends.
  return ParsedOrEarliest(Document().ApplicationData.AdFreeUntilDateTime) > GetCurrentServerTime();
}

void ApplicationUserStateModel::SetSfxEnabled(bool enabled) {
  Store(Write::Batched, [&](auto& data) { data.ApplicationSettingsData.SfxEnabled = enabled; });
  // Comes after the write, and is raised even if the value is the same as before.
  OnSfxEnabledChange.Raise(enabled);
}

void ApplicationUserStateModel::SetMusicEnabled(bool enabled) {
  Store(Write::Batched, [&](auto& data) { data.ApplicationSettingsData.MusicEnabled = enabled; });
  OnMusicEnabledChange.Raise(enabled);
}

void ApplicationUserStateModel::SetHapticFeedbackEnabled(bool enabled) {
  Store(Write::Batched,
        [&](auto& data) { data.ApplicationSettingsData.HapticFeedbackEnabled = enabled; });
  OnHapticFeedbackEnabledChange.Raise(enabled);
}

void ApplicationUserStateModel::SetAutoRematchEnabled(bool enabled) {
  Store(Write::Batched,
        [&](auto& data) { data.ApplicationSettingsData.AutoRematchEnabled = enabled; });
}

void ApplicationUserStateModel::SetSlotModels(std::vector<SerializableCoinDropSlotModel> slots) {
  // The callback moves the slots out, so it relies on Store running it once.
  Store(Write::Batched, [&](auto& data) { data.FriendArcadeData.SlotModels = std::move(slots); });
}

void ApplicationUserStateModel::SetCurrentRewardLadderIndex(int index) {
  Store(Write::Batched,
        [&](auto& data) { data.FriendArcadeData.CurrentRewardLadderIndex = index; });
}

void ApplicationUserStateModel::SetLastPlayedTime(DateTime time) {
  Store(Write::Batched,
        [&](auto& data) { data.FriendArcadeData.ArcadePlayedDateTime = time.ToString(); });
}

void ApplicationUserStateModel::SetWelcomePopupShown() {
  Store(Write::Batched, [](auto& data) { data.FriendArcadeData.WelcomePopupShown = true; });
}

void ApplicationUserStateModel::SetRewardTimeStamp(DateTime time) {
  Store(Write::Forced,
        [&](auto& data) { data.FriendArcadeData.RewardClaimedDateTime = time.ToString(); });
}

void ApplicationUserStateModel::RateUsPopupOpened() {
  // Count and time change in the same write, so they stay in step.
  Store(Write::Batched, [](auto& data) {
    ++data.RateUsData.TimesOpened;
    data.RateUsData.LastTimeOpened = GetCurrentServerTime();
  });
}

void ApplicationUserStateModel::RateUsCompleted() {
  Store(Write::Forced, [](auto& data) { data.RateUsData.HasRated = true; });
}

void ApplicationUserStateModel::SetActiveQuests(const ActiveQuestsData& quests) {
  // Unchanged quests cost no forced write. A null Quests is never taken as unchanged, so such data
  // is still stored.
  if (quests.Quests && quests.Quests == Document().ActiveQuestsData.Quests) return;
  Store(Write::Forced, [&](auto& data) { data.ActiveQuestsData = quests.GetCopy(); });
}

void ApplicationUserStateModel::SetQuestProgressionRewardData(
    tessary::QuestProgressionRewardData progress) {
  Store(Write::Forced, [&](auto& data) { data.QuestProgressionRewardData = progress; });
}

void ApplicationUserStateModel::ActivateFirstWeekTasks() {
  // A second call leaves tasks that are already active as they are, instead of running Activate on
  // them again.
  if (FirstWeekTasksIsActive()) return;
  Store(Write::Batched, [](auto& data) { data.FirstWeekTasksActivity.Activate(); });
}

}  // namespace tessary

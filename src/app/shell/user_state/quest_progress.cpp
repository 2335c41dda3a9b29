/*
 * Compares and stores quest records, and tracks how long a feature has been active. A feature
 * counts as active exactly while its StartDate text can be parsed, so OnNewDay counts nothing
 * until Activate has written one.
 */
#include "app/shell/user_state/quest_progress.h"

#include "app/shell/time/time_utility.h"
#include "app/shell/user_state/user_state_versioned.h"

namespace tessary {

bool QuestProgressionData::operator==(const QuestProgressionData& other) const {
  return StartTime == other.StartTime && State == other.State &&
         CurrentLevel == other.CurrentLevel && Progression == other.Progression;
}

void QuestProgressionData::Describe(Fields& f) {
  // Stored as whole seconds, so fractions of a second do not survive a save.
  f.Property(
      "StartTime", [this] { return StartTime.ToUnixSeconds(); },
      [this](std::int64_t seconds) { StartTime = DateTimeOffset::FromUnixSeconds(seconds); });
  f("State", State, kEnumAsName)("CurrentLevel", CurrentLevel)("Progression", Progression);
  f("Data", Data);
}

void ActiveQuestsData::Describe(Fields& f) { f("Quests", Quests); }

void QuestProgressionRewardData::Describe(Fields& f) {
  f("LastClaimedThreshold", LastClaimedThreshold)("CurrentPoints", CurrentPoints);
}

std::optional<DateTime> FeatureActivity::TryGetStartDate() const {
  return TryGetParsedDateTime(StartDate, DateTimeKind::Local);
}

int FeatureActivity::GetDaysSinceActivation() const {
  const std::optional<DateTime> start = TryGetStartDate();
  // Only dates count: from 23:50 to 00:10 the next day is 1. The first day and an inactive feature
  // both give 0; IsActive tells them apart.
  return start ? (TimeUtility::GetCurrentServerTimeAsLocal().Date() - start->Date()).Days() : 0;
}

void FeatureActivity::Activate() {
  StartDate = TimeUtility::GetCurrentServerTimeAsLocal().ToString();
  // The day of activation counts itself.
  ++NumActiveDays;
}

void FeatureActivity::OnNewDay() {
  if (IsActive()) ++NumActiveDays;
}

void FeatureActivity::Describe(Fields& f) {
  f("startDate", StartDate)("numActiveDays", NumActiveDays);
}

}  // namespace tessary

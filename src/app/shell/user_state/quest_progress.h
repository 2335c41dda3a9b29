// The quests' share of the application's document.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/data/enum_names.h"
#include "platform/core/data/json.h"

namespace tessary {

// Unclaimed: the level's objectives are done. Completed: its reward is claimed too.
enum class QuestState { Inactive, Ongoing, Unclaimed, Completed };
TESSARY_ENUM(QuestState, Inactive, Ongoing, Unclaimed, Completed)

struct QuestProgressionData {
  // Local midnight of the day on which the current level began.
  DateTimeOffset StartTime;
  QuestState State = QuestState::Inactive;
  int CurrentLevel = 0;
  // By objective key.
  std::map<std::string, int> Progression;
  // Only carried along: it does not count in comparisons.
  Json Data;

  bool operator==(const QuestProgressionData& other) const;
  void Describe(Fields& f);
};

struct ActiveQuestsData {
  // By quest key.
  using QuestMap = std::map<std::string, QuestProgressionData>;

  static ActiveQuestsData CreateDefault() { return {QuestMap()}; }

  // Absent until the quests are first saved.
  std::optional<QuestMap> Quests;

  // Always with a map.
  ActiveQuestsData GetCopy() const { return Quests ? *this : CreateDefault(); }
  void Describe(Fields& f);
};

struct QuestProgressionRewardData {
  int LastClaimedThreshold = 0;
  int CurrentPoints = 0;

  void Describe(Fields& f);
};

// Since when a feature has been running, and on how many days the player came.
struct FeatureActivity {
  // In the device's local time.
  std::string StartDate;
  int NumActiveDays = 0;

  std::optional<DateTime> TryGetStartDate() const;
  bool IsActive() const { return TryGetStartDate().has_value(); }
  // The latest date while it is not active.
  DateTime GetActivationDate() const { return TryGetStartDate().value_or(DateTime::MaxValue()); }
  // In calendar days.
  int GetDaysSinceActivation() const;

  void Activate();
  void OnNewDay();
  void Describe(Fields& f);
};

}  // namespace tessary

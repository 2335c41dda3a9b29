// The remote setting "QuestGroupConfigs": daily tasks, achievements and first-week tasks.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/records/giftbox_type.h"
#include "app/shell/settings/application_setting.h"

namespace tessary {

struct Reward {
  std::string Type;
  std::string Id;
  int Amount = 0;
  std::string MetaData;

  void Describe(Fields& f);
};

struct QuestObjective {
  std::string Key;
  int Threshold = 0;

  void Describe(Fields& f);
};

struct QuestLevel {
  std::vector<QuestObjective> Objectives;
  // Their amounts are points toward the group's rewards.
  std::vector<Reward> Rewards;

  void Describe(Fields& f);
};

struct QuestConfig {
  // Unique across the groups.
  std::string Key;
  std::string LocalisedName;
  // Quests of one type share a tab.
  std::string Type;
  int DurationDays = 0;
  int StartDelayDays = 0;
  std::vector<QuestLevel> Levels;

  void Describe(Fields& f);
};

struct GroupRewardThreshold {
  int Threshold = 0;
  GiftboxType GiftBoxType = GiftboxType::Common;
  std::vector<Reward> Rewards;

  void Describe(Fields& f);
};

struct QuestRewardConfig {
  // The last one's threshold is the group's total.
  std::vector<GroupRewardThreshold> ThresholdRewards;

  void Describe(Fields& f);
};

struct QuestGroup {
  // From the activation of the first-week tasks; 0 for no end.
  float DurationDays = 0;
  int MaxQuestCount = 0;
  std::vector<QuestConfig> Quests;
  std::optional<QuestRewardConfig> GroupReward;

  void Describe(Fields& f);
};

struct QuestGroupsData {
  bool Enabled = false;
  // A game finished within this range of played levels activates the first-week tasks.
  int ActivateFromLevel = 0;
  int ActivateUntilLevel = std::numeric_limits<int>::max();
  // Counts the days since activation, not those on which the player came.
  bool UseDSRForCurrentDay = false;
  std::optional<QuestGroup> Achievement;
  std::optional<QuestGroup> DailyTasks;
  std::optional<QuestGroup> FirstWeekTasks;

  void Describe(Fields& f);
};

class QuestGroupConfig final : public ApplicationSetting<QuestGroupsData> {
 public:
  explicit QuestGroupConfig(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "QuestGroupConfigs") {}
};

}  // namespace tessary

/*
 * Names the fields of the quest setting for Fields, one Describe for each struct. The structs nest
 * from the groups through quests and levels down to objectives and rewards.
 */
#include "app/meta/quests/quest_group_config.h"

namespace tessary {

void Reward::Describe(Fields& f) {
  f("Type", Type)("Id", Id)("Amount", Amount)("MetaData", MetaData);
}

void QuestObjective::Describe(Fields& f) { f("Key", Key)("Threshold", Threshold); }

void QuestLevel::Describe(Fields& f) { f("Objectives", Objectives)("Rewards", Rewards); }

void QuestConfig::Describe(Fields& f) {
  f("Key", Key)("LocalisedName", LocalisedName)("Type", Type)("DurationDays", DurationDays);
  f("StartDelayDays", StartDelayDays)("Levels", Levels);
}

void GroupRewardThreshold::Describe(Fields& f) {
  f("Threshold", Threshold)("GiftBoxType", GiftBoxType)("Rewards", Rewards);
}

void QuestRewardConfig::Describe(Fields& f) { f("ThresholdRewards", ThresholdRewards); }

// GroupReward is optional, so a group can have quests and no rewards of its own; readers have to
// check for it first.
void QuestGroup::Describe(Fields& f) {
  f("DurationDays", DurationDays)("MaxQuestCount", MaxQuestCount)("Quests", Quests);
  f("GroupReward", GroupReward);
}

// Each of the three groups can be absent, which is not the same as a group with an empty quest
// list.
void QuestGroupsData::Describe(Fields& f) {
  f("Enabled", Enabled)("ActivateFromLevel", ActivateFromLevel);
  f("ActivateUntilLevel", ActivateUntilLevel)("UseDSRForCurrentDay", UseDSRForCurrentDay);
  f("Achievement", Achievement)("DailyTasks", DailyTasks)("FirstWeekTasks", FirstWeekTasks);
}

}  // namespace tessary

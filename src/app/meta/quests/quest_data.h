// A quest or a group of quests at run time: its configuration together with the player's progress.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/meta/quests/quest_group_config.h"
#include "app/shell/user_state/quest_progress.h"

namespace tessary {

struct QuestData {
  QuestConfig Config;
  QuestProgressionData ProgressionData;
};

struct QuestLookupEntry {
  std::string QuestType;
  QuestConfig Config;
};

struct QuestRewardProgressionData {
  int TotalPoints = 0;
  int CurrentPoints = 0;
  // When the group ends; the earliest date if it has no end or has ended.
  DateTimeOffset TimeLeft;
  std::vector<GroupRewardThreshold> UnclaimedRewards;
  std::vector<GroupRewardThreshold> ClaimedRewards;
  bool HasUnclaimedQuests = false;
};

inline bool HoldsThreshold(const std::vector<GroupRewardThreshold>& thresholds, int threshold) {
  return std::ranges::any_of(thresholds, [threshold](const GroupRewardThreshold& entry) {
    return entry.Threshold == threshold;
  });
}

struct QuestGroupRewardData {
  QuestRewardConfig Config;
  QuestRewardProgressionData ProgressionData;
};

}  // namespace tessary

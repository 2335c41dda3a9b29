// Turns experience into levels. The gap between the real values and those that the player has seen
// is what the level bar and the ladder animate and pay out afterwards: the level-up flow.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "app/meta/player_level/player_progression_setting.h"
#include "app/shell/user_state/meta_progression_user_state.h"
#include "backend/services/statistics/stats.h"

namespace tessary {
namespace economy {
class ICurrency;
}

class TessaryStatisticsSystem;
class TessaryWalletWrapper;

struct RangeMessage {
  std::int64_t From = 0;
  std::int64_t To = 0;

  bool operator==(const RangeMessage&) const = default;
};

struct LevelUpMessage {
  RangeMessage LevelRange;
  RangeMessage ExperienceRange;
};

// From what has been seen to what is. The tables are by level, both ends included.
struct AnimateProgressData {
  // A reward that the wallet does not know has no currency.
  using Rewards = std::vector<std::pair<const economy::ICurrency*, std::int64_t>>;

  RangeMessage LevelRange;
  RangeMessage ExperienceRange;
  std::map<std::int64_t, std::int64_t> ExperienceTable;
  std::map<std::int64_t, Rewards> RewardTable;
  std::map<std::int64_t, GiftboxType> SuitcaseTypeTable;
};

struct PlayerLevelStats : vantor::StatTransaction {
  vantor::StatisticEntry Level, TotalExperience;

  void Declare(vantor::StatTable& table) override;
};

class PlayerLevelProgressionModel {
 public:
  // Of the collection message that carries a game's experience to the level bar.
  static constexpr std::string_view kCollectionMessageKey = "PlayerProgression";

  PlayerLevelProgressionModel(PlayerProgressionApplicationSetting& setting,
                              MetaProgressionUserStateModel& userState,
                              TessaryStatisticsSystem& statistics, TessaryWalletWrapper& wallet);

  std::int64_t Level() const { return _userState.Level(); }
  std::int64_t Experience() const { return _userState.Experience(); }
  std::int64_t SeenLevel() const { return _userState.SeenLevel(); }
  std::int64_t SeenExperience() const { return _userState.SeenExperience(); }
  std::int64_t GetMaxPossibleLevel() const { return _setting.GetMaxPossibleLevel(); }
  bool IsMaxLevel() const { return Level() >= GetMaxPossibleLevel(); }

  // No more than it takes to reach the top level.
  int ClampExperienceToGain(int amount) const;
  void AddExperience(std::int64_t amount);
  void SetExperience(std::int64_t experience) { _userState.SetExperience(experience); }
  void SetSeenLevel(std::int64_t level) { _userState.SetSeenLevel(level); }
  // For when the ladder has changed: experience beyond the level's need goes to just below it.
  bool CapExperienceIfLevelUpThresholdChanged();

  static std::int64_t GetLevelAsIndex(std::int64_t level) {
    return std::max<std::int64_t>(level, 1) - 1;
  }
  std::int64_t GetCurrentLevelAsIndex() const { return GetLevelAsIndex(Level()); }
  std::int64_t GetCurrentSeenLevelAsIndex() const { return GetLevelAsIndex(SeenLevel()); }
  // What it takes to leave this level, and what that pays.
  std::int64_t GetExperienceForLevel(std::int64_t level) const;
  std::vector<KeyAmountPair> GetRewardsForLevel(std::int64_t level) const;
  GiftboxType GetSuitcaseTypeForLevel(std::int64_t level) const;
  AnimateProgressData GetAnimateProgressData() const;

  const ProgressionChapter* GetChapterForLevel(std::int64_t level) const;
  int GetChapterIndexForLevel(std::int64_t level) const;
  // Of the level that the player has seen.
  const ProgressionChapter* GetChapterForCurrentLevel() const {
    return GetChapterForLevel(SeenLevel());
  }
  int GetChapterIndexForCurrentLevel() const { return GetChapterIndexForLevel(SeenLevel()); }

  void SetLevelUpFlowInProgress() { _levelUpFlowInProgress = true; }
  void SetLevelUpFlowComplete() { _levelUpFlowInProgress = false; }
  // A sleeping flow shows what an earlier run left unseen.
  void SetSleepingLevelUpFlowInProgress() { _sleepingLevelUpFlowInProgress = true; }
  void SetSleepingLevelUpFlowCompleted() { _sleepingLevelUpFlowInProgress = false; }
  bool IsSleepingLevelUpFlowInProgress() const { return _sleepingLevelUpFlowInProgress; }
  bool IsLevelUpFlowPendingOrInProgress() const;

  // Only a level bar plays the flow, so in a scene without one there is nothing to wait for.
  void AttachLevelBar(const Owner& levelBar) { _levelBar = levelBar; }
  bool ShouldPopupsWait() const { return _levelBar && IsLevelUpFlowPendingOrInProgress(); }

  // Experience without a level-up; one or more levels.
  Event<RangeMessage> ExperienceChanged;
  Event<LevelUpMessage> LevelChanged;

 private:
  bool HasUnseenProgress() const;
  const ProgressionLevel* EntryOf(std::int64_t level) const;
  void CapPlayerLevel();
  void AddStatistics(std::int64_t experienceAdded);

  PlayerProgressionApplicationSetting& _setting;
  MetaProgressionUserStateModel& _userState;
  TessaryStatisticsSystem& _statistics;
  TessaryWalletWrapper& _wallet;

  bool _levelUpFlowInProgress;
  bool _sleepingLevelUpFlowInProgress;
  Handle<const Owner> _levelBar;
};

}  // namespace tessary

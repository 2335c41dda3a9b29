/*
 * Adds experience, carries it over into levels and reports both to the statistics. The stored
 * state holds a real and a seen pair of level and experience; AddExperience moves the real one,
 * and GetAnimateProgressData describes the way from the seen one. Two flags and the gap between
 * the pairs tell whether a level-up flow is still to be played.
 */
#include "app/meta/player_level/player_level_progression_model.h"

#include <fmt/format.h>

#include <stdexcept>

#include "app/shell/currencies/tessary_wallet_wrapper.h"
#include "app/shell/statistics/statistics_system.h"
#include "foundation/logging/cdebug.h"

namespace tessary {

void PlayerLevelStats::Declare(vantor::StatTable& table) {
  // The level replaces the earlier value while experience is summed up, so AddStatistics must send
  // the current level but only the experience just added.
  table.Stat(Level, {"level", vantor::StatisticAggregateType::Set});
  table.Stat(TotalExperience, {"totalExperience", vantor::StatisticAggregateType::Add});
}

using Model = PlayerLevelProgressionModel;

Model::PlayerLevelProgressionModel(PlayerProgressionApplicationSetting& setting,
                                   MetaProgressionUserStateModel& userState,
                                   TessaryStatisticsSystem& statistics,
                                   TessaryWalletWrapper& wallet)
    : _setting(setting),
      _userState(userState),
      _statistics(statistics),
      _wallet(wallet),
      _levelUpFlowInProgress(HasUnseenProgress()),
      _sleepingLevelUpFlowInProgress(HasUnseenProgress()) {}

int Model::ClampExperienceToGain(int amount) const {
  if (IsMaxLevel()) return 0;
  if (Level() + 1 < GetMaxPossibleLevel()) return amount;
  // One level below the top only the rest counts: with 70 of 100 gathered, a gain of 50 becomes
  // 30.
  return static_cast<int>(
      std::min<std::int64_t>(amount, GetExperienceForLevel(Level()) - Experience()));
}

void Model::AddExperience(std::int64_t amount) {
  CapPlayerLevel();
  const bool wasAtTop = IsMaxLevel();
  if (wasAtTop) amount = 0;

  RangeMessage level{Level(), Level()}, experience{Experience(), Experience() + amount};
  const std::int64_t top = GetMaxPossibleLevel();
  // Surplus carries over. If levels 3 and 4 need 100 and 150, a player at level 3 with 80 who
  // gains 200 goes from 280 to 180 at level 4 and to 30 at level 5.
  for (; level.To < top && experience.To >= GetExperienceForLevel(level.To); ++level.To)
    experience.To -= GetExperienceForLevel(level.To);
  if (level.To == top) experience.To = 0;

  // Only a change has a flow for the level bar to play and end: a game that brings nothing, which
  // the bar is never handed, would otherwise keep the popups waiting for good.
  if (level.To != level.From || experience.To != experience.From) SetLevelUpFlowInProgress();
  // A player already at the top comes this way too, with equal ends in the level range. The new
  // state is set before the event, so listeners read current values.
  if (level.To != level.From || wasAtTop) {
    _userState.SetLevel(level.To);
    _userState.SetExperience(experience.To);
    LevelChanged.Raise({level, experience});
  } else if (experience.To != experience.From) {
    _userState.SetExperience(experience.To);
    ExperienceChanged.Raise(experience);
  }
  AddStatistics(amount);
}

// The remote ladder may have shrunk.
void Model::CapPlayerLevel() {
  if (Level() <= GetMaxPossibleLevel()) return;
  _userState.SetLevel(GetMaxPossibleLevel());
  _userState.SetExperience(0);
}

void Model::AddStatistics(std::int64_t experienceAdded) {
  _statistics.CreateAndCommitTransaction<PlayerLevelStats>([&](PlayerLevelStats& stats) {
    stats.Level = vantor::StatisticEntry::Create(static_cast<int>(Level()));
    stats.TotalExperience = vantor::StatisticEntry::Create(static_cast<int>(experienceAdded));
  });
}

bool Model::CapExperienceIfLevelUpThresholdChanged() {
  const std::int64_t required = GetExperienceForLevel(Level());
  if (Experience() <= required) return false;
  // If the need falls from 200 to 100, a player with 150 gets 99. The seen value follows, so that
  // the cut is not animated as progress; a need of zero gives zero, not -1.
  const std::int64_t capped = std::max<std::int64_t>(required - 1, 0);
  _userState.SetExperience(capped);
  _userState.SetSeenExperience(capped);
  return true;
}

std::int64_t Model::GetExperienceForLevel(std::int64_t level) const {
  return _setting.GetExperienceForLevel(GetLevelAsIndex(level));
}

const ProgressionLevel* Model::EntryOf(std::int64_t level) const {
  if (level < 0) throw std::invalid_argument("Level cannot be less than 0");
  const std::int64_t index = GetLevelAsIndex(level);
  // The top level has no entry, as nothing lies beyond it: with a top of 10, level 9 has index 8
  // and passes, while level 10 has index 9 and gives null. Levels 0 and 1 share the first entry.
  return index + 1 < GetMaxPossibleLevel() ? &_setting.GetLevel(index) : nullptr;
}

std::vector<KeyAmountPair> Model::GetRewardsForLevel(std::int64_t level) const {
  const ProgressionLevel* entry = EntryOf(level);
  return entry ? entry->Rewards : std::vector<KeyAmountPair>();
}

GiftboxType Model::GetSuitcaseTypeForLevel(std::int64_t level) const {
  const ProgressionLevel* entry = EntryOf(level);
  return entry ? entry->SuitcaseType : GiftboxType::Common;
}

AnimateProgressData Model::GetAnimateProgressData() const {
  AnimateProgressData data{{SeenLevel(), Level()}, {SeenExperience(), Experience()}};
  // A seen level above a shrunken ladder leaves the tables empty. A level without rewards gets no
  // row in RewardTable, so readers must allow for a missing key.
  for (auto level = SeenLevel(); level <= std::min(Level(), GetMaxPossibleLevel()); ++level) {
    data.ExperienceTable[level] = GetExperienceForLevel(level);
    data.SuitcaseTypeTable[level] = GetSuitcaseTypeForLevel(level);
    for (const KeyAmountPair& reward : GetRewardsForLevel(level)) {
      if (const auto* instance = _wallet.GetCurrencyInstance(reward.Key)) {
        data.RewardTable[level].emplace_back(&instance->Currency(), reward.Amount);
      } else {
        CDebug::LogError(
            fmt::format("Reward is null from GetRewardsFromLevel for level: {}", level));
        data.RewardTable[level].emplace_back(nullptr, 0);
      }
    }
  }
  return data;
}

// A level above a ladder that has shrunk belongs to the last chapter.
int Model::GetChapterIndexForLevel(std::int64_t level) const {
  return _setting.GetChapterIndexForLevel(GetLevelAsIndex(std::min(level, GetMaxPossibleLevel())));
}

const ProgressionChapter* Model::GetChapterForLevel(std::int64_t level) const {
  return _setting.GetChapterForLevelIndex(GetLevelAsIndex(std::min(level, GetMaxPossibleLevel())));
}

bool Model::HasUnseenProgress() const {
  // Experience is compared for any difference because a level-up can lower it, say from 80 to 30.
  // A seen level above the real one is no progress.
  return SeenLevel() < Level() || SeenExperience() != Experience();
}

bool Model::IsLevelUpFlowPendingOrInProgress() const {
  return _levelUpFlowInProgress || _sleepingLevelUpFlowInProgress || HasUnseenProgress();
}

}  // namespace tessary

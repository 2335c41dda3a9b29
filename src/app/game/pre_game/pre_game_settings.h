// The remote settings for what comes before a game: tiers with their prices and rewards, boosters,
// the bot's difficulty, and the videos that get the player in for free.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/shell/game/difficulty_settings.h"
#include "app/shell/records/rewarded_video_setting.h"
#include "app/shell/settings/application_setting.h"
#include "foundation/resources/key_amount_pair.h"

namespace tessary {

struct PreGameReward {
  // Below 2 it counts as 1.
  int Multiplier = 0;
  // For each point scored, times the multiplier.
  std::vector<KeyAmountPair> ScoreBasedRewards;
  std::vector<KeyAmountPair> StaticRewards;

  void Describe(Fields& f);
};

struct PreGameTierData {
  // Also its position in the list.
  int Tier = 0;
  std::vector<KeyAmountPair> Costs;
  PreGameReward Reward;

  const std::vector<KeyAmountPair>& GetAllCosts() const { return Costs; }
  std::vector<KeyAmountPair> GetTotalCosts() const;
  void Describe(Fields& f);
};

// The unlock levels are level indexes.
struct PreGameSettingData {
  bool ContinueActiveGamesWithPlayButton = false;
  bool MultiplyMultipliersEnabled = true;
  bool BoostStreakEnabled = true;
  bool WildTileEnabled = true;
  int MultiplyMultipliersUnlockLevel = 2;
  int BoostStreakUnlockLevel = 2;
  int WildTileUnlockLevel = 2;
  // Negative for never.
  int BettingUnlockLevel = 5;
  std::vector<PreGameTierData> Tiers;
  std::shared_ptr<tessary::DifficultySettings> DifficultySettings;
  bool PlayWithVideoButtonEnabled = false;
  RewardedVideoSetting PlayWithVideoSetting{"TY_RV_FreePlay", -1, -1};

  void Describe(Fields& f);
};

class PreGameApplicationSetting final : public ApplicationSetting<PreGameSettingData> {
 public:
  explicit PreGameApplicationSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "PreGameConfig") {}

  // The first one for an unknown number; nothing when there are no tiers.
  std::optional<PreGameTierData> GetPayToPlayTierData(int tier) const;

  // Never null.
  std::shared_ptr<DifficultySettings> GetDifficultySettings() const;
  bool IsHardBot(int playedLevels, int streak) const {
    return GetDifficultySettings()->IsHardBot(playedLevels, streak);
  }
  bool ChangeVisualToHardBot(int levelIndex) const {
    return GetDifficultySettings()->ChangeVisualToHardBot(levelIndex);
  }

 private:
  std::shared_ptr<DifficultySettings> _defaultDifficulty = std::make_shared<DifficultySettings>();
};

struct PreGameRvDropdownData {
  bool Enabled = false;
  bool HideIfPreGameCostAffordable = false;
  double SecondsBetweenVideos = 0;

  void Describe(Fields& f);
};

class PreGameRvDropdownSetting final : public ApplicationSetting<PreGameRvDropdownData> {
 public:
  explicit PreGameRvDropdownSetting(vantor::ICommonMethods& commonMethods)
      : ApplicationSetting(commonMethods, "PreGameDropdownConfig") {}
};

// The stakes of the running game.
struct PreGameData {
  std::optional<PreGameTierData> TierData;
  bool DidPayToPlay = false;
};

}  // namespace tessary

/*
 * Ties the pre-game settings to their field names, and answers the lookups that must still give
 * something usable when the settings are incomplete. An unknown tier number falls back to the
 * first tier and missing difficulty settings to a default object, so callers have to handle only
 * an empty tier list.
 */
#include "app/game/pre_game/pre_game_settings.h"

#include "app/shell/currencies/amount_pairs.h"

namespace tessary {

void PreGameReward::Describe(Fields& f) {
  f("Multiplier", Multiplier);
  f("ScoreBasedRewards", ScoreBasedRewards)("StaticRewards", StaticRewards);
}

std::vector<KeyAmountPair> PreGameTierData::GetTotalCosts() const {
  return AmountPairExtensions::Flatten(Costs);
}

void PreGameTierData::Describe(Fields& f) { f("Tier", Tier)("Costs", Costs)("Reward", Reward); }

void PreGameSettingData::Describe(Fields& f) {
  f("ContinueActiveGamesWithPlayButton", ContinueActiveGamesWithPlayButton);
  f("MultiplyMultipliersEnabled", MultiplyMultipliersEnabled);
  f("BoostStreakEnabled", BoostStreakEnabled)("WildTileEnabled", WildTileEnabled);
  f("MultiplyMultipliersUnlockLevel", MultiplyMultipliersUnlockLevel);
  f("BoostStreakUnlockLevel", BoostStreakUnlockLevel)("WildTileUnlockLevel", WildTileUnlockLevel);
  f("BettingUnlockLevel", BettingUnlockLevel)("Tiers", Tiers);
  f("DifficultySettings", DifficultySettings);
  f("PlayWithVideoButtonEnabled", PlayWithVideoButtonEnabled);
  f("PlayWithVideoSetting", PlayWithVideoSetting);
}

std::optional<PreGameTierData> PreGameApplicationSetting::GetPayToPlayTierData(int tier) const {
  const auto& tiers = Settings().Tiers;
  if (tiers.empty()) return std::nullopt;
  // Matches the tier's own number, not its place in the list: with tiers 0, 1 and 2 in that order,
  // asking for 7 gives tier 0. front() relies on the empty check above.
  const auto found = std::ranges::find(tiers, tier, &PreGameTierData::Tier);
  return found != tiers.end() ? *found : tiers.front();
}

// The default is made once, together with the setting, so repeated calls share one object.
std::shared_ptr<DifficultySettings> PreGameApplicationSetting::GetDifficultySettings() const {
  return Settings().DifficultySettings ? Settings().DifficultySettings : _defaultDifficulty;
}

void PreGameRvDropdownData::Describe(Fields& f) {
  f("Enabled", Enabled)("HideIfPreGameCostAffordable", HideIfPreGameCostAffordable);
  f("SecondsBetweenVideos", SecondsBetweenVideos);
}

}  // namespace tessary

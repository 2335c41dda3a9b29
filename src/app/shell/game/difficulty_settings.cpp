/*
 * Turns the number of levels played, the streak and the active boosters into one number that
 * shifts the bot's difficulty, and picks a bot profile by weight. Random choices are seeded with
 * the level, so asking again gives the same answer while the settings stay the same. The methods
 * that are not const also write their answers to the Cached fields, so calling one changes what
 * analytics will read.
 */
#include "app/shell/game/difficulty_settings.h"

#include <algorithm>
#include <numeric>

#include "platform/core/math/rounding.h"
#include "platform/core/random/seeded_random.h"

namespace tessary {

// Both bounds are inclusive. Demanding a Chance above 0 also keeps the total weight in
// GetBotProfile above 0 whenever there is a candidate.
bool BotProfile::CanPlay(int level) const {
  return Chance > 0 && level >= FromLevel && (ToLevel < 1 || ToLevel >= level);
}

// Chance stays 0 here, so this profile would fail CanPlay; GetBotProfile returns it directly when
// nothing else fits. Each row adds up to 1.
BotProfile DifficultySettings::GetDefaultBotProfile() {
  return {.Name = "easy",
          .NumTilesChances = {{1.0f},
                              {0.4f, 0.6f},
                              {0.2f, 0.3f, 0.5f},
                              {0.15f, 0.25f, 0.3f, 0.3f},
                              {0.1f, 0.2f, 0.25f, 0.25f, 0.2f}}};
}

// Version B takes the flag of the level's profile and ignores the streak. Otherwise the level and
// streak modifiers are added: with a threshold of 4, a level modifier of 3 and a streak modifier
// of 1 make the bot hard.
bool DifficultySettings::IsHardBot(int playedLevels, int streak) {
  if (BotVersion == kBotVersionB) return CachedIsHardBot = GetBotProfile(playedLevels).IsHard;
  const int modifier =
      GetDifficultyModifierForLevel(playedLevels) +
      GetDifficultyModifierForStreak(streak, UseDynamicDifficultyForHardBotThreshold);
  return CachedIsHardBot = modifier >= HardBotDifficultyThreshold;
}

bool DifficultySettings::ChangeVisualToHardBot(int levelIndex) {
  constexpr float kChanceRounding = 0.005f;
  const double draw = SeededRandom(levelIndex).NextDouble();
  CachedIsHardLevel = false;
  // With the default chance of 0.01, draws above 0 and up to 0.015 pass. Levels that Modifiers
  // still covers are left out, whatever the draw.
  CachedIsHardRandom = draw > 0 && draw <= FakeHardBotRandomnessChance + kChanceRounding &&
                       levelIndex >= std::ssize(Modifiers);
  return CachedIsHardRandom;
}

BotProfile DifficultySettings::GetBotProfile(int playedLevels) const {
  std::vector<const BotProfile*> candidates;
  float total = 0;
  for (const BotProfile& profile : BotProfiles) {
    if (!profile.CanPlay(playedLevels)) continue;
    candidates.push_back(&profile);
    total += profile.Chance;
  }
  if (candidates.empty()) return GetDefaultBotProfile();

  const double draw = SeededRandom(playedLevels).NextDouble();
  float reached = 0;
  for (const BotProfile* profile : candidates) {
    reached += profile->Chance / total;
    if (draw <= reached) return *profile;
  }
  // Rounding can leave the sum of the shares just under 1; a draw above it falls to the last
  // candidate.
  return *candidates.back();
}

int DifficultySettings::GetDifficultyModifierForLevel(int playedLevels) const {
  const auto index = static_cast<std::size_t>(std::max(playedLevels, 0));
  if (index < Modifiers.size()) return Modifiers[index];
  // The remainder is taken from the whole level count, not from where Modifiers ends: with 10
  // modifiers and 4 looped ones, level 10 starts at looped entry 2.
  return ModifiersLooped.empty() ? 0 : ModifiersLooped[index % ModifiersLooped.size()];
}

// Only full intervals count, and a negative streak lowers the difficulty. With the default
// settings a streak of 5 gives 2, one of -5 gives -2, and one of 30 is capped at 10. An Interval
// below 1 is turned away before the division.
int DifficultySettings::GetDifficultyModifierForStreak(int streak,
                                                       bool useDynamicDifficulty) const {
  if (!useDynamicDifficulty || streak == 0 || DynamicDifficulty.Interval < 1) return 0;
  const float steps = std::floor(std::abs(static_cast<float>(streak)) /
                                 static_cast<float>(DynamicDifficulty.Interval));
  const float size =
      std::min(steps * DynamicDifficulty.Step, static_cast<float>(DynamicDifficulty.Max));
  return SaturatingCast<int>(streak > 0 ? size : -size);
}

// Goes through the configured modifiers, not the keys, so a key that is active twice counts once.
int DifficultySettings::GetDifficultyModifierForKeys(
    const std::vector<std::string>& activeKeys) const {
  int sum = 0;
  for (const KeyAmountPair& modifier : ModifiersForKeys) {
    if (std::ranges::find(activeKeys, modifier.Key) != activeKeys.end()) {
      sum += static_cast<int>(modifier.Amount);
    }
  }
  return sum;
}

std::vector<int> DifficultySettings::GetDifficultyComponents(
    int playedLevels, const std::vector<std::string>& activeBoosters, bool localPlayerUsedAllTiles,
    int streak) {
  // IsHardBot stands first, so it runs on every call and refreshes CachedIsHardBot even when the
  // setting alone would decide.
  const bool streakCounts = !IsHardBot(playedLevels, streak) || DynamicDifficultyUsedOnHardLevels;
  // The names and the amounts below are matched by position, so both lists must keep the same
  // order.
  CachedDifficultyComponents = {"Base", "Streak", "Boosters", "AllTilesUsed"};
  CachedDifficultyComponentsAmounts = {
      GetDifficultyModifierForLevel(playedLevels),
      GetDifficultyModifierForStreak(streak, streakCounts),
      GetDifficultyModifierForKeys(activeBoosters),
      localPlayerUsedAllTiles ? GetDifficultyModifierForKeys({"AllTilesUsed"}) : 0,
  };
  return CachedDifficultyComponentsAmounts;
}

int DifficultySettings::GetTotalDifficultyModifier(int playedLevels,
                                                   const std::vector<std::string>& activeBoosters,
                                                   bool localPlayerUsedAllTiles, int streak) {
  const std::vector<int> components =
      GetDifficultyComponents(playedLevels, activeBoosters, localPlayerUsedAllTiles, streak);
  return CachedTotalDifficultyModifier = std::reduce(components.begin(), components.end());
}

void DynamicDifficulty::Describe(Fields& f) { f("Step", Step)("Interval", Interval)("Max", Max); }

void BotProfile::Describe(Fields& f) {
  f("Name", Name)("Chance", Chance)("FromLevel", FromLevel)("ToLevel", ToLevel)("IsHard", IsHard);
  f("EndsGameIfPossible", EndsGameIfPossible)("NumTilesChances", NumTilesChances);
}

void DifficultySettings::Describe(Fields& f) {
  f("BotVersion", BotVersion)("Modifiers", Modifiers)("ModifiersLooped", ModifiersLooped);
  f("ModifiersForKeys", ModifiersForKeys)("ChanceUseMultipliers", ChanceUseMultipliers);
  f("ChanceUseAllLetters", ChanceUseAllLetters)("RandomnessStrength", RandomnessStrength);
  f("RandomnessCurve", RandomnessCurve)("DynamicDifficulty", DynamicDifficulty);
  f("DynamicDifficultyUsedOnHardLevels", DynamicDifficultyUsedOnHardLevels);
  f("HardBotDifficultyThreshold", HardBotDifficultyThreshold);
  f("UseDynamicDifficultyForHardBotThreshold", UseDynamicDifficultyForHardBotThreshold);
  f("FakeHardBotRandomnessChance", FakeHardBotRandomnessChance);
  f("EndGameIfPossibleBotA", EndGameIfPossibleBotA);
  f("LetPlayerEndGameIfPossibleBotA", LetPlayerEndGameIfPossibleBotA)("BotProfiles", BotProfiles);
  f("NeighbourConceptStrength", NeighbourConceptStrength);
  f("BotsCanPlaceIncorrectLetters", BotsCanPlaceIncorrectLetters);
}

}  // namespace tessary

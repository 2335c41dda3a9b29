// The bot's difficulty, a section of the remote setting "PreGameConfig". Bot "A" steers toward a
// target score that these modifiers shift; bot "B" plays by a profile.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/resources/key_amount_pair.h"

namespace tessary {

struct DynamicDifficulty {
  // Every Interval games of a streak add one Step, up to Max.
  float Step = 1;
  int Interval = 2;
  int Max = 10;

  void Describe(Fields& f);
};

struct BotProfile {
  std::string Name;
  // Its weight among the profiles that can play.
  float Chance = 0;
  int FromLevel = 0;
  // Below 1 for no upper bound.
  int ToLevel = 0;
  bool IsHard = false;
  bool EndsGameIfPossible = false;
  // Row n - 1 holds the chances of playing 1 to n correct tiles out of n.
  std::vector<std::vector<float>> NumTilesChances;

  bool CanPlay(int level) const;
  void Describe(Fields& f);
};

struct DifficultySettings {
  static constexpr std::string_view kBotVersionA = "A";
  static constexpr std::string_view kBotVersionB = "B";

  std::string BotVersion{kBotVersionA};
  // By the number of levels played; the looped list takes over where the first ends.
  std::vector<int> Modifiers;
  std::vector<int> ModifiersLooped;
  // By active booster, and for "AllTilesUsed".
  std::vector<KeyAmountPair> ModifiersForKeys;
  float ChanceUseMultipliers = 0;
  float ChanceUseAllLetters = 0;
  float RandomnessStrength = 0.5f;
  int RandomnessCurve = 2;
  tessary::DynamicDifficulty DynamicDifficulty;
  bool DynamicDifficultyUsedOnHardLevels = false;
  int HardBotDifficultyThreshold = 4;
  bool UseDynamicDifficultyForHardBotThreshold = false;
  float FakeHardBotRandomnessChance = 0.01f;
  bool EndGameIfPossibleBotA = false;
  bool LetPlayerEndGameIfPossibleBotA = false;
  std::vector<BotProfile> BotProfiles;
  float NeighbourConceptStrength = 0.4f;
  bool BotsCanPlaceIncorrectLetters = false;

  // What the operations below answered last, for analytics.
  bool CachedIsHardLevel = false;
  bool CachedIsHardRandom = false;
  bool CachedIsHardBot = false;
  int CachedTotalDifficultyModifier = 0;
  std::vector<int> CachedDifficultyComponentsAmounts;
  std::vector<std::string> CachedDifficultyComponents;

  static BotProfile GetDefaultBotProfile();

  bool IsHardBot(int playedLevels, int streak);
  // Whether to dress an ordinary bot as a hard one; always the same answer for one level.
  bool ChangeVisualToHardBot(int levelIndex);
  BotProfile GetBotProfile(int playedLevels) const;

  int GetDifficultyModifierForLevel(int playedLevels) const;
  int GetDifficultyModifierForStreak(int streak, bool useDynamicDifficulty) const;
  int GetDifficultyModifierForKeys(const std::vector<std::string>& activeKeys) const;
  // The modifiers for the level, the streak, the boosters and the player's full turn.
  std::vector<int> GetDifficultyComponents(int playedLevels,
                                           const std::vector<std::string>& activeBoosters,
                                           bool localPlayerUsedAllTiles, int streak);
  int GetTotalDifficultyModifier(int playedLevels, const std::vector<std::string>& activeBoosters,
                                 bool localPlayerUsedAllTiles, int streak);
  void Describe(Fields& f);
};

}  // namespace tessary

// The remote setting "CoreGameConfig": prices, power-ups, streaks and a few board rules. A section
// that is missing switches its feature off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary::puzzle {

// The base price plus the step for this purchase; the last step repeats.
int GetIncrementedPrice(int basePrice, const std::vector<int>& steps, int earlierPurchases);

// What hints and swaps have in common.
struct PowerUpSettings {
  int FreePerMatch = 0;
  int DefaultPrice = 0;
  std::vector<int> IncrementPrice;
  bool ResetPriceEachTurn = false;
  int PackPrice = 0;
  int PackAmount = 0;

  // The gem price of the next paid use, before the betting tier's multiplier.
  int GetPrice(int paidUsesInGame, int paidUsesInTurn) const;
  void Describe(Fields& f);
};

struct SwapSettings : PowerUpSettings {
  float MinSameLettersProbability = 0;
  float MaxSameLettersProbability = 0;
  float SameLettersProbabilityIncrementPerSwap = 0;
  // A swap gives other tiles, but not necessarily other letters.
  bool AffectsLetterInstanceOnly = false;

  void Describe(Fields& f);
};

struct HintSettings : PowerUpSettings {
  bool PersistHintsVisibility = false;
  float ProbabilityLetterIsInDeck = 0;
  bool UseAlternativeHintLogic = false;

  void Describe(Fields& f);
};

struct BoosterSetting {
  std::int64_t BoosterMiniShopPricePerItem = 0;
  int BoosterMiniShopAmount = 0;

  void Describe(Fields& f);
};

struct MultiplyMultipliersSetting : BoosterSetting {
  int MultiplierValue = 0;

  void Describe(Fields& f);
};

struct BoostStreakSetting : BoosterSetting {
  int StreakIndex = 0;
  bool GiveRewards = false;

  void Describe(Fields& f);
};

struct WildTileSetting : BoosterSetting {
  int Count = 0;

  void Describe(Fields& f);
};

struct BoosterSettings {
  std::optional<MultiplyMultipliersSetting> MultiplyMultipliers;
  std::optional<BoostStreakSetting> BoostStreak;
  std::optional<WildTileSetting> WildTile;

  void Describe(Fields& f);
};

struct BoardLoaderSettings {
  std::string TypeRemote;
  std::string TypeLocal;
  std::string TypeOld;
  // "remote", "local", or anything else for the old built-in loader.
  std::string Type;
  std::string Path;
  std::string PathPostfix;

  void Describe(Fields& f);
};

struct StreakSettings {
  static constexpr int kMinDeckTilesCount = 3;
  static constexpr int kMaxDeckTilesCount = 5;
  // From this streak on, every turn brings the full-streak reward.
  static constexpr int kMaxStreak = 3;
  static constexpr int kRewardMultiplier = 3;
  static constexpr std::string_view kMaxRewardWildTileId = "wildtile";

  bool IsEnabled = false;
  int TileCountIfDisabled = 0;
  int FreeStreakRestores = 0;
  bool RestoreStreakWithGems = false;
  int StreakRestoreGemPrice = 0;
  // "wildtile", or anything else for a multiplier.
  std::string MaxStreakRewardType;
  std::vector<int> RestoreStreakIncrementedPrice;

  // The tiles of a turn for a player with this streak. With streaks off and no usable count, the
  // basic deal.
  int GetTileCount(int streak) const;
  void Describe(Fields& f);
};

struct StarterLettersSetting {
  int FromLevel = 0;
  int ToLevel = 0;
  float FromFill = 0;

  void Describe(Fields& f);
};

struct EndTurnPopupSetting {
  bool HideMisplacedTilesPopup = false;
  bool HideUnusedTilesPopup = false;
  bool HideStreakReminderPopup = false;

  void Describe(Fields& f);
};

struct HowToPlayTutorial {
  bool AutoShow = false;
  int AutoShowUntilLevel = 0;
  int ShowZoomTutorialAtLevel = 0;

  void Describe(Fields& f);
};

struct CoreGameConfig {
  int UndoPowerUpPrice = 0;
  bool RepeatLevelAfterLoss = false;
  bool MultiplyPricesWithBetTier = false;
  std::optional<puzzle::SwapSettings> SwapSettings;
  std::optional<puzzle::HintSettings> HintSettings;
  std::optional<puzzle::BoosterSettings> BoosterSettings;
  int MinNumMultipliersPerLevel = 0;
  float MultiplierChancePerLetter = 0;
  bool SwapsAndHintsPacksOfThree = false;
  std::optional<puzzle::BoardLoaderSettings> BoardLoaderSettings;
  std::vector<std::string> DisabledOnboardingIds;
  std::optional<puzzle::StreakSettings> StreakSettings;
  std::optional<StarterLettersSetting> StarterLetters;
  bool RemoveOneLetterWordsAll = false;
  bool RemoveOneLetterWordsNonEdge = false;
  puzzle::EndTurnPopupSetting EndTurnPopupSetting;
  std::optional<puzzle::HowToPlayTutorial> HowToPlayTutorial;
  bool KeepUnusedLetters = false;
  bool UseAlternativeButtonLayout = false;

  // The section, or an empty one when it is missing.
  const puzzle::SwapSettings& GetSwapSettings() const;
  const puzzle::HintSettings& GetHintSettings() const;
  const puzzle::BoosterSettings& GetBoosterSettings() const;
  const puzzle::StreakSettings& GetStreakSettings() const;
  std::string GetBoardPathPostfix() const;
  // One error line for each section that a game needs and lacks.
  void LogMissingSections() const;

  // One random draw each.
  bool IncludeLettersInDeckWhenSwapping(int swapCount) const;
  bool TakeHintLetterFromPlayerDeck() const;

  bool IsOnboardingIdDisabled(std::string_view onboardingId) const;
  bool HowToPlayTutorialAutoShowEnabled(int playedLevels) const;
  void Describe(Fields& f);
};

}  // namespace tessary::puzzle

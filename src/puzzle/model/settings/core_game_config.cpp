/*
 * Answers the game's questions about prices, tile counts and chances from the remote settings. The
 * section getters go through OrEmpty, so calculations on a missing section work with its default
 * values instead of testing for it. The Describe methods tie each field to its key, and a derived
 * section passes the same Fields to its base first.
 */
#include "puzzle/model/settings/core_game_config.h"

#include "foundation/logging/cdebug.h"
#include "platform/core/random/random.h"
#include "platform/core/text/unicode.h"

namespace tessary::puzzle {
namespace {

// Returns a reference, so the fallback is static: one default object per section type, which
// outlives the call. A present section is referenced in place and lives only as long as the
// optional's value.
template <typename Section>
const Section& OrEmpty(const std::optional<Section>& section) {
  static const Section kEmpty;
  return section ? *section : kEmpty;
}

}  // namespace

// Steps are added to the base price, not to each other. With base 10 and steps 0, 5, 10, the
// purchases cost 10, 15, 20 and then 20 again. A negative count is treated as 0. The test for an
// empty list must come first, since the clamp would otherwise get an upper bound of -1 and there
// would be no step to read.
int GetIncrementedPrice(int basePrice, const std::vector<int>& steps, int earlierPurchases) {
  if (steps.empty()) return basePrice;
  return basePrice + steps[std::clamp(earlierPurchases, 0, static_cast<int>(steps.size()) - 1)];
}

// The flag selects which count walks the steps: with the turn's count the price falls back to the
// first step when that count restarts, with the game's count it keeps climbing.
int PowerUpSettings::GetPrice(int paidUsesInGame, int paidUsesInTurn) const {
  return GetIncrementedPrice(DefaultPrice, IncrementPrice,
                             ResetPriceEachTurn ? paidUsesInTurn : paidUsesInGame);
}

int StreakSettings::GetTileCount(int streak) const {
  // Streaks 0, 1 and 2 give 3, 4 and 5 tiles; longer ones stay at 5, and a negative streak counts
  // as 0.
  if (IsEnabled) return std::min(kMinDeckTilesCount + std::max(streak, 0), kMaxDeckTilesCount);
  // With streaks off, a count of 0 or less gives 3 and a count of 9 gives 5, but 1 and 2 are kept
  // as they are, so the result can be below kMinDeckTilesCount.
  if (TileCountIfDisabled < 1) return kMinDeckTilesCount;
  return std::min(TileCountIfDisabled, kMaxDeckTilesCount);
}

const SwapSettings& CoreGameConfig::GetSwapSettings() const { return OrEmpty(SwapSettings); }

const HintSettings& CoreGameConfig::GetHintSettings() const { return OrEmpty(HintSettings); }

const BoosterSettings& CoreGameConfig::GetBoosterSettings() const {
  return OrEmpty(BoosterSettings);
}

const StreakSettings& CoreGameConfig::GetStreakSettings() const { return OrEmpty(StreakSettings); }

std::string CoreGameConfig::GetBoardPathPostfix() const {
  return OrEmpty(BoardLoaderSettings).PathPostfix;
}

// Reports only the sections listed here. The others may be absent without an error, and a new
// required section needs its own row.
void CoreGameConfig::LogMissingSections() const {
  const std::pair<std::string_view, bool> sections[] = {
      {"SwapSettings", SwapSettings.has_value()},
      {"HintSettings", HintSettings.has_value()},
      {"BoosterSettings", BoosterSettings.has_value()},
      {"StreakSettings", StreakSettings.has_value()},
  };
  for (const auto& [name, present] : sections) {
    if (!present)
      CDebug::LogError(fmt::format("CoreGameConfig has no {}; the feature is off.", name));
  }
}

bool CoreGameConfig::IncludeLettersInDeckWhenSwapping(int swapCount) const {
  // The type needs its qualifier because inside the class the plain name means the optional
  // member.
  const puzzle::SwapSettings& swap = GetSwapSettings();
  // The chance grows with each swap up to the maximum. With minimum 0.2, increment 0.1 and maximum
  // 0.5, swap counts 0, 2 and 5 give 0.2, 0.4 and 0.5.
  const float chance = swap.MinSameLettersProbability +
                       swap.SameLettersProbabilityIncrementPerSwap * static_cast<float>(swapCount);
  return Random::Shared().Value() < std::min(chance, swap.MaxSameLettersProbability);
}

// Each call draws anew, so two calls may disagree; a caller that needs the answer twice must keep
// it.
bool CoreGameConfig::TakeHintLetterFromPlayerDeck() const {
  return Random::Shared().Value() <= GetHintSettings().ProbabilityLetterIsInDeck;
}

bool CoreGameConfig::IsOnboardingIdDisabled(std::string_view onboardingId) const {
  return std::ranges::any_of(DisabledOnboardingIds, [onboardingId](const std::string& id) {
    return EqualsIgnoreCase(id, onboardingId);
  });
}

// With AutoShowUntilLevel 3, this holds after 0, 1 or 2 played levels. A missing section gives
// false.
bool CoreGameConfig::HowToPlayTutorialAutoShowEnabled(int playedLevels) const {
  return HowToPlayTutorial && HowToPlayTutorial->AutoShow &&
         playedLevels < HowToPlayTutorial->AutoShowUntilLevel;
}

void PowerUpSettings::Describe(Fields& f) {
  f("FreePerMatch", FreePerMatch)("DefaultPrice", DefaultPrice)("IncrementPrice", IncrementPrice);
  f("ResetPriceEachTurn", ResetPriceEachTurn)("PackPrice", PackPrice)("PackAmount", PackAmount);
}

void SwapSettings::Describe(Fields& f) {
  // This Describe hides the base's, so without the explicit call the shared price and pack keys
  // would be left out.
  PowerUpSettings::Describe(f);
  f("MinSameLettersProbability", MinSameLettersProbability);
  f("MaxSameLettersProbability", MaxSameLettersProbability);
  f("SameLettersProbabilityIncrementPerSwap", SameLettersProbabilityIncrementPerSwap);
  f("AffectsLetterInstanceOnly", AffectsLetterInstanceOnly);
}

void HintSettings::Describe(Fields& f) {
  PowerUpSettings::Describe(f);
  f("PersistHintsVisibility", PersistHintsVisibility);
  f("ProbabilityLetterIsInDeck", ProbabilityLetterIsInDeck);
  f("UseAlternativeHintLogic", UseAlternativeHintLogic);
}

void BoosterSetting::Describe(Fields& f) {
  f("BoosterMiniShopPricePerItem", BoosterMiniShopPricePerItem);
  f("BoosterMiniShopAmount", BoosterMiniShopAmount);
}

void MultiplyMultipliersSetting::Describe(Fields& f) {
  BoosterSetting::Describe(f);
  f("MultiplierValue", MultiplierValue);
}

void BoostStreakSetting::Describe(Fields& f) {
  BoosterSetting::Describe(f);
  f("StreakIndex", StreakIndex)("GiveRewards", GiveRewards);
}

void WildTileSetting::Describe(Fields& f) {
  BoosterSetting::Describe(f);
  f("Count", Count);
}

void BoosterSettings::Describe(Fields& f) {
  f("MultiplyMultipliers", MultiplyMultipliers)("BoostStreak", BoostStreak)("WildTile", WildTile);
}

void BoardLoaderSettings::Describe(Fields& f) {
  f("TypeRemote", TypeRemote)("TypeLocal", TypeLocal)("TypeOld", TypeOld)("Type", Type);
  f("Path", Path)("PathPostfix", PathPostfix);
}

void StreakSettings::Describe(Fields& f) {
  f("IsEnabled", IsEnabled)("TileCountIfDisabled", TileCountIfDisabled);
  f("FreeStreakRestores", FreeStreakRestores)("RestoreStreakWithGems", RestoreStreakWithGems);
  f("StreakRestoreGemPrice", StreakRestoreGemPrice)("MaxStreakRewardType", MaxStreakRewardType);
  f("RestoreStreakIncrementedPrice", RestoreStreakIncrementedPrice);
}

void StarterLettersSetting::Describe(Fields& f) {
  f("FromLevel", FromLevel)("ToLevel", ToLevel)("FromFill", FromFill);
}

void EndTurnPopupSetting::Describe(Fields& f) {
  f("HideMisplacedTilesPopup", HideMisplacedTilesPopup);
  f("HideUnusedTilesPopup", HideUnusedTilesPopup);
  f("HideStreakReminderPopup", HideStreakReminderPopup);
}

void HowToPlayTutorial::Describe(Fields& f) {
  f("AutoShow", AutoShow)("AutoShowUntilLevel", AutoShowUntilLevel);
  f("ShowZoomTutorialAtLevel", ShowZoomTutorialAtLevel);
}

// The optional sections are passed as optionals, which keeps a missing section distinct from one
// full of defaults; LogMissingSections relies on that.
void CoreGameConfig::Describe(Fields& f) {
  f("UndoPowerUpPrice", UndoPowerUpPrice)("RepeatLevelAfterLoss", RepeatLevelAfterLoss);
  f("MultiplyPricesWithBetTier", MultiplyPricesWithBetTier)("SwapSettings", SwapSettings);
  f("HintSettings", HintSettings)("BoosterSettings", BoosterSettings);
  f("MinNumMultipliersPerLevel", MinNumMultipliersPerLevel);
  f("MultiplierChancePerLetter", MultiplierChancePerLetter);
  f("SwapsAndHintsPacksOfThree", SwapsAndHintsPacksOfThree);
  f("BoardLoaderSettings", BoardLoaderSettings)("DisabledOnboardingIds", DisabledOnboardingIds);
  f("StreakSettings", StreakSettings)("StarterLetters", StarterLetters);
  f("RemoveOneLetterWordsAll", RemoveOneLetterWordsAll);
  f("RemoveOneLetterWordsNonEdge", RemoveOneLetterWordsNonEdge);
  f("EndTurnPopupSetting", EndTurnPopupSetting)("HowToPlayTutorial", HowToPlayTutorial);
  f("KeepUnusedLetters", KeepUnusedLetters);
  f("UseAlternativeButtonLayout", UseAlternativeButtonLayout);
}

}  // namespace tessary::puzzle

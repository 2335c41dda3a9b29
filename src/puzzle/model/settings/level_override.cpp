/*
 * Finds the override for a level by the number of started levels, and within it the one for a turn
 * by its round. Both lookups can come back empty, so callers must test the result.
 */
#include "puzzle/model/settings/level_override.h"

namespace tessary::puzzle {

// With two entries, rounds 0 and 1 get their own; round 2 onwards gets the second if the last one
// repeats, otherwise null. The pointer leads into RoundsOverrides, so it must not outlive this
// object.
const RoundOverride* LevelOverride::GetRoundOverride(int round) const {
  if (RoundsOverrides.empty() || round < 0) return nullptr;
  if (round < std::ssize(RoundsOverrides)) return &RoundsOverrides[round];
  return RepeatLastRoundOverrideUntilGameOver ? &RoundsOverrides.back() : nullptr;
}

std::optional<LevelOverride> LevelOverrideConfig::GetLevelOverrideSetting(int startedLevels) const {
  // The count starts at 1: the first started level takes entry 0, and a count of 0 does too.
  const int index = std::max(startedLevels, 1) - 1;
  if (index >= std::ssize(LevelOverrides)) return std::nullopt;
  return LevelOverrides[index];
}

void StarterLetters::Describe(Fields& f) {
  f("StarterLetterPercentage", StarterLetterPercentage);
  f("StarterLettersChanceCreateAlmostCompletedWords",
    StarterLettersChanceCreateAlmostCompletedWords);
}

void RoundOverride::Describe(Fields& f) {
  f("BotChanceCreateAlmostCompletedWords", BotChanceCreateAlmostCompletedWords);
  f("PlayerChanceOfLettersCanCompleteWords", PlayerChanceOfLettersCanCompleteWords);
  f("BotCanEndGame", BotCanEndGame);
}

void LevelOverride::Describe(Fields& f) {
  f("HideMultipliers", HideMultipliers)("HideHintButton", HideHintButton);
  f("HideSwapButton", HideSwapButton)("HideEndTurnPopups", HideEndTurnPopups);
  f("StarterLetters", StarterLetters)("RoundsOverrides", RoundsOverrides);
  f("RepeatLastRoundOverrideUntilGameOver", RepeatLastRoundOverrideUntilGameOver);
  f("BotCanEndGame", BotCanEndGame);
}

void LevelOverrideConfig::Describe(Fields& f) { f("LevelOverrides", LevelOverrides); }

}  // namespace tessary::puzzle

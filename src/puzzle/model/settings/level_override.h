// The remote setting "LevelOverrideConfig": how a new player's first games are made gentler, level
// by level and turn by turn.
#pragma once

#include <optional>
#include <vector>

#include "platform/core/data/fields.h"

namespace tessary::puzzle {

struct StarterLetters {
  // The share of answer cells revealed at the start.
  float StarterLetterPercentage = 0;
  // The share of those that is arranged into words lacking one letter.
  float StarterLettersChanceCreateAlmostCompletedWords = 0;

  void Describe(Fields& f);
};

struct RoundOverride {
  // The share of the bot's tiles that prepares a word for the player.
  float BotChanceCreateAlmostCompletedWords = 0;
  // The share of the player's deal that is drawn from letters which complete words.
  float PlayerChanceOfLettersCanCompleteWords = 0;
  bool BotCanEndGame = true;

  void Describe(Fields& f);
};

struct LevelOverride {
  bool HideMultipliers = false;
  bool HideHintButton = false;
  bool HideSwapButton = false;
  bool HideEndTurnPopups = false;
  std::optional<puzzle::StarterLetters> StarterLetters;
  std::vector<RoundOverride> RoundsOverrides;
  bool RepeatLastRoundOverrideUntilGameOver = false;
  bool BotCanEndGame = false;

  // For a player who has played this many turns; null when none applies.
  const RoundOverride* GetRoundOverride(int round) const;
  void Describe(Fields& f);
};

struct LevelOverrideConfig {
  std::vector<LevelOverride> LevelOverrides;

  std::optional<LevelOverride> GetLevelOverrideSetting(int startedLevels) const;
  void Describe(Fields& f);
};

}  // namespace tessary::puzzle

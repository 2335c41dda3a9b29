// The result of a game that a developer's tool ends at once: won 100 to nothing, as if 15 tiles,
// 5 of them on multipliers worth 10 in all, had been placed; the rest comes from the game itself.
#pragma once

#include "app/shell/game/game_result_data.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {

inline GameResultData CheatWinResult(const GameState& state, int currentRoundStreak,
                                     int wordsCompleted) {
  return {.GameResult = GameResult::Win,
          .Score = 100,
          .TilesPlayed = 15,
          .MultipliersPlayed = 5,
          .MultipliersPlayedValue = 10,
          .BestRoundScore = state.BestRoundScore,
          .HardBot = state.IsHardBot,
          .CurrentRoundStreak = currentRoundStreak,
          .PerfectGame = state.PerfectGame,
          .WordsCompleted = wordsCompleted,
          .OpponentScore = 0,
          .BoardId = state.LevelName,
          .GameFinishReason = GameFinishReason::Cheat};
}

}  // namespace tessary::puzzle

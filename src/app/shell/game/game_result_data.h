// How a game ended, as the puzzle reports it to the rest of the application.
#pragma once

#include <string>

namespace tessary {

enum class GameResult { Win, Lose };
enum class GameFinishReason { GameEnd, Forfeit, Cheat };

struct GameResultData {
  tessary::GameResult GameResult = GameResult::Lose;
  int Score = 0;
  // Tiles that the player placed correctly; how many of them lay on a multiplier; those factors'
  // sum.
  int TilesPlayed = 0;
  int MultipliersPlayed = 0;
  int MultipliersPlayedValue = 0;
  int BestRoundScore = 0;
  bool HardBot = false;
  int CurrentRoundStreak = 0;
  // Every tile of every turn was placed correctly.
  bool PerfectGame = false;
  int WordsCompleted = 0;
  int OpponentScore = 0;
  std::string BoardId;
  tessary::GameFinishReason GameFinishReason = GameFinishReason::GameEnd;

  bool DidWin() const { return GameResult == GameResult::Win; }
};

}  // namespace tessary

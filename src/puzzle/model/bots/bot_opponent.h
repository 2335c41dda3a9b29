// The opponent's mind for one game: its tile allowance, its streak reward and its move.
#pragma once

#include <memory>

#include "puzzle/model/bots/bot_move.h"
#include "puzzle/model/game/game_state.h"
#include "puzzle/model/settings/core_game_config.h"

namespace tessary::puzzle {

// Reshapes a move so that it leaves a word for the player to finish.
BotMoveTiles GetMoveWithLevelOverride(int maxPlayableTiles, BotMoveTiles defaultMoves,
                                      const RoundOverride& round, int seed,
                                      const BoardModel& board);

class BotOpponent {
 public:
  enum class StreakReward { None, WildTile, Multiplier };

  BotOpponent(BoardModel& board, GameState& state, const CoreGameConfig& config,
              const CoreInput& input);

  int GetMaxSpawnCount(PlayerType player) const;
  int GetMaxPlayableTilesBot() const;
  StreakReward GetStreakReward() const;
  // The next move leaves the multipliers to the player, who has paid to raise them.
  void SetMultiplyMultipliersActive() { _isMultiplyMultipliersActive = true; }
  // A scripted level's next opponent move, when one is left, in place of the bot's own.
  BotMoveTiles ChooseMove();

 private:
  BotMoveDifficultyParameters GetDifficultyParameters() const;

  BoardModel& _board;
  GameState& _state;
  const CoreGameConfig& _config;
  const CoreInput& _input;
  std::unique_ptr<IBotMove> _botMove;
  bool _isMultiplyMultipliersActive = false;
};

}  // namespace tessary::puzzle

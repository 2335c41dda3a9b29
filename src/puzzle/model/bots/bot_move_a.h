// The bot that keeps a game close: of many random moves it plays the one that brings its score
// nearest to a target around the player's. It places correct letters only.
#pragma once

#include "puzzle/model/bots/bot_move.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {

class BotMoveA : public IBotMove {
 public:
  explicit BotMoveA(const GameState& state) : _state(state) {}

  BotMove GetTilesToAddToBoard(const BoardModel& board, const BotTurn& turn) override;

 private:
  LetterCells DrawCells(const BoardModel& board, int amount, bool excludeMultipliers = false) const;
  LetterCells FindBestMove(const BoardModel& board, const BotTurn& turn, int target) const;

  const GameState& _state;
};

}  // namespace tessary::puzzle

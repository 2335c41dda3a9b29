// The bot that plays like a person: it works outward from the clues and the known letters, gets a
// number of tiles right that its profile's table decides, and may guess wrong with the rest.
#pragma once

#include "puzzle/model/bots/bot_move.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {

class BotMoveB : public IBotMove {
 public:
  explicit BotMoveB(GameState& state) : _state(state) {}

  BotMove GetTilesToAddToBoard(const BoardModel& board, const BotTurn& turn) override;

 private:
  GameState& _state;
};

}  // namespace tessary::puzzle

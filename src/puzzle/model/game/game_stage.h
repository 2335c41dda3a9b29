// The presentation, as far as the turn flow has to wait for it or order it about.
#pragma once

#include "platform/core/async/task.h"
#include "puzzle/model/game/end_turn_result.h"

namespace tessary::puzzle {

class IGameStage {
 public:
  virtual ~IGameStage() = default;

  // Everything before the first move: tutorial, intro, board, starter letters.
  virtual Task<> ShowOpening() = 0;
  // The board takes no input from here until UnlockBoard.
  virtual void LockBoard(PlayerType player) = 0;
  // An advert or an offer between two turns.
  virtual Task<> ShowInterlude(PlayerType nextPlayer, int round) = 0;
  virtual void UnlockBoard(PlayerType nextPlayer) = 0;
  virtual void GameEnded() = 0;
};

}  // namespace tessary::puzzle

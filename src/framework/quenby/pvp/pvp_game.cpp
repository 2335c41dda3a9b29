/*
 * Derives the result from the two scores alone: 3 against 2 is Won, and NaN fails both
 * comparisons, leaving Draw.
 */
#include "framework/quenby/pvp/pvp_game.h"

namespace tessary::quenby {

GameDetailedStatus AbstractPvpGame::GetFinalStanding() const {
  const double player = GetPlayerScore(), opponent = GetOpponentScore();
  if (player > opponent) return GameDetailedStatus::Won;
  if (player < opponent) return GameDetailedStatus::Lost;
  return GameDetailedStatus::Draw;
}

}  // namespace tessary::quenby

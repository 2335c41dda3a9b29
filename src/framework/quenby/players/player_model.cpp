/*
 * Copies a record into the observable model, writing only the fields that differ, then lets the
 * subclass do the rest.
 */
#include "framework/quenby/players/player_model.h"

namespace tessary::quenby {

void PlayerModelBase::UpdateModel(const Player& player) {
  SetIfChanged(UserId, player.UserId);
  SetIfChanged(Username, player.Username);
  SetIfChanged(DisplayName, player.DisplayName);
  SetIfChanged(IsCurrentPlayer, player.IsCurrentPlayer);
  Update(player);
}

}  // namespace tessary::quenby

// What the pre-game popup is given, and what it answers.
#pragma once

#include "app/game/pre_game/pre_game_settings.h"
#include "app/meta/async_games/async_game_model.h"
#include "platform/engine/draw/sprite.h"

namespace tessary {

struct PreGameViewData {
  // The game that this one goes on with, if any.
  AsyncGamePtr AsyncGame;
  Sprite LocalPlayerAvatarSprite;
  // Empty while the opponent is still to be chosen.
  std::string OpponentId;
  std::string OpponentName;
  Sprite OpponentAvatarSprite;
  bool IsHardbot = false;
  Sprite GameTypeIcon;
  bool IsAsyncEnabled = false;
  // Opened by the game rather than by a press of the player's, such as a rematch counted down to.
  bool OpensByItself = false;
};

// The player has paid for a game, or earned it.
struct PreGameChoice {
  std::optional<PreGameTierData> TierData;
  bool DidPay = false;
  AsyncGamePtr AsyncGame;
  bool AsyncSearchAnim = false;
};

enum class PreGameViewResult { Play, Close };

}  // namespace tessary

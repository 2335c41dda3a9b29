// What analytics should know of the game being played. The game flow and the screens that start a
// game write it; the tracking controllers read it.
#pragma once

#include <optional>
#include <string>

#include "app/meta/async_games/async_game_model.h"
#include "platform/core/events/event.h"

namespace tessary {

struct GameTrackingContext {
  void SetGameModeTiers(std::string tier1, std::string tier2) {
    GameModeTier1 = std::move(tier1);
    GameModeTier2 = std::move(tier2);
  }
  void ResetGameModeTiers() { SetGameModeTiers({}, {}); }
  void ResetAsyncTrackingValues() {
    GameStartCode.clear();
    CurrentAsyncGame.reset();
  }

  bool InCore = false;
  // Empty for none.
  std::string GameModeTier1;
  std::string GameModeTier2;
  // One of AsyncGameStartPoint.
  std::string GameStartCode;
  AsyncGamePtr CurrentAsyncGame;

  // A video has earned something, at this placement.
  Event<std::string> OnRewardedVideoShown;
};

}  // namespace tessary

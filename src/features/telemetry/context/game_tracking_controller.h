// Holds the game-mode tiers of the game being set up or played, and whether the puzzle is being
// played, for the context of the game events.
#pragma once

#include <string>

#include "app/meta/tracking/game_tracking.h"

namespace tessary::telemetry {

class GameTrackingController final : public IGameTrackingController {
 public:
  // With the tiers of another feature's board request, or the standard tier and none.
  void SetGameModeTiers(std::string gameModeTier1, std::string gameModeTier2) override {
    _gameModeTier1 = std::move(gameModeTier1);
    _gameModeTier2 = std::move(gameModeTier2);
  }
  // At the end of a core game.
  void ResetGameModeTiers() override { SetGameModeTiers({}, {}); }
  const std::string& GetGameModeTier1() const { return _gameModeTier1; }
  const std::string& GetGameModeTier2() const { return _gameModeTier2; }

  // From the start of a game until the return to the menu.
  void SetInCore(bool inCore) override { InCore = inCore; }
  bool InCore = false;

 private:
  // Empty for none.
  std::string _gameModeTier1;
  std::string _gameModeTier2;
};

}  // namespace tessary::telemetry

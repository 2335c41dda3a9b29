// What the game flow and its screens tell analytics of the game that they set up and play. The
// tracking controllers implement these; main binds them.
#pragma once

#include <optional>
#include <string>

#include "app/meta/async_games/async_game_model.h"

namespace tessary {

// The game-mode tiers of the game being set up, and whether the puzzle is being played.
class IGameTrackingController {
 public:
  // The tier 1 of an ordinary game.
  static constexpr const char* GameModeTierStandard = "Standard";

  virtual ~IGameTrackingController() = default;
  // Empty for none.
  virtual void SetGameModeTiers(std::string gameModeTier1, std::string gameModeTier2) = 0;
  virtual void ResetGameModeTiers() = 0;
  virtual void SetInCore(bool inCore) = 0;
};

// Which asynchronous game is being played, and how it was started.
class IAsyncGameTracking {
 public:
  virtual ~IAsyncGameTracking() = default;
  // One of AsyncGameStartPoint; none gives its first, "not_defined".
  virtual void SetGameStartCodeTrackingValue(std::optional<std::string> value) = 0;
  virtual void SetCurrentAsyncGame(AsyncGamePtr asyncGame) = 0;
  virtual void ResetAsyncTrackingValues() = 0;
};

// Economy moments that are no transaction.
class IEconomyTracking {
 public:
  virtual ~IEconomyTracking() = default;
  // A video has earned something, at this placement.
  virtual void TrackRewardedVideoShown(const std::string& placement) = 0;
  // A power-up used for free. Without a type of engagement the reason stands for it.
  virtual void TrackEconomyPrecursor(const std::string& reason,
                                     std::optional<std::string> typeOfEngagement) = 0;
};

}  // namespace tessary

// What analytics wants to know of the bot's moves.
#pragma once

namespace tessary::puzzle {

class IBotTracking {
 public:
  virtual ~IBotTracking() = default;
  // After each move, with the game's index.
  virtual void SetRoundScoreModifiers(int botScoreRandomModifier, int gameId) = 0;
};

}  // namespace tessary::puzzle

// Reports the life of a game to analytics: its start or continuation, each round, and its end.
#pragma once

#include <string>
#include <vector>

#include "platform/core/async/task.h"
#include "puzzle/model/addons/board_addons.h"
#include "puzzle/model/game/game_state_controller.h"

namespace tessary::puzzle {

// How often each wild tile and multiplier occurs, in the order of first appearance.
struct KeyedCounts {
  std::vector<std::string> Keys;
  std::vector<int> Amounts;

  void Add(const std::string& key);
};

class GameTracking final : public Owner {
 public:
  GameTracking(const GameState& state, const BoardAddons& addons, GameStateController& game);

  // Once the add-ons and the opponent's profile are known. The event goes out a frame later, so
  // that its context is read once the game has settled on the screen.
  Task<> TrackGameOpened() const;

 private:
  // The bot's last turn, which goes out with the player's next one.
  struct OpponentTurn {
    int Score = 0;
    int ItemsSuccessful = 0;
    KeyedCounts Available;
    KeyedCounts Activated;
  };

  void RoundCompleted(const EndTurnResult& result, int round);
  void TrackMatchCompleted() const;
  template <typename GameEvent>
  void Send(void (*track)(const GameEvent&), GameEvent event = {}) const;

  const GameState& _state;
  const BoardAddons& _addons;
  OpponentTurn _opponent;
};

}  // namespace tessary::puzzle

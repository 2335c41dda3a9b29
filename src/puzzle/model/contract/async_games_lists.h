// The lists of the player's other games against bots, which the footer opens while the bot thinks.
// The game around the puzzle provides them; a choice from either opens that game instead.
#pragma once

#include <functional>
#include <optional>

#include "app/meta/async_games/async_game_model.h"
#include "platform/core/async/task.h"

namespace tessary::puzzle {

// None when the player just closed the list; a null game for a new one.
using AsyncGamesListChoice = std::optional<AsyncGamePtr>;

class IAsyncGamesLists {
 public:
  virtual ~IAsyncGamesLists() = default;
  virtual Task<AsyncGamesListChoice> OpenAsyncGamesList() = 0;
  // The short list that slides up while the bot is about to move.
  virtual Task<AsyncGamesListChoice> OpenMiniGamesList() = 0;
  virtual void CloseLists() = 0;
  // Leaves this game for the chosen one; onClose runs if the player comes back instead.
  virtual void LoadGame(AsyncGamePtr game, std::function<void()> onClose) = 0;
};

}  // namespace tessary::puzzle

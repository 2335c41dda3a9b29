// The saved games: one encrypted file for each asynchronous game, and one for the game that has no
// id.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/storage/persistence.h"
#include "puzzle/model/game/game_state.h"

namespace tessary::puzzle {

class GameStatePersistenceController {
 public:
  GameStatePersistenceController();
  explicit GameStatePersistenceController(std::shared_ptr<IPersistence> store);

  static std::string GetKey(std::optional<int> gameId);

  void Put(GameState& state, std::optional<int> gameId);
  // Null when nothing readable is stored.
  std::unique_ptr<GameState> Get(std::optional<int> gameId);
  // Stores an empty record.
  void ForceNewGame(std::optional<int> gameId);
  void Clear(std::optional<int> gameId);
  // Empties the whole folder, the other stores' records included.
  void ClearAll();

 private:
  std::shared_ptr<IPersistence> _store;
};

}  // namespace tessary::puzzle

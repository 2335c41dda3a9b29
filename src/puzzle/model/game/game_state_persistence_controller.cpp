/*
 * Keeps each game as one record in a key-value store, under a key made from its id. The record
 * wraps an optional state, so an emptied record and a missing one both come back from Get as null.
 */
#include "puzzle/model/game/game_state_persistence_controller.h"

#include "foundation/storage/file_persistence.h"

namespace tessary::puzzle {
namespace {

struct PersistedGameState {
  std::optional<puzzle::GameState> GameState;

  void Describe(Fields& f) { f("GameState", GameState); }
};

}  // namespace

GameStatePersistenceController::GameStatePersistenceController()
    : _store(std::make_shared<FileOnlyPersistence>(GameRecordsDirectory())) {}

GameStatePersistenceController::GameStatePersistenceController(std::shared_ptr<IPersistence> store)
    : _store(std::move(store)) {}

// Game 12 is stored as "GameState12", and the game without an id as plain "GameState", so the two
// kinds cannot collide.
std::string GameStatePersistenceController::GetKey(std::optional<int> gameId) {
  return gameId ? fmt::format("GameState{}", *gameId) : "GameState";
}

void GameStatePersistenceController::Put(GameState& state, std::optional<int> gameId) {
  // Changes the caller's state, which is why Put takes it by non-const reference; the copy stored
  // below is made afterwards.
  state.PrepareForSaving();
  _store->Put(GetKey(gameId), PersistedGameState{state});
}

std::unique_ptr<GameState> GameStatePersistenceController::Get(std::optional<int> gameId) {
  auto record = _store->Get<PersistedGameState>(GetKey(gameId));
  return record.GameState ? std::make_unique<GameState>(std::move(*record.GameState)) : nullptr;
}

void GameStatePersistenceController::ForceNewGame(std::optional<int> gameId) {
  _store->Put(GetKey(gameId), Json());
}

void GameStatePersistenceController::Clear(std::optional<int> gameId) {
  _store->Remove(GetKey(gameId));
}

void GameStatePersistenceController::ClearAll() {
  for (const std::string& key : _store->Keys()) _store->Remove(key);
}

}  // namespace tessary::puzzle

// Keeps the asynchronous games and the running game number on the device.
#pragma once

#include <vector>

#include "app/meta/async_games/async_game_model.h"
#include "app/shell/opponents/opponent_data_setting.h"
#include "foundation/storage/file_persistence.h"

namespace tessary {

class AsyncGameModelPersistenceController {
 public:
  static constexpr std::size_t kMaxCompletedGames = 12;

  explicit AsyncGameModelPersistenceController(LanguageSystem& languageSystem);

  // Everyone gets the same objects. What is changed in one is stored with the next save or cull.
  const AsyncGames& LoadAll() const { return _games; }
  AsyncGamePtr LoadAsyncGame(int id) const;
  // Takes the place of the first game with its id, else the end. A rematch always takes the end.
  void SaveAsyncGame(const AsyncGamePtr& asyncGame, bool rematch);
  // These very objects.
  void RemoveAsyncGames(const AsyncGames& asyncGames);

  // The id of the next game: above every stored one, also if the number's own file is lost.
  int GetIndex();
  void IncrementIndex();

  // The list always has a game against each of these, if only a placeholder.
  void SetAlwaysReplayableOpponents(Opponents replayable) {
    _alwaysReplayableOpponents = std::move(replayable);
  }
  // Puts the running games first and drops the finished ones beyond the limit.
  void CullOldCompletedGames();
  void ResetStorage();

 private:
  struct AsyncGameModelSource {
    std::vector<AsyncGameRecord> Models;

    void Describe(Fields& f) { f("Models", Models); }
  };

  AsyncGames CreateAlwaysReplayableGames() const;
  void SaveSource();

  LanguageSystem& _languageSystem;
  FilePersistence _filePersistence{GameRecordsDirectory()};
  Opponents _alwaysReplayableOpponents;
  AsyncGames _games;
  // What the file holds. Every query of the games culls, and must not cost a write.
  AsyncGameModelSource _stored;
};

}  // namespace tessary

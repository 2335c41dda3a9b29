/*
 * Holds the games in memory as shared objects and mirrors them to a file as plain records. The
 * constructor fills both the list and _stored from that file; later changes to the list end in
 * SaveSource, which compares the two and writes when they differ. The number for new games sits
 * under its own key, so a caller reads GetIndex before calling IncrementIndex.
 */
#include "app/meta/async_games/async_game_persistence.h"

#include <algorithm>

#include "app/shell/language/language_system.h"

namespace tessary {
namespace {

constexpr std::string_view kKey = "AsyncGameModels";
constexpr std::string_view kKeyIndex = "AsyncGameModelsIndex";

}  // namespace

using Controller = AsyncGameModelPersistenceController;

Controller::AsyncGameModelPersistenceController(LanguageSystem& languageSystem)
    : _languageSystem(languageSystem), _stored(_filePersistence.Get<AsyncGameModelSource>(kKey)) {
  for (const AsyncGameRecord& record : _stored.Models) {
    AsyncGameRecord& game = *_games.emplace_back(std::make_shared<AsyncGameModel>());
    game = record;
  }
}

AsyncGamePtr Controller::LoadAsyncGame(int id) const {
  const auto found = std::ranges::find(_games, id, &AsyncGameModel::Id);
  return found == _games.end() ? nullptr : *found;
}

void Controller::SaveAsyncGame(const AsyncGamePtr& asyncGame, bool rematch) {
  const AsyncGamePtr game = asyncGame;  // The argument may be the list's own element.
  if (rematch) std::erase(_games, game);
  const auto found = std::ranges::find(_games, game->Id, &AsyncGameModel::Id);
  (found == _games.end() ? _games.emplace_back() : *found) = game;
  SaveSource();
}

void Controller::RemoveAsyncGames(const AsyncGames& asyncGames) {
  // A copy is walked because the caller may pass the list from LoadAll itself, which the erasing
  // changes.
  for (const AsyncGamePtr& game : AsyncGames(asyncGames)) std::erase(_games, game);
  SaveSource();
}

int Controller::GetIndex() {
  int index = _filePersistence.Get<int>(kKeyIndex);
  // With 3 in the file and a highest id of 7 the result is 8; a placeholder's -1 adds nothing.
  for (const AsyncGamePtr& game : _games) index = std::max(index, game->Id + 1);
  return index;
}

void Controller::IncrementIndex() { _filePersistence.Put(kKeyIndex, GetIndex() + 1); }

void Controller::CullOldCompletedGames() {
  const AsyncGames placeholders = CreateAlwaysReplayableGames();
  const auto completed = std::ranges::stable_partition(_games, [](const AsyncGamePtr& game) {
    return game->CurrentState != AsyncGameModel::State::GameOver;
  });
  // Counted before the insertion, which invalidates the completed range. With 3 running, 12
  // finished and 1 placeholder the list grows to 16 and is cut to 3 + 12 = 15. The placeholders
  // stand ahead of the finished games and raise the limit if they outnumber it, so the cut spares
  // them.
  const std::size_t running = _games.size() - completed.size();
  _games.insert(completed.begin(), placeholders.begin(), placeholders.end());
  _games.resize(
      std::min(_games.size(), running + std::max(kMaxCompletedGames, placeholders.size())));
  SaveSource();
}

AsyncGames Controller::CreateAlwaysReplayableGames() const {
  AsyncGames placeholders;
  for (const OpponentPtr& opponent : _alwaysReplayableOpponents) {
    // Any game with the opponent will do, even a placeholder from an earlier cull, so repeated
    // culls add no second one.
    if (std::ranges::count(_games, opponent->Id, &AsyncGameModel::OpponentId) > 0) continue;
    placeholders.emplace_back(std::make_shared<AsyncGameModel>())
        ->Init(-1, _languageSystem.GetLocale(), "", opponent->Id, opponent->Name,
               AsyncGameModel::State::GameOver);
  }
  return placeholders;
}

void Controller::ResetStorage() {
  _games.clear();
  SaveSource();
  _filePersistence.Put(kKeyIndex, 0);
}

void Controller::SaveSource() {
  const auto recordOf = [](const AsyncGamePtr& game) -> const AsyncGameRecord& { return *game; };
  if (std::ranges::equal(_games, _stored.Models, {}, recordOf)) return;

  AsyncGameModelSource source;
  for (const AsyncGamePtr& game : _games) source.Models.push_back(recordOf(game));
  // After a failed write _stored keeps the old records, so the next save sees the difference and
  // tries again.
  if (_filePersistence.Put(kKey, source)) _stored = std::move(source);
}

}  // namespace tessary

/*
 * Reads the game's id from the notification's JSON text, finds that game in the list and loads the
 * puzzle with it. Nothing is loaded if the text cannot be read, the game is already open, or it is
 * no longer listed.
 */
#include "app/game/flow/load_async_game_notification_action.h"

#include <optional>

#include "app/game/flow/core_meta_controller.h"
#include "app/meta/async_games/async_games_model.h"
#include "platform/core/data/json.h"
#include "platform/core/log/log.h"
#include "platform/engine/scene/world.h"

namespace tessary {

void LoadAsyncGameNotificationAction::Run(const std::string& intentJson) {
  // A notification stored by an older version may name a game in a way this one cannot read.
  std::optional<device::AsyncGameNotificationIntentData> read;
  try {
    // Read as an optional, so an empty value and a DataError end in the same check below.
    read = FromJsonText<std::optional<device::AsyncGameNotificationIntentData>>(intentJson);
  } catch (const DataError&) {
  }
  if (!read) {
    Log::Error("AsyncGamesModel is null");
    return;
  }
  const device::AsyncGameNotificationIntentData& intent = *read;
  const AsyncGamePtr& current = _coreMeta.GetCurrentAsyncGame();
  const bool inPuzzle = World::Current().ActiveScene().Name() == CoreMetaController::CoreSceneName;
  // The current game alone does not show that it is on screen, so the scene must match too. From
  // another scene, the same game is loaded again.
  if (inPuzzle && current && current->Id == intent.GameId) return;

  if (const AsyncGamePtr game = FindGame(intent)) {
    _coreMeta.LoadCoreWithAsyncGame(game);
  } else {
    Log::Error("Intended game is null");
  }
}

AsyncGamePtr LoadAsyncGameNotificationAction::FindGame(
    const device::AsyncGameNotificationIntentData& intent) const {
  for (const AsyncGamePtr& game : _asyncGames.GetAllGames()) {
    // Ids are compared in list order, and the first match wins.
    if (game->Id == intent.GameId) return game;
  }
  return nullptr;
}

}  // namespace tessary

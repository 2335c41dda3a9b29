/*
 * Opens either list through the flow and turns what it closed with into the puzzle's own choice
 * type. Both lists share that translation, while loading the chosen game is a separate call that
 * the puzzle makes afterwards.
 */
#include "app/game/async_games/core_async_games_lists.h"

#include "app/game/async_games/async_mini_games_navigation_controller.h"
#include "app/game/flow/core_meta_controller.h"

namespace tessary {
namespace {

puzzle::AsyncGamesListChoice ChoiceOf(const AsyncGamesListResult& result) {
  // Leaving gives no choice at all, whereas a new game is a choice that holds a null game; the two
  // must stay distinct.
  if (!result) return std::nullopt;
  return result->AsyncGame;
}

}  // namespace

Task<puzzle::AsyncGamesListChoice> CoreAsyncGamesLists::OpenAsyncGamesList() {
  AsyncGameScrollListData data;
  data.OpenedFromCore = true;
  const AsyncGamesListResult result =
      co_await _list.Setup(std::move(data)).AddToFlow<AsyncGamesListResult>();
  co_return ChoiceOf(result);
}

Task<puzzle::AsyncGamesListChoice> CoreAsyncGamesLists::OpenMiniGamesList() {
  const AsyncGamesListResult result = co_await _miniList.Setup().AddToFlow<AsyncGamesListResult>();
  co_return ChoiceOf(result);
}

void CoreAsyncGamesLists::CloseLists() {
  _list.CloseView();
  _miniList.CloseView();
}

void CoreAsyncGamesLists::LoadGame(AsyncGamePtr game, std::function<void()> onClose) {
  _coreMeta.LoadCoreWithAsyncGame(std::move(game), std::move(onClose));
}

}  // namespace tessary

// The puzzle's way to the lists of the other games: the full list behind the footer's button and
// the short one that slides up while the bot thinks. A game chosen from either is opened in place
// of the one being played.
#pragma once

#include "puzzle/model/contract/async_games_lists.h"

namespace tessary {

class AsyncGamesNavigationLayerController;
class AsyncMiniGamesNavigationController;
class CoreMetaController;

class CoreAsyncGamesLists final : public puzzle::IAsyncGamesLists, public Owner {
 public:
  CoreAsyncGamesLists(AsyncGamesNavigationLayerController& list,
                      AsyncMiniGamesNavigationController& miniList, CoreMetaController& coreMeta)
      : _list(list), _miniList(miniList), _coreMeta(coreMeta) {}

  Task<puzzle::AsyncGamesListChoice> OpenAsyncGamesList() override;
  Task<puzzle::AsyncGamesListChoice> OpenMiniGamesList() override;
  void CloseLists() override;
  void LoadGame(AsyncGamePtr game, std::function<void()> onClose) override;

 private:
  AsyncGamesNavigationLayerController& _list;
  AsyncMiniGamesNavigationController& _miniList;
  CoreMetaController& _coreMeta;
};

}  // namespace tessary

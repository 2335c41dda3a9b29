// Turns a tap on a card of the games' tab into the game to open, and tells analytics and the
// quests what the player did: accepted a challenge, or asked for a rematch.
#pragma once

#include "menu/async_meta/async_meta_games_view.h"

namespace tessary {
class IAsyncGameTracking;
class TessaryQuestObjectiveTrackerSystem;
}  // namespace tessary

namespace tessary::menu {

class AsyncMetaGamesViewController final : public Owner, public IDisposable {
 public:
  using ActionState = AsyncMetaGamesCellView::ActionState;

  AsyncMetaGamesViewController(AsyncMetaGamesView& view,
                               TessaryQuestObjectiveTrackerSystem& objectiveTracker,
                               IAsyncGameTracking& trackingController);
  ~AsyncMetaGamesViewController() override { Dispose(); }

  void HandleActionButtonClicked(ActionState state, const AsyncGameCellPtr& row);
  void Dispose() override;

  // None for a new game.
  Event<AsyncGamePtr> AsyncGameSelected;

 private:
  Handle<AsyncMetaGamesView> _view;
  TessaryQuestObjectiveTrackerSystem& _objectiveTracker;
  IAsyncGameTracking& _trackingController;
};

}  // namespace tessary::menu

/*
 * Answers taps on the cards by working out a start code from the kind of card, its action state
 * and the active scene, then hands the game on through AsyncGameSelected. The constructor
 * subscribes to the view's ActionButtonClicked and Dispose undoes it. Quest progress and the start
 * code are reported before the event is raised, so its subscribers run after both.
 */
#include "menu/async_meta/async_meta_games_view_controller.h"

#include "app/meta/async_games/async_game_start_point.h"
#include "app/meta/quests/quest_objective_tracker.h"
#include "app/meta/tracking/game_tracking.h"
#include "platform/engine/scene/world.h"
#include "tracking/events/tracking_api.h"

namespace tessary::menu {
namespace {

namespace StartPoint = AsyncGameStartPoint;

// The puzzle has a list of its own; anywhere else the tab counts as the home view.
bool InPuzzle() { return World::Current().ActiveScene().Name() == "Core"; }

}  // namespace

AsyncMetaGamesViewController::AsyncMetaGamesViewController(
    AsyncMetaGamesView& view, TessaryQuestObjectiveTrackerSystem& objectiveTracker,
    IAsyncGameTracking& trackingController)
    : _view(view), _objectiveTracker(objectiveTracker), _trackingController(trackingController) {
  view.ActionButtonClicked.Subscribe(*this,
                                     &AsyncMetaGamesViewController::HandleActionButtonClicked);
}

void AsyncMetaGamesViewController::Dispose() {
  // The view is held by handle and may be gone by now. The destructor calls this too, so it can
  // run twice.
  if (_view) _view->ActionButtonClicked.Unsubscribe(*this);
}

void AsyncMetaGamesViewController::HandleActionButtonClicked(ActionState state,
                                                             const AsyncGameCellPtr& row) {
  if (!row) return;
  const bool inPuzzle = InPuzzle();
  std::string startCode = StartPoint::NotDefined;
  // A new-game card is recognised before its state is looked at, so it never advances a quest.
  if (row->IsCoreStartGameCell) {
    startCode = inPuzzle ? StartPoint::NewGamesListGameView : StartPoint::NewGamesListHomeView;
  } else {
    switch (state) {
      case ActionState::Challenged:
        _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::accept_a_challenge, 1);
        tracking::TrackingApi::Trackgui_interaction(
            {.GuiElement = "active_games", .GuiScreen = "match_request", .GuiValue = "accept"});
        // A challenge without a game attached counts as a random one, not as a rematch.
        if (row->AsyncGame && row->AsyncGame->IsRematch) {
          startCode = inPuzzle ? StartPoint::ChallengedRematchGamesListGameView
                               : StartPoint::ChallengedRematchGamesListHomeView;
        } else {
          startCode = inPuzzle ? StartPoint::ChallengedRandomGamesListGameView
                               : StartPoint::ChallengedRandomGamesListHomeView;
        }
        break;
      case ActionState::GameOverWon:
      case ActionState::GameOverLost:
        _objectiveTracker.UpdateObjective(TessaryQuestObjectiveTypes::Type::rematch_opponent, 1);
        startCode =
            inPuzzle ? StartPoint::RematchGamesListGameView : StartPoint::RematchGamesListHomeView;
        break;
      // These states leave the start code undefined, so the check below keeps the tracked value
      // from being overwritten.
      case ActionState::YourTurn:
      case ActionState::TheirTurn:
      case ActionState::None:
        break;
    }
  }
  if (startCode != StartPoint::NotDefined)
    _trackingController.SetGameStartCodeTrackingValue(startCode);
  AsyncGameSelected.Raise(row->IsCoreStartGameCell ? nullptr : row->AsyncGame);
}

}  // namespace tessary::menu

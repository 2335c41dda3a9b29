// The base of tests that play the puzzle scene with a finger, on a level of their choice.
#pragma once

#include "foundation/scopes/lifetime_scope.h"
#include "main/support/game_test.h"
#include "puzzle/model/game/game_state_controller.h"
#include "puzzle/view/rack/drop_targets.h"
#include "tracking/support/tracked_events.h"

namespace tessary::puzzle {

class PuzzleTest : public GameTest {
 protected:
  // No tutorial, no starter letters and no multipliers, unless the test patches them in; or, with
  // `asShipped`, the settings as the game ships them.
  explicit PuzzleTest(bool asShipped = false);

  // Starts the app if it is not running, and opens the saved game or else a new one.
  void OpenGame(std::string level);
  // Closes the app on the spot, and opens the game again.
  void Relaunch();
  // Until the player can move, or the game is over.
  void WaitForMyTurn();

  DeckTileViews Rack() { return InGame<DropTargets>().GetRackViews(); }
  void DragTile(const DeckTileView& tile, Cell cell);
  // Drags the first rack tiles onto cells where they are right, or wrong.
  void PlaceTiles(int count = 5, bool correctly = true);
  // Presses the button and waves every warning through.
  void EndTurn();

  // From the game that OpenGame opened, else from the one that is running.
  template <class T>
  T& InGame() {
    return Scope().GetContainer().Resolve<T>();
  }
  GameState& State() { return InGame<GameState>(); }
  // Whether a game is open or running.
  bool HasGame() const;

  // Since the game was last opened.
  std::optional<tracking::TrackedEvents> events;

 private:
  LifetimeScope& Scope();

  std::string _level;
  Handle<LifetimeScope> _scope;
};

}  // namespace tessary::puzzle

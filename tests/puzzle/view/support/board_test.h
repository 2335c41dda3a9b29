// The base of tests of the board's views and input: the puzzle scene without its scope, so that no
// turn runs and nothing moves unless the test moves it. The board controller is the game's own.
#pragma once

#include <memory>
#include <optional>

#include "app/ui/support/layer_test.h"
#include "puzzle/model/support/test_game.h"
#include "puzzle/view/board/board_controller.h"
#include "puzzle/view/drag/drag_controller.h"
#include "puzzle/view/rack/drop_targets.h"
#include "puzzle/view/sub_views/sub_view_factory.h"

namespace tessary::puzzle {

class BoardTest : public LayerTest, private IClueSpriteSource {
 protected:
  BoardTest();

  // Builds the level of `around` as a resumed game does, and deals these letters.
  void Open(std::string_view rackLetters = "");
  // Makes the game and the board controller, and leaves the board to the test.
  void OpenBare();
  template <class T>
  T& Part() {
    return *scene->GetComponentInChildren<T>(Include::Inactive);
  }

  // In window pixels, as the player's operations take them.
  Vec2 At(Vec2 cell) const { return OnScreen(targets->BoardDropTarget(), cell); }
  Vec2 AtSlot(float slot) const { return OnScreen(targets->DeckDropTarget(), {slot, 0}); }
  void LockZoom(bool locked) { Part<InputLock>().SetInputLocked(locked, "Test"); }
  // Swipes, and waits until everything has settled.
  void Carry(Vec2 from, Vec2 to);
  // "AB_D_"
  std::string RackText() const;
  // "A(1, 3) B(2, 3)"
  std::string BoardText() const;

  TestSurroundings around;
  std::unique_ptr<TestGame> game;
  Handle<SceneObject> scene;
  MotorEventsProvider motor;
  std::optional<SubViewFactory> factory;
  std::optional<DropTargets> targets;
  std::optional<DragController> drag;
  std::optional<PuzzleFeedback> feedback;
  std::optional<BoardController> board;

 private:
  static Vec2 OnScreen(const ItemDropTarget& target, Vec2 place);

  Task<Sprite> GetSprite(std::string name, std::string language) override;
};

}  // namespace tessary::puzzle

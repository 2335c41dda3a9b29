// What makes a tile something that can be picked up, and the animations that move it about. Of each
// kind one runs at a time.
#pragma once

#include "platform/engine/animation/tween.h"
#include "puzzle/model/board/cell.h"

namespace tessary::puzzle {

class DraggableItem final : public Component {
 public:
  Tween Move(Vec3 worldPosition, Seconds duration, Ease ease);
  Tween MoveLocal(Vec3 position, Seconds duration, Ease ease);
  bool IsMoving() const { return _currentMoveTween.IsActive(); }
  // A dealer's move, to a cell or a slot of the item's container.
  Task<> MoveToLocalPos(Cell coordinate, Seconds duration, Seconds delay);
  Tween Scale(float scale, Seconds duration, Seconds delay, Ease ease);

  // Stops the item where it is, for the finger to take over.
  void Pickup() { _currentMoveTween.Kill(); }
  // The bounce of landing.
  void Drop();

  void Describe(Fields& f) override { f("Content", _content); }

  // Off while the item is being dealt or taken away.
  bool Draggable = true;

 private:
  void Awake() override { _initialContentScale = _content->GetTransform().LocalScale().x; }

  Handle<SceneObject> _content;
  float _initialContentScale = 1;
  Tween _currentMoveTween;
  Tween _currentScaleTween;
  Tween _currentDropTween;
};

}  // namespace tessary::puzzle

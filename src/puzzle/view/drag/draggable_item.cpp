/*
 * Starts the tweens that move, scale and bounce a tile. Moves and scales act on the item itself,
 * whereas the bounce of landing acts on its content, so a tile can settle into place and bounce at
 * once.
 */
#include "puzzle/view/drag/draggable_item.h"

namespace tessary::puzzle {

namespace {

constexpr float kLandingSquash = 0.92f;

// The old tween is killed before the new one takes its slot, so the two do not pull at the same
// value.
Tween Replace(Tween& running, Tween next) {
  running.Kill();
  return running = std::move(next);
}

}  // namespace

Tween DraggableItem::Move(Vec3 worldPosition, Seconds duration, Ease ease) {
  return Replace(_currentMoveTween, Tween::Move(this, worldPosition, duration).With(ease));
}

Tween DraggableItem::MoveLocal(Vec3 position, Seconds duration, Ease ease) {
  return Replace(_currentMoveTween, Tween::LocalMove(this, position, duration).With(ease));
}

Task<> DraggableItem::MoveToLocalPos(Cell coordinate, Seconds duration, Seconds delay) {
  _currentMoveTween.Kill();
  return Tween::LocalMove(this, Vec3{coordinate, 0}, duration)
      .After(delay)
      .With(Ease::OutBack, 0.35f)
      .Finished();
}

Tween DraggableItem::Scale(float scale, Seconds duration, Seconds delay, Ease ease) {
  return Replace(_currentScaleTween,
                 Tween::Scale(this, scale, duration).After(delay).With(ease, 0.6f, 0.5f));
}

void DraggableItem::Drop() {
  // Starts from the initial scale, not the present one, so landings in quick succession do not
  // shrink the content further.
  _content->GetTransform().SetLocalScale(_initialContentScale * kLandingSquash);
  Replace(_currentDropTween,
          Tween::Scale(_content, _initialContentScale, 0.3s).With(Ease::OutBack, 3));
}

}  // namespace tessary::puzzle

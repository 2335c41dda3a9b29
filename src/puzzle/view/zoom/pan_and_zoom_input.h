// The touches as the board's gestures see them.
#pragma once

#include <vector>

#include "platform/engine/input/input.h"
#include "puzzle/view/common/cameras.h"
#include "puzzle/view/zoom/input_lock.h"

namespace tessary::puzzle {

class PanAndZoomInput final : public Component {
 public:
  bool Locked() const { return _zoomLock->Locked(); }
  // None while a lock is held. The space bar is a second finger on the centre of the screen, so
  // that a mouse can pinch.
  std::vector<Touch> GetTouches() const;
  // Whether the point is on the board, or on anything that lies on it.
  bool RayCast(Vec2 screenPoint) const;
  Vec2 ScreenPointToWorldPoint(Vec2 point) const { return _camera->ScreenToWorldPoint(point); }

  void Describe(Fields& f) override {
    f("ZoomLock", _zoomLock)("Camera", _camera)("Collider", _collider);
  }

 private:
  Handle<InputLock> _zoomLock;
  Handle<Camera> _camera;
  Handle<BoxCollider> _collider;
};

}  // namespace tessary::puzzle

// Moves its object to another canvas once layout has placed it, so that it is drawn with that one.
#pragma once

#include "platform/core/async/task.h"
#include "platform/engine/draw/canvas.h"

namespace tessary::puzzle {

class CanvasSwap final : public Component {
 public:
  void Describe(Fields& f) override {
    f("CanvasTarget", _canvasTarget)("AddAsFirstSibling", _addAsFirstSibling);
  }

 private:
  void Awake() override { MoveToCanvas().Forget(); }
  Task<> MoveToCanvas();

  Handle<Canvas> _canvasTarget;
  bool _addAsFirstSibling = false;
};

}  // namespace tessary::puzzle

// Moves its object to another canvas once layout has placed it, so that it is drawn with that one.
#pragma once

#include "app/shell/widgets/canvas_safe_area.h"
#include "platform/core/async/task.h"
#include "platform/core/container/container.h"
#include "platform/engine/draw/canvas.h"

namespace tessary::puzzle {

class CanvasSwap final : public Component, public IInjectable {
 public:
  void Describe(Fields& f) override {
    f("CanvasTarget", _canvasTarget)("AddAsFirstSibling", _addAsFirstSibling);
  }
  void Inject(Container& container) override { _banners = container.TryResolve<IBannerRules>(); }

 private:
  void Awake() override { MoveToCanvas().Forget(); }
  Task<> MoveToCanvas();
  // A banner that comes in lays the canvases out anew, which would move the object again.
  Task<> KeepPlaceAfterBanner(Vec3 place);

  Handle<Canvas> _canvasTarget;
  bool _addAsFirstSibling = false;
  // None where the game shows no adverts.
  IBannerRules* _banners = nullptr;
};

}  // namespace tessary::puzzle

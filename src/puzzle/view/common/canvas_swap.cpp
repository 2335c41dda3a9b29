#include "puzzle/view/common/canvas_swap.h"

#include "platform/core/async/waits.h"
#include "platform/core/log/log.h"
#include "platform/engine/draw/projection.h"

namespace tessary::puzzle {

Task<> CanvasSwap::MoveToCanvas() {
  co_await Delay(0.25s);
  if (!_canvasTarget) co_return Log::Error("Target canvas is not set.");
  if (!Canvas::RootOf(Object())) co_return Log::Error("The object to move is on no canvas.");

  const float x = GetTransform().LocalPosition().x;
  const Vec2 onScreen = LocalToScreen(Object()).Origin;
  SceneObject& target = _canvasTarget->Object();
  Object().SetParent(&target);
  GetTransform().SetLocalPosition(Vec3{x, ScreenToLocalPoint(target, onScreen).y, 0});
  if (_addAsFirstSibling) Object().SetAsFirstSibling();
}

}  // namespace tessary::puzzle

/*
 * Waits a quarter of a second, then hangs the object under the target canvas at the same height on
 * screen. Without a target or a canvas of its own, it logs an error and stays where it is. If a
 * banner can be shown, the new position is set once more a little later.
 */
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
  // Has to be measured before the change of parent, which alters what the local position means.
  const Vec2 onScreen = LocalToScreen(Object()).Origin;
  SceneObject& target = _canvasTarget->Object();
  Object().SetParent(&target);
  // A canvas scaled to nothing has no point that lies under the old place.
  if (const Affine toScreen = LocalToScreen(target); toScreen.Determinant() != 0) {
    // Only the height is converted; x keeps its old local value in the new canvas.
    GetTransform().SetLocalPosition(Vec3{x, toScreen.Inverse().Point(onScreen).y, 0});
  } else {
    Log::Error(
        "Failed to convert screen position to local position. Ensure canvas and camera settings "
        "are correct.");
  }
  if (_addAsFirstSibling) Object().SetAsFirstSibling();
  if (_banners && _banners->CanShowCoreBanner()) {
    KeepPlaceAfterBanner(GetTransform().LocalPosition()).Forget();
  }
}

Task<> CanvasSwap::KeepPlaceAfterBanner(Vec3 place) {
  co_await Yield(LoopTiming::FixedUpdate);
  co_await Delay(0.1s);
  // By now the layout may have moved the object, so the place noted right after the swap is
  // restored.
  GetTransform().SetLocalPosition(place);
}

}  // namespace tessary::puzzle

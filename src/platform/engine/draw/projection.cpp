/*
 * Finds the camera that shows an object and chains local to world to screen, inverting that chain
 * for points coming back. Without a camera the world-to-screen step is the identity, so world
 * units pass through as screen units.
 */
#include "platform/engine/draw/projection.h"

#include "platform/engine/draw/canvas.h"

namespace tessary {

Camera* CameraOf(const SceneObject& object) {
  const Canvas* canvas = Canvas::RootOf(object);
  if (canvas && canvas->Mode() != CanvasMode::World) return canvas->WorldCamera();
  return Camera::Showing(object);
}

Affine WorldToScreen(const SceneObject& object) {
  const Camera* camera = CameraOf(object);
  return camera ? camera->WorldToScreen() : Affine{};
}

Affine LocalToScreen(const SceneObject& object) {
  return WorldToScreen(object) * object.GetTransform().LocalToWorld();
}

Vec2 ScreenToLocalPoint(const SceneObject& object, Vec2 screen) {
  return LocalToScreen(object).Inverse().Point(screen);
}

Rect ScreenRectOf(const SceneObject& object) {
  return LocalToScreen(object).Bounds(object.GetTransform().LocalRect());
}

}  // namespace tessary

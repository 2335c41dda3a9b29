#include "platform/engine/draw/camera.h"

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/renderer.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"

namespace tessary {

Camera* Camera::Main() {
  const auto& cameras = Renderer::Current().Order().Cameras;
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Showing(const SceneObject& object) {
  for (Camera* camera : Renderer::Current().Order().Cameras) {
    if (camera->Shows(object)) return camera;
  }
  return nullptr;
}

void Camera::SetOrthographicSize(float size) {
  _orthographicSize = size;
  World::MarkChanged();
}

Vec2 Camera::ViewSize() const { return Vec2{Screen::Aspect(), 1} * (2 * _orthographicSize); }

void Camera::SetDepth(int depth) {
  _depth = depth;
  World::MarkStructureChanged();
}

void Camera::SetCullingMask(std::uint32_t mask) {
  _cullingMask = mask;
  World::MarkStructureChanged();
}

void Camera::SetBackground(std::optional<Color> color) {
  _background = color;
  World::MarkChanged();
}

Affine Camera::WorldToScreen() const {
  const Vec2 screen = Screen::Size();
  const Affine view = Affine::From(screen / 2.0f, -GetTransform().Rotation(),
                                   Vec2{screen.y / (2 * _orthographicSize)});
  return view * Affine{.Origin = -Vec2{GetTransform().Position()}};
}

void Camera::Describe(Fields& f) {
  f("OrthographicSize", _orthographicSize)("Depth", _depth)("CullingMask", _cullingMask);
  f("Background", _background);
}

void Camera::OnFieldsChanged() { World::MarkStructureChanged(); }

}  // namespace tessary

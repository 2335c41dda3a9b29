/*
 * Keeps the world's enabled cameras sorted by depth and maps the world to the screen. A camera
 * enters the list when enabled, leaves it when disabled and moves when its depth changes, so
 * lookups just walk a list already in order.
 */
#include "platform/engine/draw/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/assets/engine_fields.h"
#include "platform/engine/draw/screen.h"
#include "platform/engine/scene/world.h"

namespace tessary {
namespace {

// The world's enabled cameras in ascending depth. Objects ask for their camera every frame, and
// the draw order, which also knows, is gathered anew whenever anything moves in depth.
struct EnabledCameras {
  std::vector<Camera*> ByDepth;
};

std::vector<Camera*>& Enabled() { return World::Current().System<EnabledCameras>().ByDepth; }

}  // namespace

Camera* Camera::Main() {
  const auto& cameras = Enabled();
  return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Showing(const SceneObject& object) {
  for (Camera* camera : Enabled()) {
    if (camera->Shows(object)) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { TakePlace(); }

void Camera::OnDisable() { std::erase(Enabled(), this); }

void Camera::TakePlace() {
  std::vector<Camera*>& cameras = Enabled();
  // Taking it out first keeps a camera from being listed twice when only its depth has changed.
  std::erase(cameras, this);
  // Among equal depths the newcomer goes last: 0 into 0, 0, 1 lands third.
  cameras.insert(std::ranges::upper_bound(cameras, _depth, {}, &Camera::Depth), this);
}

void Camera::SetOrthographicSize(float size) {
  _orthographicSize = size;
  World::MarkChanged();
}

Vec2 Camera::ViewSize() const { return Vec2{Screen::Aspect(), 1} * (2 * _orthographicSize); }

void Camera::SetDepth(int depth) {
  _depth = depth;
  if (IsActiveAndEnabled()) TakePlace();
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
  // Pixels per world unit are the screen height over twice the size: 1000 / (2 * 5) = 100. The
  // camera's place moves to the origin first, then the view is turned against its rotation, scaled
  // and centred.
  const Affine view = Affine::From(screen / 2.0f, -GetTransform().Rotation(),
                                   Vec2{screen.y / (2 * _orthographicSize)});
  return view * Affine{.Origin = -Vec2{GetTransform().Position()}};
}

void Camera::Describe(Fields& f) {
  f("OrthographicSize", _orthographicSize)("Depth", _depth)("CullingMask", _cullingMask);
  f("Background", _background);
}

void Camera::OnFieldsChanged() {
  if (IsActiveAndEnabled()) TakePlace();
  World::MarkStructureChanged();
}

}  // namespace tessary

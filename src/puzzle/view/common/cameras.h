// The cameras of the puzzle scene. They share one projection, so the board and the interface share
// one world: an object of either can be flown to an object of the other.
#pragma once

#include <optional>

#include "platform/engine/draw/camera.h"
#include "platform/engine/ui/events/box_collider.h"
#include "platform/engine/ui/events/event_system.h"

namespace tessary::puzzle {

class Cameras final : public Component {
 public:
  void Describe(Fields& f) override { f("Camera3D", Camera3D)("CameraUI", CameraUI); }

  Handle<Camera> Camera3D;
  Handle<Camera> CameraUI;
};

// What of the board or the rack a touch reaches; nothing where the interface takes it.
inline std::optional<ColliderHit> RaycastPastInterface(
    const Camera& camera, Vec2 screenPoint,
    const std::function<bool(const BoxCollider&)>& passOver = {}) {
  const EventSystem& events = EventSystem::Current();
  if (!events.IsEnabled() || events.HitTest(screenPoint)) return std::nullopt;
  return RaycastColliders(camera, screenPoint, passOver);
}

}  // namespace tessary::puzzle

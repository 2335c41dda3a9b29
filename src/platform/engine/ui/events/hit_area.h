// Catches the pointer over its object's rectangle, and draws nothing.
#pragma once

#include "platform/engine/draw/graphic.h"

namespace tessary {

class HitArea final : public Graphic {
 public:
  // Adds one to an object that has no graphic to be hit by.
  static void Ensure(SceneObject& object) {
    if (!object.GetComponent<Graphic>()) object.AddComponent<HitArea>();
  }

 private:
  void Paint(Painter& /*painter*/) override {}
};

}  // namespace tessary

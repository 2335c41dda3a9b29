// The coin of the coin-drop board. Its body does not fall until the drop makes it dynamic.
#pragma once

#include <memory>

#include "platform/engine/physics/physics_material.h"
#include "platform/engine/physics/rigid_body.h"
#include "platform/engine/scene/component.h"

namespace tessary::social {

class CoinObject final : public Component {
 public:
  RigidBody2D& Body() const { return *_rigidBody2D; }
  // Settles the coin in the slot that it has entered.
  void EnteredDropSlot();

  void Describe(Fields& f) override {
    f("RigidBody2D", _rigidBody2D)("LightBounceMaterial", _lightBounceMaterial);
  }

 private:
  Handle<RigidBody2D> _rigidBody2D;
  std::shared_ptr<PhysicsMaterial2D> _lightBounceMaterial;
};

}  // namespace tessary::social

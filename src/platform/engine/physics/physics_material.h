// How a surface answers a hit: how much of the speed it gives back, and how much it grips.
#pragma once

#include "platform/engine/assets/asset.h"

namespace tessary {

class PhysicsMaterial2D final : public Asset {
 public:
  static constexpr float kDefaultFriction = 0.4f;

  float Bounciness() const { return _bounciness; }
  float Friction() const { return _friction; }
  void SetBounciness(float bounciness) { _bounciness = bounciness; }
  void SetFriction(float friction) { _friction = friction; }

  void Describe(Fields& f) override { f("Bounciness", _bounciness)("Friction", _friction); }

 private:
  float _bounciness = 0;
  float _friction = kDefaultFriction;
};

}  // namespace tessary

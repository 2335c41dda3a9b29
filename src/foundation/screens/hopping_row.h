// The sign that the game is busy: the object's children hop one after the other, in real time.
#pragma once

#include "platform/core/time/seconds.h"
#include "platform/engine/scene/scene_object.h"

namespace tessary {

class HoppingRow final : public Component {
 public:
  void Describe(Fields& f) override { f("HopHeight", _height)("Period", _period); }

 private:
  void Update() override;

  float _height = 36;
  Seconds _period = 1.2s;
};

}  // namespace tessary

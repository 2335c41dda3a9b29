// A careless player: random taps, swipes, back presses and trips to the background, driven by a
// seed so that a failure can be played again.
#pragma once

#include <random>

#include "platform/engine/agent/driver.h"

namespace tessary {

class RestlessPlayer {
 public:
  RestlessPlayer(Driver& driver, uint64_t seed) : _driver(driver), _random(seed) {}

  // One thing that a restless finger might do.
  void Fidget();

  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(_random); }

 private:
  float Uniform(float from, float to) { return std::uniform_real_distribution(from, to)(_random); }
  Vec2 AnyPoint();
  Vec2 Inside(const Rect& area);
  Vec2 OnAnyOf(const std::vector<FoundObject>& targets);

  Driver& _driver;
  std::mt19937_64 _random;
};

}  // namespace tessary

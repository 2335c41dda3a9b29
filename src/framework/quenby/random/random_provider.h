// The chance of the framework's systems. It is drawn from the game's shared source, so that a
// seeded run repeats.
#pragma once

#include <cstdint>
#include <limits>

#include "platform/core/random/random.h"

namespace tessary::quenby {

class IRandomProvider {
 public:
  virtual ~IRandomProvider() = default;
  // A new generator for each call.
  virtual Random Create() = 0;
  virtual Random& Global() = 0;
};

class RandomProvider final : public IRandomProvider {
 public:
  Random Create() override {
    return Random(
        Random::Shared().Range(std::int64_t{0}, std::numeric_limits<std::int64_t>::max()));
  }
  Random& Global() override { return _global; }

 private:
  Random _global = Create();
};

}  // namespace tessary::quenby

// Chance for game play. One seed gives one sequence on every machine, which the standard
// distributions do not promise. Keys and ids use secure_random.h instead.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <utility>

namespace tessary {

class Random {
 public:
  // Seeded unpredictably.
  Random();
  explicit Random(uint64_t seed) : _engine(seed) {}
  virtual ~Random() = default;

  // The main thread's common source. The program's --seed reseeds it.
  static Random& Shared();

  void Reseed(uint64_t seed) { _engine.seed(seed); }

  // Every other draw goes through these two, so a test scripts chance by overriding them.
  // From `min` up to but not including `max`; `min` when there is nothing between.
  virtual int64_t Range(int64_t min, int64_t max);
  // From 0 up to but not including 1.
  virtual double NextDouble();

  int Range(int min, int max) { return static_cast<int>(Range(int64_t{min}, int64_t{max})); }
  double Range(double min, double max) { return min + (max - min) * NextDouble(); }
  float Range(float min, float max) { return static_cast<float>(Range(double{min}, double{max})); }
  // From 0 to 1.
  float Value() { return static_cast<float>(NextDouble()); }
  bool Chance(double probability) { return NextDouble() < probability; }
  // A position in a list of `size` elements. Throws std::out_of_range for an empty list.
  size_t Index(size_t size);

  template <std::ranges::random_access_range List>
  decltype(auto) Pick(List& list) {
    return list[Index(std::size(list))];
  }

  template <std::ranges::random_access_range List>
  void Shuffle(List& list) {
    for (size_t count = std::size(list); count > 1; --count) {
      std::ranges::swap(list[count - 1], list[Index(count)]);
    }
  }

 private:
  std::mt19937_64 _engine;
};

// Makes another source the shared one for as long as it lives.
class SharedRandomOverride {
 public:
  explicit SharedRandomOverride(Random& source);
  ~SharedRandomOverride();
  SharedRandomOverride(const SharedRandomOverride&) = delete;
  SharedRandomOverride& operator=(const SharedRandomOverride&) = delete;

 private:
  Random* _previous;
};

}  // namespace tessary

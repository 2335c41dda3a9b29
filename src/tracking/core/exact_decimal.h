// A decimal number that compares exactly and keeps its scale: 2.50 is {250, 2} and stays "2.50".
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tessary::tracking {

class ExactDecimal {
 public:
  static constexpr int kMaxScale = 18;

  // Throws std::out_of_range unless the scale is within 0..kMaxScale.
  ExactDecimal(std::int64_t digits = 0, int scale = 0);

  // Reads what ToString writes; throws std::logic_error for anything else.
  static ExactDecimal Parse(std::string text);
  std::string ToString() const;

  std::weak_ordering operator<=>(const ExactDecimal& other) const;
  bool operator==(const ExactDecimal& other) const { return (*this <=> other) == 0; }

 private:
  std::int64_t _digits;
  int _scale;
};

}  // namespace tessary::tracking

// The checks that a tracked variable can be put through, one class per value type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tracking/core/exact_decimal.h"

namespace tessary::tracking {

struct StringAssertions {
  enum class AvailableAssertions { PossibleValues, IsNotEmpty };

  AvailableAssertions SelectedAssertion = AvailableAssertions::PossibleValues;
  std::vector<std::string> StringList;

  // The elements of a text array may be missing, which fails both checks.
  bool Assert(const std::optional<std::string>& value) const;
};

struct BoolAssertions {
  enum class AvailableAssertions { IsTrue, IsFalse };

  AvailableAssertions SelectedAssertion = AvailableAssertions::IsTrue;

  bool Assert(bool value) const {
    return value == (SelectedAssertion == AvailableAssertions::IsTrue);
  }
};

enum class NumberAssertion { LessThanOrEqual, GreaterThanOrEqual, PossibleValues };

// Floats count as the same when they are within a millionth of each other.
bool IsSameNumber(float a, float b);
template <class Number>
bool IsSameNumber(const Number& a, const Number& b) {
  return a == b;
}

// Bounds are inclusive, and a value has to keep every bound of the list.
template <class Number>
struct NumberAssertions {
  using AvailableAssertions = NumberAssertion;

  AvailableAssertions SelectedAssertion = AvailableAssertions::LessThanOrEqual;
  std::vector<Number> Values;

  bool Assert(Number value) const {
    const auto same = [&](Number item) { return IsSameNumber(value, item); };
    if (SelectedAssertion == NumberAssertion::PossibleValues) {
      return std::ranges::any_of(Values, same);
    }
    const bool upper = SelectedAssertion == NumberAssertion::LessThanOrEqual;
    return std::ranges::all_of(Values, [&](Number bound) {
      return same(bound) || (upper ? value < bound : value > bound);
    });
  }
};

using IntAssertions = NumberAssertions<int>;
using LongAssertions = NumberAssertions<std::int64_t>;
using FloatAssertions = NumberAssertions<float>;
using DecimalAssertions = NumberAssertions<ExactDecimal>;

}  // namespace tessary::tracking

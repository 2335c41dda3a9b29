// The checks that the event schema declares for its variables, and the validator that runs them.
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "tracking/core/tracked_variable.h"

namespace tessary::tracking {

// Empty for a variable without checks. The schema checks only texts and integers.
std::vector<StringAssertions> TextChecksOf(std::string_view variable);
std::vector<IntAssertions> IntChecksOf(std::string_view variable);

// The checks of `variable` for a value, an optional or an array of type T.
template <class T>
auto ChecksOf(std::string_view variable) {
  if constexpr (std::is_same_v<T, std::string>) {
    return TextChecksOf(variable);
  } else if constexpr (std::is_same_v<T, int>) {
    return IntChecksOf(variable);
  } else if constexpr (std::is_same_v<T, bool>) {
    return std::vector<BoolAssertions>{};
  } else if constexpr (std::is_same_v<T, float>) {
    return std::vector<FloatAssertions>{};
  } else {
    return ChecksOf<typename T::value_type>(variable);
  }
}

template <class T>
std::optional<TrackedVariable> Validate(std::string_view variable, const T& value) {
  return TrackingMethods::AssertVariable(variable, ChecksOf<T>(variable), value);
}

}  // namespace tessary::tracking

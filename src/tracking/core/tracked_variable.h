// One variable of an analytics event, and how a typed value and its checks become one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tracking/core/assertions.h"

namespace tessary::tracking {

struct TrackedVariable {
  std::string Key;
  std::string Value;
  bool DataValid = true;

  bool operator==(const TrackedVariable&) const = default;
};

// A value as it goes out on its own.
std::string ValueText(const std::string& value);
std::string ValueText(const std::optional<std::string>& value);
std::string ValueText(bool value);
std::string ValueText(int value);
std::string ValueText(std::int64_t value);
std::string ValueText(float value);
std::string ValueText(const ExactDecimal& value);

// A value as it goes out inside an array, which is JSON.
std::string ElementText(const std::string& value);
std::string ElementText(const std::optional<std::string>& value);
std::string ElementText(bool value);
std::string ElementText(int value);
std::string ElementText(std::int64_t value);
std::string ElementText(float value);
std::string ElementText(const ExactDecimal& value);

namespace TrackingMethods {

void WarnOfInvalidData(std::string_view key, std::string_view value);

// An empty text, optional or array gives no variable. A failed check keeps the variable, marks it
// invalid and logs a warning.
template <class Check, class T>
std::optional<TrackedVariable> AssertVariable(std::string_view key,
                                              const std::vector<Check>& assertions,
                                              const T& value) {
  TrackedVariable variable{std::string(key), ValueText(value)};
  if (variable.Value.empty()) return std::nullopt;
  variable.DataValid =
      std::ranges::all_of(assertions, [&](const Check& check) { return check.Assert(value); });
  if (!variable.DataValid) WarnOfInvalidData(key, variable.Value);
  return variable;
}

// Keeps a literal from being taken for a bool.
inline std::optional<TrackedVariable> AssertVariable(
    std::string_view key, const std::vector<StringAssertions>& assertions, const char* value) {
  return AssertVariable(key, assertions, std::string(value));
}

template <class Check, class T>
std::optional<TrackedVariable> AssertVariable(std::string_view key,
                                              const std::vector<Check>& assertions,
                                              const std::optional<T>& value) {
  return value ? AssertVariable(key, assertions, *value) : std::nullopt;
}

// Each check that fails warns once, of its first failing element.
template <class Check, class T>
std::optional<TrackedVariable> AssertVariable(std::string_view key,
                                              const std::vector<Check>& assertions,
                                              const std::vector<T>& values) {
  if (values.empty()) return std::nullopt;
  TrackedVariable variable{std::string(key)};
  for (const Check& check : assertions) {
    const auto failed =
        std::ranges::find_if_not(values, [&](const T& value) { return check.Assert(value); });
    if (failed == values.end()) continue;
    WarnOfInvalidData(key, ValueText(*failed));
    variable.DataValid = false;
  }
  for (const T& value : values) {
    variable.Value += (variable.Value.empty() ? "[" : ",") + ElementText(value);
  }
  variable.Value += "]";
  return variable;
}

}  // namespace TrackingMethods
}  // namespace tessary::tracking

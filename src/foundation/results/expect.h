// The outcome of an operation that may well fail: a value on success, a failure kind otherwise.
// Either may be left out: Expect<Item, ItemError>, Expect<Item>, ExpectSuccess<ItemError>,
// ExpectSuccess<>. One made from nothing is a failure.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/core/text/format.h"

namespace tessary {

template <class TValue, class TError = void>
class Expect {
  static constexpr bool kHasValue = !std::is_void_v<TValue>;
  static constexpr bool kHasError = !std::is_void_v<TError>;
  using StoredValue = std::conditional_t<kHasValue, TValue, std::monostate>;
  using StoredError = std::conditional_t<kHasError, TError, std::monostate>;

 public:
  static Expect AsSuccess()
    requires(!kHasValue)
  {
    return Expect(StoredValue(), {});
  }
  static Expect AsSuccess(StoredValue value)
    requires kHasValue
  {
    return Expect(std::optional<StoredValue>(std::in_place, std::move(value)), {});
  }
  static Expect AsFailure()
    requires(!kHasError)
  {
    return {};
  }
  static Expect AsFailure(StoredError error)
    requires kHasError
  {
    return Expect(std::nullopt, std::move(error));
  }

  Expect() = default;

  bool HasSucceeded() const { return _value.has_value(); }
  bool HasFailed() const { return !HasSucceeded(); }

  const StoredValue& Value() const
    requires kHasValue
  {
    if (HasFailed()) throw std::logic_error("Cannot retrieve value for a failed result.");
    return *_value;
  }

  const StoredError& Error() const
    requires kHasError
  {
    if (HasSucceeded()) throw std::logic_error("Cannot retrieve error for a successful result.");
    return _error;
  }

  // Calls `action` on success, with the value if there is one.
  template <class Action>
  Expect Then(Action action) const {
    if (HasSucceeded()) Call<kHasValue>(action, *_value);
    return *this;
  }

  // Calls `action` on failure, with the error if there is one.
  template <class Action>
  Expect OrElse(Action action) const {
    if (HasFailed()) Call<kHasError>(action, _error);
    return *this;
  }

  std::string ToString() const {
    return HasSucceeded() ? Describing<kHasValue>("Success", *_value)
                          : Describing<kHasError>("Failure", _error);
  }

  bool operator==(const Expect&) const = default;

 private:
  Expect(std::optional<StoredValue> value, StoredError error)
      : _value(std::move(value)), _error(std::move(error)) {}

  template <bool Carries>
  static void Call(auto& action, const auto& carried) {
    if constexpr (Carries) {
      action(carried);
    } else {
      action();
    }
  }

  template <bool Carries>
  static std::string Describing(std::string outcome, const auto& carried) {
    if constexpr (Carries) outcome += " with " + ToText(carried);
    return outcome;
  }

  std::optional<StoredValue> _value;
  StoredError _error{};
};

template <class TError = void>
using ExpectSuccess = Expect<void, TError>;

}  // namespace tessary

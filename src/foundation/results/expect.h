// The outcome of an operation that may well fail: a value on success, a failure kind otherwise.
// Either may be left out: Expect<Item, ItemError>, Expect<Item>, ExpectSuccess<ItemError>,
// ExpectSuccess<>. One made from nothing is a failure whose value and error are their defaults.
#pragma once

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
    return Expect(StoredValue(), StoredError(), true, Made());
  }
  static Expect AsSuccess(StoredValue value)
    requires kHasValue
  {
    return Expect(std::move(value), StoredError(), true, Made());
  }
  static Expect AsFailure()
    requires(!kHasError)
  {
    return {};
  }
  static Expect AsFailure(StoredError error)
    requires kHasError
  {
    return Expect(StoredValue(), std::move(error), false, Made());
  }

  Expect() = default;
  // These keep what they are given as it is: a failure may carry a value, a success an error.
  Expect(StoredValue value, StoredError error, bool hasSucceeded)
    requires(kHasValue && kHasError)
      : Expect(std::move(value), std::move(error), hasSucceeded, Made()) {}
  Expect(StoredValue value, bool hasSucceeded)
    requires(kHasValue && !kHasError)
      : Expect(std::move(value), StoredError(), hasSucceeded, Made()) {}
  Expect(StoredError error, bool hasSucceeded)
    requires(!kHasValue && kHasError)
      : Expect(StoredValue(), std::move(error), hasSucceeded, Made()) {}
  explicit Expect(bool hasSucceeded)
    requires(!kHasValue && !kHasError)
      : Expect(StoredValue(), StoredError(), hasSucceeded, Made()) {}

  bool HasSucceeded() const { return _hasSucceeded; }
  bool HasFailed() const { return !_hasSucceeded; }

  const StoredValue& Value() const
    requires kHasValue
  {
    if (HasFailed()) throw std::logic_error("Cannot retrieve value for a failed result.");
    return _value;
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
    if (HasSucceeded()) Call<kHasValue>(action, _value);
    return *this;
  }

  // Calls `action` on failure, with the error if there is one.
  template <class Action>
  Expect OrElse(Action action) const {
    if (HasFailed()) Call<kHasError>(action, _error);
    return *this;
  }

  std::string ToString() const {
    return HasSucceeded() ? Describing<kHasValue>("Success", _value)
                          : Describing<kHasError>("Failure", _error);
  }

  bool operator==(const Expect&) const = default;

 private:
  struct Made {};

  Expect(StoredValue value, StoredError error, bool hasSucceeded, Made)
      : _value(std::move(value)), _error(std::move(error)), _hasSucceeded(hasSucceeded) {}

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

  StoredValue _value{};
  StoredError _error{};
  bool _hasSucceeded = false;
};

template <class TError = void>
using ExpectSuccess = Expect<void, TError>;

}  // namespace tessary

// What every rooms call answers: a result, or the connector's error that kept it from being made.
// The error must be looked at first: reading the result of an unchecked value is a program error.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "backend/connector/errors.h"

namespace tessary::multiplayer {

template <class TR>
class OrbellResult {
 public:
  OrbellResult() = default;
  OrbellResult(TR result, orbell::ErrorPtr error)
      : _result(std::move(result)), _error(std::move(error)) {}

  static OrbellResult CreateWithResult(TR result) { return {std::move(result), nullptr}; }
  static OrbellResult CreateWithError(std::string message) {
    return {TR(), std::make_shared<orbell::Error>(std::move(message))};
  }
  static OrbellResult CreateWithError(orbell::ErrorPtr error) { return {TR(), std::move(error)}; }

  // The error's message; none without an error object or without a message.
  std::optional<std::string> Error() const {
    if (!Failed()) return std::nullopt;
    return _error->Message;
  }
  const orbell::ErrorPtr& ErrorObject() const { return _error; }

  bool HasError() const {
    _checked = true;
    return Failed();
  }

  const TR& Result() const {
    if (!_checked) throw std::logic_error("error not checked");
    if (Failed()) throw std::logic_error("result has an error=" + _error->Message);
    return _result;
  }

  const OrbellResult& ThrowExceptionIfError(const std::string& mark) const {
    _checked = true;
    if (Failed())
      throw std::runtime_error("mark=" + mark + " failed with error " + _error->Message);
    return *this;
  }

  template <class F, class TN = std::invoke_result_t<F, const TR&>>
  OrbellResult<TN> Select(F&& function) const {
    if (HasError()) return OrbellResult<TN>::CreateWithError(_error);
    return OrbellResult<TN>::CreateWithResult(function(Result()));
  }

  template <class TE>
  std::shared_ptr<const TE> GetError() const {
    return std::dynamic_pointer_cast<const TE>(_error);
  }

 private:
  // An error object without a message counts as none.
  bool Failed() const { return _error && !_error->Message.empty(); }

  TR _result{};
  orbell::ErrorPtr _error;
  mutable bool _checked = false;
};

template <class T>
using ResultCallback = std::function<void(OrbellResult<T>)>;

}  // namespace tessary::multiplayer

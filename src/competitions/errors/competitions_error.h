// The one way every competitions operation reports failure: a shared error value whose text form
// is the class name in brackets and the message, as in "[InvalidStateError] Competition is
// finished.".
#pragma once

#include <exception>
#include <memory>
#include <string>

namespace tessary::competitions {

class CompetitionsError {
 public:
  explicit CompetitionsError(std::string message) : _message(std::move(message)) {}
  virtual ~CompetitionsError() = default;

  const std::string& Message() const { return _message; }
  virtual std::string_view ClassName() const = 0;
  std::string ToString() const { return "[" + std::string(ClassName()) + "] " + _message; }

 private:
  std::string _message;
};

using CompetitionsErrorPtr = std::shared_ptr<const CompetitionsError>;

// An exception escaped an operation; the message is its full text.
class ExceptionError final : public CompetitionsError {
 public:
  explicit ExceptionError(std::exception_ptr exception);
  std::string_view ClassName() const override { return "ExceptionError"; }
  const std::exception_ptr& Exception() const { return _exception; }

 private:
  std::exception_ptr _exception;
};

// The operation is not allowed in the current state of the competition or the player.
class InvalidStateError final : public CompetitionsError {
 public:
  using CompetitionsError::CompetitionsError;
  std::string_view ClassName() const override { return "InvalidStateError"; }
};

// The backend or the game server reported a failure.
class ServerError final : public CompetitionsError {
 public:
  using CompetitionsError::CompetitionsError;
  std::string_view ClassName() const override { return "ServerError"; }
};

class ParsingError final : public CompetitionsError {
 public:
  using CompetitionsError::CompetitionsError;
  std::string_view ClassName() const override { return "ParsingError"; }
};

template <class T, class... Args>
CompetitionsErrorPtr MakeError(Args&&... args) {
  return std::make_shared<const T>(std::forward<Args>(args)...);
}

// The full text of an exception: its kind and its message.
std::string ExceptionText(const std::exception_ptr& exception);

}  // namespace tessary::competitions

/*
 * Turns a caught exception into message text and wraps it as an error value.
 */
#include "competitions/errors/competitions_error.h"

#include <typeinfo>

#include "platform/core/log/log.h"

namespace tessary::competitions {

std::string ExceptionText(const std::exception_ptr& exception) {
  if (!exception) return "";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& caught) {
    return std::string(typeid(caught).name()) + ": " + caught.what();
  } catch (...) {
    return MessageOf(exception);
  }
}

// The base is initialised first, so the text is taken before the pointer is moved into _exception.
ExceptionError::ExceptionError(std::exception_ptr exception)
    : CompetitionsError(ExceptionText(exception)), _exception(std::move(exception)) {}

}  // namespace tessary::competitions

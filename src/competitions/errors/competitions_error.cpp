#include "competitions/errors/competitions_error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/log/log.h"

namespace tessary::competitions {
namespace {

// The type's name as written in the source, when the runtime can tell it.
std::string TypeName(const std::type_info& type) {
  int status = 0;
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : type.name();
}

}  // namespace

std::string ExceptionText(const std::exception_ptr& exception) {
  if (!exception) return "";
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& caught) {
    return TypeName(typeid(caught)) + ": " + caught.what();
  } catch (...) {
    return MessageOf(exception);
  }
}

ExceptionError::ExceptionError(std::exception_ptr exception)
    : CompetitionsError(ExceptionText(exception)), _exception(std::move(exception)) {}

}  // namespace tessary::competitions

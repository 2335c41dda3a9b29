/*
 * Words the error for reading a value as the wrong type; `void` stands for holding no value, and
 * is written as "nothing".
 */
#include "framework/quenby/ports/dynamic_value.h"

#include <boost/core/demangle.hpp>

namespace tessary::quenby {

std::string detail::NameOf(const std::type_info& type) {
  return type == typeid(void) ? "nothing" : boost::core::demangle(type.name());
}

TypeMismatchError::TypeMismatchError(const std::type_info& wanted, const std::type_info& held)
    : logic_error("Expected " + detail::NameOf(wanted) + " but found " + detail::NameOf(held)) {}

}  // namespace tessary::quenby

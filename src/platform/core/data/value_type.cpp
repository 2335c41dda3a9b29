/*
 * Turns type names into readable C++ for error messages, and raises the data errors of the
 * header's templates from one place outside them.
 */
#include "platform/core/data/value_type.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

namespace tessary {

std::string ValueType::Name() const { return boost::core::demangle(Info->name()); }

void detail::ThrowCannotCreate(const std::type_info& type) {
  throw DataError(fmt::format("a {} cannot be made from data", boost::core::demangle(type.name())));
}

void detail::ThrowTooManyElements(std::size_t capacity) {
  throw DataError(fmt::format("expected at most {} elements", capacity));
}

}  // namespace tessary

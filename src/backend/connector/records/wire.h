// The one rule that wire records add to a field table: a text that is not set travels as null.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/data/fields.h"

namespace tessary::orbell {

struct Wire {
  Fields& Table;

  template <class T>
  const Wire& operator()(std::string_view name, T& value,
                         FieldOptions options = kPlainField) const {
    Table(name, value, std::is_same_v<T, std::string> ? options | kNullIfEmpty : options);
    return *this;
  }
};

}  // namespace tessary::orbell

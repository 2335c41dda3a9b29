// A pair of texts: the unit of tracking variables, parameters and metadata on the wire.
#pragma once

#include <optional>
#include <string>

#include "platform/core/data/fields.h"

namespace tessary::orbell {

struct KeyValue {
  std::string Key;
  std::optional<std::string> Value;

  // The value; empty when it is null.
  std::string Text() const { return Value.value_or(""); }
  bool operator==(const KeyValue&) const = default;
  void Describe(Fields& f) { f("key", Key)("value", Value); }
};

}  // namespace tessary::orbell

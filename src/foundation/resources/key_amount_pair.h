// An amount of a resource named by its key: the unit of rewards, prices and their settings.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/data/fields.h"

namespace tessary {

struct KeyAmountPair {
  std::string Key;
  std::int64_t Amount = 0;
  std::string MetaData;

  bool operator==(const KeyAmountPair&) const = default;
  void Describe(Fields& f) { f("Key", Key)("Amount", Amount)("MetaData", MetaData, kNullIfEmpty); }
};

}  // namespace tessary

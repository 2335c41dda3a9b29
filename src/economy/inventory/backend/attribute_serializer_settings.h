// How item attributes are written as text: the significant digits of floating numbers, and what
// becomes of NaN and infinities.
#pragma once

#include "platform/core/data/enum_names.h"

namespace tessary::economy {

// Zero writes "0" in their place; Throw refuses to write them.
BOOST_DEFINE_ENUM_CLASS(NaNInfinityHandling, Zero, Throw)

struct AttributeSerializerSettings {
  int FloatPrecision = 7;
  int DoublePrecision = 15;
  economy::NaNInfinityHandling NaNInfinityHandling = NaNInfinityHandling::Throw;

  static const AttributeSerializerSettings& Default() {
    static const AttributeSerializerSettings settings;
    return settings;
  }
};

}  // namespace tessary::economy

// The look of the box in which a reward is presented.
#pragma once

#include "platform/core/data/enum_names.h"

namespace tessary {

enum class GiftboxType { Common, Bronze, Silver, Gold };
TESSARY_ENUM(GiftboxType, Common, Bronze, Silver, Gold)

}  // namespace tessary

// Bytes that nobody can predict, for vectors, sessions and ids. No seed affects them, and any
// thread may ask.
#pragma once

#include "platform/core/text/bytes.h"

namespace tessary {

Bytes SecureRandomBytes(size_t count);

}  // namespace tessary

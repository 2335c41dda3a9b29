// One gzip member, packed and unpacked in memory.
#pragma once

#include <stdexcept>

#include "platform/core/text/bytes.h"

namespace tessary {

inline constexpr size_t kDefaultMaxUnpackedSize = 64 << 20;

class GzipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A sound member that unpacks to more than is allowed.
class GzipTooLarge : public GzipError {
 public:
  using GzipError::GzipError;
};

Bytes GzipCompress(ByteView data);
// Throws GzipError when the member is damaged or cut short, GzipTooLarge when it unpacks to more
// than `maxSize`.
Bytes GzipDecompress(ByteView member, size_t maxSize = kDefaultMaxUnpackedSize);

}  // namespace tessary

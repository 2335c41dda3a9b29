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

Bytes GzipCompress(ByteView data);
// Throws GzipError when the member is damaged, cut short, or unpacks to more than `maxSize`.
Bytes GzipDecompress(ByteView member, size_t maxSize = kDefaultMaxUnpackedSize);

}  // namespace tessary

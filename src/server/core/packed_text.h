// Answers packed with gzip in parts: a long part that stays the same is packed once and kept, and
// each answer packs only the few bytes that it adds. The parts join into one gzip member, as if the
// whole had been packed at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/text/bytes.h"

namespace tessary::server {

class PackedText {
 public:
  explicit PackedText(std::string_view text);

  // The gzip member of this text followed by `rest`.
  Bytes Then(std::string_view rest) const;

 private:
  Bytes _deflated;  // Raw deflate blocks, flushed to a whole byte, with no last block.
  unsigned long _crc;
  std::uint64_t _size;
};

}  // namespace tessary::server

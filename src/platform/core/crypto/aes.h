// AES in CBC mode with PKCS7 padding. The key's length (16, 24 or 32 bytes) picks the strength.
#pragma once

#include <stdexcept>

#include "platform/core/text/bytes.h"

namespace tessary {

inline constexpr size_t kAesBlockSize = 16;

// A key or vector of the wrong size, or a ciphertext that the key does not open.
class CryptoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

Bytes AesEncrypt(ByteView plaintext, ByteView key, ByteView vector);
Bytes AesDecrypt(ByteView ciphertext, ByteView key, ByteView vector);

}  // namespace tessary

/*
 * Fills a buffer from OpenSSL's random generator and throws when that fails, so no caller receives
 * unfilled bytes.
 */
#include "platform/core/random/secure_random.h"

#include <openssl/rand.h>

#include <stdexcept>

namespace tessary {

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  if (count > 0 && RAND_bytes_ex(nullptr, bytes.data(), count, 0) != 1) {
    throw std::runtime_error("The secure random source failed.");
  }
  return bytes;
}

}  // namespace tessary

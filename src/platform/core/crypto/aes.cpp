/*
 * Encrypts and decrypts whole buffers with AES in CBC mode through OpenSSL. Both public functions
 * lead to RunCipher, which checks the sizes, runs the three EVP steps and turns a failure into a
 * CryptoError.
 */
#include "platform/core/crypto/aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

namespace tessary {
namespace {

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* CipherFor(ByteView key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_cbc();
    case 24:
      return EVP_aes_192_cbc();
    case 32:
      return EVP_aes_256_cbc();
    default:
      throw CryptoError("An AES key has 16, 24 or 32 bytes.");
  }
}

Bytes RunCipher(Direction direction, ByteView input, ByteView key, ByteView vector) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (vector.size() != kAesBlockSize) throw CryptoError("An AES vector has 16 bytes.");
  // OpenSSL takes and returns lengths as int, so the input and one extra block must fit in one.
  if (input.size() > std::numeric_limits<int>::max() - kAesBlockSize)
    throw CryptoError("The data is too long.");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when encrypting: 16 bytes of input become 32, and 20 also become
  // 32.
  Bytes output(input.size() + kAesBlockSize);
  int bodySize = 0;
  int lastSize = 0;
  // The steps run in this order and stop at the first failure. When decrypting, the last one
  // checks the padding.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), vector.data(),
                         static_cast<int>(direction)) ||
      !EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(),
                        static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &lastSize)) {
    // A stale entry in the thread's queue would be blamed on its next TLS call.
    ERR_clear_error();
    throw CryptoError(direction == Direction::Encrypt
                          ? "Encryption failed."
                          : "The data is damaged or was encrypted with another key.");
  }
  // Cuts off the spare room, which after decryption includes the space of the removed padding.
  output.resize(static_cast<size_t>(bodySize) + static_cast<size_t>(lastSize));
  return output;
}

}  // namespace

Bytes AesEncrypt(ByteView plaintext, ByteView key, ByteView vector) {
  return RunCipher(Direction::Encrypt, plaintext, key, vector);
}

Bytes AesDecrypt(ByteView ciphertext, ByteView key, ByteView vector) {
  return RunCipher(Direction::Decrypt, ciphertext, key, vector);
}

}  // namespace tessary

#include "platform/core/crypto/digest.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/core/crypto/aes.h"

namespace tessary {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
  Bytes digest(static_cast<size_t>(EVP_MD_get_size(algorithm)));
  if (!EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw CryptoError("The digest is not available.");
  }
  return digest;
}

}  // namespace

Bytes Md5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Sha1(ByteView data) { return Digest(EVP_sha1(), data); }
Bytes Sha256(ByteView data) { return Digest(EVP_sha256(), data); }

Bytes HmacSha256(ByteView key, std::string_view message) {
  Bytes code(static_cast<size_t>(EVP_MD_get_size(EVP_sha256())));
  if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), AsBytes(message).data(),
            message.size(), code.data(), nullptr)) {
    throw CryptoError("The message could not be signed.");
  }
  return code;
}

Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations, size_t size) {
  Bytes key(size);
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                              static_cast<int>(salt.size()), iterations, static_cast<int>(size),
                              key.data())) {
    throw CryptoError("The key could not be derived.");
  }
  return key;
}

bool ConstantTimeEquals(std::string_view left, std::string_view right) {
  return left.size() == right.size() && CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace tessary

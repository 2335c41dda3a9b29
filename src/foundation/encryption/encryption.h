// The byte-level toolbox of the file store and the server connection. `salt` is the cipher's
// initialisation vector. Nothing here logs: every failure is thrown. Any thread may call it.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "foundation/encryption/json_stream.h"
#include "platform/core/crypto/aes.h"
#include "platform/core/crypto/gzip.h"
#include "platform/core/random/secure_random.h"

namespace tessary::Encryption {

inline Bytes Encrypt(ByteView data, ByteView key, ByteView salt) {
  return AesEncrypt(data, key, salt);
}
inline Bytes Decrypt(ByteView data, ByteView key, ByteView salt) {
  return AesDecrypt(data, key, salt);
}
inline Bytes CompressWithGzip(ByteView data) { return GzipCompress(data); }
inline Bytes ReadCompressedDataWithGzip(ByteView data) { return GzipDecompress(data); }

// The stream forms, which nest. The callback writes or reads the plain bytes; `output` is written
// only once it has returned.
using StreamWriter = std::function<void(std::ostream&)>;
using StreamReader = std::function<void(std::istream&)>;
void Encrypt(ByteView key, ByteView salt, std::ostream& output, const StreamWriter& input);
void Decrypt(ByteView key, ByteView salt, std::istream& input, const StreamReader& output);
void Compress(std::ostream& output, const StreamWriter& input);
void Decompress(std::istream& input, const StreamReader& output);

// The body of a request or an answer.
template <class T>
Bytes SerializeCompressEncrypt(ByteView key, ByteView salt, const T& data,
                               bool bypassCompression = false) {
  const Bytes text = ToBytes(SerializeToText(data));
  return Encrypt(bypassCompression ? text : CompressWithGzip(text), key, salt);
}

template <class T>
T DecryptDecompressDeserialize(ByteView key, ByteView salt, ByteView data,
                               bool bypassCompression = false) {
  const Bytes plain = Decrypt(data, key, salt);
  return FromJsonText<T>(AsText(bypassCompression ? plain : ReadCompressedDataWithGzip(plain)));
}

// The form in which a password is stored and sent: 40 lower-case hexadecimal digits.
std::string Encode(std::string_view password);
// These two give upper-case hexadecimal digits.
std::string Sha1(std::string_view text);
std::string Sha1WithSalt(std::string_view text, ByteView salt);

inline std::string ByteArrayToHexString(ByteView bytes) { return ToHex(bytes, HexCase::Upper); }
// A last digit without a partner is ignored.
inline Bytes StringToByteArray(std::string_view hex) {
  return FromHex(hex.substr(0, hex.size() / 2 * 2));
}

inline Bytes SecuredRandom(size_t length) { return SecureRandomBytes(length); }
// Milliseconds since 1970.
int64_t GetEpochTimestamp();

}  // namespace tessary::Encryption

// Digests and key derivation. ToHex gives their usual text form.
#pragma once

#include <string_view>

#include "platform/core/text/bytes.h"

namespace tessary {

Bytes Md5(ByteView data);
Bytes Sha1(ByteView data);
Bytes Sha256(ByteView data);
inline Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }
inline Bytes Sha1(std::string_view text) { return Sha1(AsBytes(text)); }
inline Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }

Bytes HmacSha256(ByteView key, std::string_view message);
Bytes Pbkdf2HmacSha1(std::string_view password, ByteView salt, int iterations, size_t size);

// Compares secrets in a time that does not tell where they differ.
bool ConstantTimeEquals(std::string_view left, std::string_view right);

}  // namespace tessary

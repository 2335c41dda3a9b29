#include "backend/connector/envelope/payload.h"

#include <fmt/format.h>

#include "foundation/encryption/encryption.h"
#include "platform/core/crypto/digest.h"

namespace tessary::orbell {

std::string ComputeTicket(std::string_view mixIn, std::string_view version, std::string_view uri,
                          std::string_view session, std::string_view timestamp) {
  const std::string_view lastPiece = uri.substr(uri.rfind('/') + 1);
  return ToHex(Sha1(fmt::format("{}{}{}{}{}", mixIn, version, lastPiece, session, timestamp)));
}

Bytes EncodePayload(const Json& json, ByteView key, ByteView vector) {
  return Encryption::SerializeCompressEncrypt(key, vector, json);
}

Json DecodePayload(ByteView body, ByteView key, ByteView vector) {
  return Encryption::DecryptDecompressDeserialize<Json>(key, vector, body);
}

std::string DecodePayloadText(ByteView body, ByteView key, ByteView vector) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const Bytes plain =
      Encryption::ReadCompressedDataWithGzip(Encryption::Decrypt(body, key, vector));
  std::string_view text = AsText(plain);
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

}  // namespace tessary::orbell

// What both ends of the wire must agree on: the headers, the signature and the coding of a body.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/data/json_text.h"
#include "platform/core/text/bytes.h"

namespace tessary::orbell {

// The attempt's initialisation vector in upper-case hex. The answer is encrypted under it too.
inline constexpr std::string_view kVectorHeader = "payload-session";
inline constexpr std::string_view kKeyVersionHeader = "request-version";
inline constexpr std::string_view kCompressionHeader = "X-Orbell-GZIP-Compression";
inline constexpr int kSharedKeyVersion = 2;

inline constexpr int kStatusOk = 200;
// The body is a ServerErrorResponse.
inline constexpr int kStatusServerError = 500;

// The "ticket" of a request, from its envelope's "version", "session" and "timestamp".
std::string ComputeTicket(std::string_view mixIn, std::string_view version, std::string_view uri,
                          std::string_view session, std::string_view timestamp);

// JSON after a byte-order mark, through gzip and AES-256-CBC.
Bytes EncodePayload(const Json& json, ByteView key, ByteView vector);
// Throws when the body cannot be decrypted, unpacked or parsed.
Json DecodePayload(ByteView body, ByteView key, ByteView vector);
// The JSON text of a body, without its byte-order mark. Throws when it cannot be decrypted or
// unpacked.
std::string DecodePayloadText(ByteView body, ByteView key, ByteView vector);

}  // namespace tessary::orbell

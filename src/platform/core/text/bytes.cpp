/*
 * Converts bytes to hexadecimal and base64 text and back, with OpenSSL doing the base64. The
 * base64 decoder first brings loose input to the strict form: white space out, padding worked out
 * anew.
 */
#include "platform/core/text/bytes.h"

#include <openssl/evp.h>

#include <charconv>

#include "platform/core/text/format_error.h"
#include "platform/core/text/strings.h"

namespace tessary {

std::string ToHex(ByteView bytes, HexCase letters) {
  const char* const digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const uint8_t byte : bytes) hex += {digits[byte >> 4], digits[byte & 0xF]};
  return hex;
}

Bytes FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) throw FormatError("Hexadecimal text has two digits for each byte.");
  Bytes bytes(hex.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* const pair = hex.data() + 2 * i;
    // from_chars stops at the first character that is no digit, so comparing the pointer also
    // refuses a pair such as "4g".
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) {
      throw FormatError("The text is not hexadecimal.");
    }
  }
  return bytes;
}

std::string ToBase64(ByteView bytes) {
  // Each started group of 3 bytes takes 4 characters, so 4 bytes give 8. The zero that
  // EVP_EncodeBlock adds lands on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), bytes.data(),
                  static_cast<int>(bytes.size()));
  return text;
}

Bytes FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  digits.erase(digits.find_last_not_of('=') + 1);
  // One digit left over carries 6 bits, too few for a byte.
  const bool malformed = digits.size() % 4 == 1 || Contains(digits, "=") || Contains(digits, "-");
  // Counted before the padding returns: "TWE" has 3 digits and holds 2 bytes, though the decoder
  // writes 3.
  const size_t size = digits.size() * 3 / 4;

  digits.resize((digits.size() + 3) / 4 * 4, '=');
  Bytes bytes(digits.size() / 4 * 3);
  if (malformed ||
      EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) < 0) {
    throw FormatError("The text is not base64.");
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace tessary

/*
 * Makes random UUIDs and converts them to and from hexadecimal text, with or without hyphens.
 */
#include "platform/core/random/guid.h"

#include <algorithm>

#include "platform/core/random/secure_random.h"
#include "platform/core/text/strings.h"

namespace tessary {

Guid Guid::NewGuid() {
  Guid guid;
  std::ranges::copy(SecureRandomBytes(guid._bytes.size()), guid._bytes.begin());
  // The version and variant bits of a random UUID (RFC 4122).
  guid._bytes[6] = static_cast<uint8_t>((guid._bytes[6] & 0x0F) | 0x40);
  // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF.
  guid._bytes[8] = static_cast<uint8_t>((guid._bytes[8] & 0x3F) | 0x80);
  return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
  Guid guid;
  const std::string digits = ReplaceAll(Trim(text), "-", "");
  // Checked before the copy below, which does not check the array's bounds itself.
  if (digits.size() != 2 * guid._bytes.size() ||
      digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return std::nullopt;
  }
  std::ranges::copy(FromHex(digits), guid._bytes.begin());
  return guid;
}

std::string Guid::ToString() const {
  std::string text = ToCompactString();
  // Each position counts the hyphens already inserted: after the one at 8, four more digits end at
  // 13.
  for (const size_t at : {8U, 13U, 18U, 23U}) text.insert(at, "-");
  return text;
}

std::string Guid::ToCompactString() const { return ToHex(_bytes); }

}  // namespace tessary

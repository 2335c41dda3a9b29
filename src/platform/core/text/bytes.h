// Raw bytes, and their text forms: hexadecimal and base64.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessary {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text [[clang::lifetimebound]]) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes [[clang::lifetimebound]]) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string BytesToText(ByteView bytes) { return std::string(AsText(bytes)); }

enum class HexCase { Lower, Upper };

std::string ToHex(ByteView bytes, HexCase letters = HexCase::Lower);
// Throws FormatError, which does not quote the text: it may be a key.
Bytes FromHex(std::string_view hex);

std::string ToBase64(ByteView bytes);
// Padding is optional and white space is skipped. Throws FormatError.
Bytes FromBase64(std::string_view text);

}  // namespace tessary

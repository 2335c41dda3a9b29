/*
 * Builds the stream forms on the byte-array forms: the whole content is gathered in memory,
 * transformed in one go and then passed on. The hash functions turn digests into hexadecimal text.
 */
#include "foundation/encryption/encryption.h"

#include <sstream>

#include "platform/core/crypto/digest.h"
#include "platform/core/time/clock.h"

namespace tessary::Encryption {
namespace {

// Part of the protocol: the server's stored hashes begin with it.
constexpr std::string_view kPasswordSalt = "DrobWisk";
constexpr int kDerivationRounds = 65'536;
// In bytes, so Sha1WithSalt returns 32 hexadecimal digits.
constexpr size_t kDerivedKeySize = 16;

Bytes Collect(const StreamWriter& writer) {
  std::ostringstream buffer;
  writer(buffer);
  return ToBytes(buffer.view());
}

void Write(std::ostream& output, ByteView bytes) {
  // A stream reports a failed write through its state, which would go unnoticed without this test.
  if (!(output << AsText(bytes))) throw std::ios::failure("The stream took no more");
}

void Offer(ByteView bytes, const StreamReader& reader) {
  std::istringstream buffer(BytesToText(bytes));
  reader(buffer);
}

}  // namespace

void Encrypt(ByteView key, ByteView salt, std::ostream& output, const StreamWriter& input) {
  // The callback runs to its end before the first byte is written, so if it throws, the output is
  // untouched.
  Write(output, Encrypt(Collect(input), key, salt));
}

void Decrypt(ByteView key, ByteView salt, std::istream& input, const StreamReader& output) {
  Offer(Decrypt(ReadFully(input), key, salt), output);
}

void Compress(std::ostream& output, const StreamWriter& input) {
  Write(output, CompressWithGzip(Collect(input)));
}

void Decompress(std::istream& input, const StreamReader& output) {
  Offer(ReadCompressedDataWithGzip(ReadFully(input)), output);
}

std::string Encode(std::string_view password) {
  // The salt goes before the password, and the upper-case digits of Sha1 are lowered to the stored
  // form.
  return ToLower(Sha1(std::string(kPasswordSalt).append(password)));
}

// The qualified name reaches the digest function; unqualified, the call would find this function
// instead.
std::string Sha1(std::string_view text) { return ByteArrayToHexString(tessary::Sha1(text)); }

std::string Sha1WithSalt(std::string_view text, ByteView salt) {
  // The rounds and the key size both shape the result: changing either gives a different text for
  // the same input.
  return ByteArrayToHexString(Pbkdf2HmacSha1(text, salt, kDerivationRounds, kDerivedKeySize));
}

int64_t GetEpochTimestamp() { return Clock::UtcNow().ToUnixMilliseconds(); }

}  // namespace tessary::Encryption

/*
 * Compares digests, key derivation and AES with known results, then tests AES padding and gzip at
 * their limits. Encryption and compression are undone again to show that the data returns
 * unchanged, and malformed sizes or cut-off input must throw the module's own error types.
 */
#include <gmock/gmock.h>

#include "platform/core/crypto/aes.h"
#include "platform/core/crypto/digest.h"
#include "platform/core/crypto/gzip.h"

namespace tessary {
namespace {

TEST(CryptoTest, MatchesPublishedVectors) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_THAT(ToHex(Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea"));
  EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", AsBytes("salt"), 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  const Bytes encrypted = AesEncrypt(FromHex("6bc1bee22e409f96e93d7e117393172a"),
                                     FromHex("2b7e151628aed2a6abf7158809cf4f3c"),
                                     FromHex("000102030405060708090a0b0c0d0e0f"));
  // Padding adds a second block to this 16-byte input, so only the first block is compared.
  EXPECT_THAT(ToHex(encrypted), testing::StartsWith("7649abac8119b246cee98e9b12e9197d"));
}

TEST(CryptoTest, AesPadsEveryLengthAndRefusesBadInput) {
  const Bytes key(32, 1);
  const Bytes vector(16, 2);
  for (size_t size = 0; size <= 40; ++size) {
    const Bytes encrypted = AesEncrypt(Bytes(size, 7), key, vector);
    // Padding adds at least one byte: 15 bytes give 16, but 16 give 32, and empty input still
    // gives one block.
    EXPECT_EQ(encrypted.size(), (size / 16 + 1) * 16);
    EXPECT_EQ(AesDecrypt(encrypted, key, vector), Bytes(size, 7));
  }
  // Each call has one wrong size: a 31-byte key, a 15-byte vector, then 17 encrypted bytes, which
  // are not whole blocks.
  EXPECT_THROW(AesEncrypt({}, Bytes(31), vector), CryptoError);
  EXPECT_THROW(AesEncrypt({}, key, Bytes(15)), CryptoError);
  EXPECT_THROW(AesDecrypt(Bytes(17), key, vector), CryptoError);
}

TEST(GzipTest, UnpacksOnlyWholeMembersWithinTheBound) {
  const Bytes data(100'000, 'x');
  const Bytes packed = GzipCompress(data);
  EXPECT_EQ(GzipDecompress(packed, data.size()), data);
  EXPECT_EQ(GzipDecompress(GzipCompress({})), Bytes());
  // The bound is inclusive: the exact size passes above, and one byte less throws.
  EXPECT_THROW(GzipDecompress(packed, data.size() - 1), GzipTooLarge);
  EXPECT_THROW(GzipDecompress(ByteView(packed).first(packed.size() - 1)), GzipError);
  // Empty data packs into a member that unpacks to nothing, but empty input holds no member at
  // all.
  EXPECT_THROW(GzipDecompress({}), GzipError);
}

}  // namespace
}  // namespace tessary

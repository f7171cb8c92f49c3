/*
 * Checks AES-256-GCM against published vectors, then checks its refusals. The vectors are kept as
 * hex text and turned into bytes for each call. Refusals come in two kinds that the tests keep
 * apart: inputs of legal size that fail authentication give kRejected, while wrong sizes give
 * kInvalidArgument before any decryption is tried.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/aes.h"
#include "platform/testing/hex.h"

namespace platform {
namespace {

using test_support::FromHex;
using test_support::ToHex;

struct GcmVector {
  const char* name;
  std::string key;
  std::string nonce;
  std::string plain;
  std::string aad;
  std::string cipher;
  std::string tag;
};

// AES-256 test cases 13 to 16 of the GCM mode as its authors submitted it to NIST
// (96-bit IVs, with and without associated data).
const std::string kKey15 = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
const std::string kPlain15 =
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
    "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255";
const std::string kCipher15 =
    "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
    "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad";
// Case 16 cuts the text to 120 hex digits, which is 60 bytes, so its last block is only 12 bytes
// long. Its cipher text is a prefix of case 15's because the same key and nonce give the same key
// stream; the associated data changes only the tag.
const GcmVector kGcmVectors[] = {
    {"case 13", std::string(64, '0'), std::string(24, '0'), "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"case 14", std::string(64, '0'), std::string(24, '0'), std::string(32, '0'), "",
     "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"case 15", kKey15, "cafebabefacedbaddecaf888", kPlain15, "", kCipher15, "b094dac5d93471bdec1a502270e3cc6c"},
    {"case 16", kKey15, "cafebabefacedbaddecaf888", kPlain15.substr(0, 120), "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     kCipher15.substr(0, 120), "76fc6ece0f4e1768cddf8853bb2d551b"},
};

TEST(AesGcm, AgreesWithPublishedVectorsBothWays) {
  for (const auto& v : kGcmVectors) {
    SCOPED_TRACE(v.name);
    const Bytes key = FromHex(v.key), nonce = FromHex(v.nonce), plain = FromHex(v.plain), aad = FromHex(v.aad);
    const auto sealed = AesGcmEncrypt(key, nonce, plain, aad);
    ASSERT_TRUE(sealed.Ok()) << sealed.GetError().message;
    EXPECT_EQ(ToHex(sealed.Value().ciphertext), v.cipher);
    EXPECT_EQ(ToHex(sealed.Value().tag), v.tag);

    // Opens the published cipher text and tag, not the output from above, so a mistake shared by
    // both directions cannot cancel itself out.
    const auto opened = AesGcmDecrypt(key, nonce, FromHex(v.cipher), FromHex(v.tag), aad);
    ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
    EXPECT_EQ(ToHex(opened.Value()), v.plain);
  }
}

// Every change to what the tag covers must be refused, and the refusal must
// carry no decrypted bytes.
TEST(AesGcm, RefusesAnyTamperingWithoutGivingPlainText) {
  // Case 16 is the vector with associated data, which the rows that alter it or leave it out
  // depend on.
  const GcmVector& v = kGcmVectors[3];
  struct Tamper {
    const char* what;
    Bytes key, nonce, cipher, tag, aad;
  };
  // Takes its bytes by value, so the originals stay intact for the other rows. An index out of
  // range throws instead of silently changing nothing.
  auto flip = [](Bytes bytes, std::size_t index) {
    bytes.at(index) ^= 0x01;
    return bytes;
  };
  const Bytes key = FromHex(v.key), nonce = FromHex(v.nonce), cipher = FromHex(v.cipher), tag = FromHex(v.tag),
              aad = FromHex(v.aad);
  // Each row changes one input and keeps key, nonce and tag at their legal sizes, so the refusal
  // has to come from the tag check and not from a size check. Indexes 15, 31 and 11 are the last
  // bytes of tag, key and nonce.
  const Tamper kTampers[] = {
      {"tag, first bit", key, nonce, cipher, flip(tag, 0), aad},
      {"tag, last byte", key, nonce, cipher, flip(tag, 15), aad},
      {"cipher text", key, nonce, flip(cipher, 7), tag, aad},
      {"cipher text cut short", key, nonce, Bytes(cipher.begin(), cipher.end() - 1), tag, aad},
      {"associated data", key, nonce, cipher, tag, flip(aad, 3)},
      {"associated data left out", key, nonce, cipher, tag, {}},
      {"wrong key", flip(key, 31), nonce, cipher, tag, aad},
      {"wrong nonce", key, flip(nonce, 11), cipher, tag, aad},
  };
  for (const auto& t : kTampers) {
    SCOPED_TRACE(t.what);
    const auto opened = AesGcmDecrypt(t.key, t.nonce, t.cipher, t.tag, t.aad);
    ASSERT_FALSE(opened.Ok());
    EXPECT_EQ(opened.GetError().kind, ErrorKind::kRejected);
    // Asking a refused result for its value throws, so a caller cannot reach any plain text
    // through it.
    EXPECT_THROW((void)opened.Value(), std::bad_variant_access);
  }
}

TEST(AesGcm, RoundTripsWithoutAssociatedData) {
  const Bytes key(kAes256KeySize, 0x42), nonce(kGcmNonceSize, 0x07);
  const std::string token = "a token of the identity platform \xC3\xA9";
  // Leaves out the associated data in both directions, so the default empty view has to behave the
  // same in each.
  const auto sealed = AesGcmEncrypt(key, nonce, AsBytes(token));
  ASSERT_TRUE(sealed.Ok());
  const auto opened = AesGcmDecrypt(key, nonce, sealed.Value().ciphertext, sealed.Value().tag);
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(AsText(opened.Value()), token);
}

TEST(AesGcm, RefusesWrongSizesOfKeyNonceAndTag) {
  const Bytes key(kAes256KeySize), nonce(kGcmNonceSize), tag(kGcmTagSize), text(5);
  struct Sizes {
    const char* what;
    Bytes key, nonce, tag;
  };
  // Each row has one wrong size. GCM itself allows 16-byte nonces and 12-byte tags, but this
  // interface accepts exactly 12 and 16 bytes.
  const Sizes kSizes[] = {
      {"AES-128 key", Bytes(16), nonce, tag}, {"key one byte too long", Bytes(33), nonce, tag},
      {"short nonce", key, Bytes(11), tag},   {"long nonce", key, Bytes(16), tag},
      {"short tag", key, nonce, Bytes(12)},   {"empty tag", key, nonce, Bytes()},
  };
  for (const auto& s : kSizes) {
    SCOPED_TRACE(s.what);
    const auto opened = AesGcmDecrypt(s.key, s.nonce, text, s.tag);
    ASSERT_FALSE(opened.Ok());
    EXPECT_EQ(opened.GetError().kind, ErrorKind::kInvalidArgument);
    // Encryption takes no tag, so the rows with a bad tag have a valid key and nonce and would
    // succeed here.
    if (s.tag.size() == kGcmTagSize) {
      const auto sealed = AesGcmEncrypt(s.key, s.nonce, text);
      ASSERT_FALSE(sealed.Ok());
      EXPECT_EQ(sealed.GetError().kind, ErrorKind::kInvalidArgument);
    }
  }
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>

#include <string>

#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/testing/hex.h"

namespace platform {
namespace {

using test_support::FromHex;
using test_support::ToHex;

// NIST SP 800-38A, F.2.5 and F.2.6 (CBC-AES256). The published vectors have
// no padding; with PKCS#7 the same four blocks come first and a whole block
// of padding follows.
const std::string kKey = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
const std::string kIv = "000102030405060708090a0b0c0d0e0f";
const std::string kPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
const std::string kCipher =
    "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b";

TEST(AesCbc, AgreesWithTheSp80038aVectorsAndPadsAWholeBlock) {
  const auto sealed = AesCbcEncrypt(FromHex(kKey), FromHex(kIv), FromHex(kPlain));
  ASSERT_TRUE(sealed.Ok()) << sealed.GetError().message;
  ASSERT_EQ(sealed.Value().size(), 80u);
  EXPECT_EQ(ToHex(sealed.Value()).substr(0, kCipher.size()), kCipher);

  const auto opened = AesCbcDecrypt(FromHex(kKey), FromHex(kIv), sealed.Value());
  ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
  EXPECT_EQ(ToHex(opened.Value()), kPlain);
}

TEST(AesCbc, PadsEveryLengthToTheNextWholeBlockAndBack) {
  const Bytes key = FromHex(kKey), iv = FromHex(kIv);
  struct Length {
    std::size_t plain;
    std::size_t cipher;
  };
  const Length kLengths[] = {{0, 16}, {1, 16}, {5, 16}, {15, 16}, {16, 32}, {17, 32}, {64, 80}};
  for (const auto& l : kLengths) {
    SCOPED_TRACE(l.plain);
    const Bytes plain(l.plain, 0xA5);
    const auto sealed = AesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(sealed.Ok());
    EXPECT_EQ(sealed.Value().size(), l.cipher);
    const auto opened = AesCbcDecrypt(key, iv, sealed.Value());
    ASSERT_TRUE(opened.Ok());
    EXPECT_TRUE(opened.Value() == plain);
  }
}

// A key and IV given as ASCII text, a short UTF-8 text: one block, 24 Base64
// characters, and back.
TEST(AesCbc, TextKeyAndIvRoundTripThroughBase64) {
  const std::string key = "0123456789abcdef0123456789ABCDEF", iv = "fedcba9876543210";
  const std::string text = "AB3Z9";
  const auto sealed = AesCbcEncrypt(AsBytes(key), AsBytes(iv), AsBytes(text));
  ASSERT_TRUE(sealed.Ok());
  const std::string base64 = Base64Encode(sealed.Value());
  EXPECT_EQ(base64.size(), 24u);
  const auto decoded = Base64Decode(base64);
  ASSERT_TRUE(decoded.Ok());
  const auto opened = AesCbcDecrypt(AsBytes(key), AsBytes(iv), decoded.Value());
  ASSERT_TRUE(opened.Ok());
  EXPECT_EQ(AsText(opened.Value()), text);
}

TEST(AesCbc, RefusesBadPaddingAndBrokenLengths) {
  const Bytes key = FromHex(kKey), iv = FromHex(kIv);
  auto sealed = AesCbcEncrypt(key, iv, FromHex(kPlain));
  ASSERT_TRUE(sealed.Ok());
  // The last block is all padding (sixteen 0x10 bytes); flipping a bit of the
  // block before it turns the last plain byte into 0x11, which no padding is.
  Bytes bad_padding = sealed.Value();
  bad_padding[63] ^= 0x01;
  const auto refused = AesCbcDecrypt(key, iv, bad_padding);
  ASSERT_FALSE(refused.Ok());
  EXPECT_EQ(refused.GetError().kind, ErrorKind::kRejected);

  for (std::size_t length : {0u, 15u, 17u, 79u}) {
    SCOPED_TRACE(length);
    const Bytes broken(sealed.Value().begin(), sealed.Value().begin() + static_cast<std::ptrdiff_t>(length));
    const auto opened = AesCbcDecrypt(key, iv, broken);
    ASSERT_FALSE(opened.Ok());
    EXPECT_EQ(opened.GetError().kind, ErrorKind::kMalformed);
  }
}

TEST(AesCbc, RefusesWrongSizesOfKeyAndIv) {
  const Bytes key = FromHex(kKey), iv = FromHex(kIv), block(16);
  struct Sizes {
    const char* what;
    Bytes key, iv;
  };
  const Sizes kSizes[] = {
      {"AES-128 key", Bytes(16), iv}, {"AES-192 key", Bytes(24), iv},   {"empty key", Bytes(), iv},
      {"short IV", key, Bytes(15)},   {"GCM-sized IV", key, Bytes(12)},
  };
  for (const auto& s : kSizes) {
    SCOPED_TRACE(s.what);
    for (const auto& result : {AesCbcEncrypt(s.key, s.iv, block), AesCbcDecrypt(s.key, s.iv, block)}) {
      ASSERT_FALSE(result.Ok());
      EXPECT_EQ(result.GetError().kind, ErrorKind::kInvalidArgument);
    }
  }
}

}  // namespace
}  // namespace platform

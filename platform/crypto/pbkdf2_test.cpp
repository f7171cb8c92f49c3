/*
 * Checks the key derivation against published vectors, then at its edges. The empty password and
 * salt have no vector in the table, so that case is compared with an HMAC computed directly
 * through OpenSSL. Refused arguments must give an error of the right kind.
 */
#include "platform/crypto/pbkdf2.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "platform/testing/hex.h"

namespace platform {
namespace {

using test_support::ToHex;

// One derivation and its expected result; the key is in hex, two digits per byte, and its length
// also sets how many bytes are asked for.
struct Pbkdf2Vector {
  std::string password;
  std::string salt;
  std::uint32_t iterations;
  std::string key;
};

// RFC 7914, section 11 (the two PBKDF2-HMAC-SHA256 vectors), and the
// HMAC-SHA256 counterparts of the RFC 6070 cases, including NUL bytes in
// password and salt and a key longer than one SHA-256 block.
const Pbkdf2Vector kVectors[] = {
    {"passwd", "salt", 1,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    {"Password", "NaCl", 80000,
     "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
     "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
    {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
    {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
    {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
    {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
     "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "89b69d0516f829893c696226650a8687"},
};

TEST(Pbkdf2HmacSha256, AgreesWithPublishedVectors) {
  for (const auto& v : kVectors) {
    // Three vectors share the password "password", so the iteration count is needed to tell them
    // apart in a failure.
    SCOPED_TRACE(v.password + " / " + std::to_string(v.iterations));
    // 128 hex digits ask for 64 bytes, two full SHA-256 blocks; 80 digits ask for 40, so the
    // second block is cut after 8 bytes.
    const auto key = Pbkdf2HmacSha256(AsBytes(v.password), AsBytes(v.salt), v.iterations, v.key.size() / 2);
    ASSERT_TRUE(key.Ok()) << key.GetError().message;
    EXPECT_EQ(ToHex(key.Value()), v.key);
  }
}

TEST(Pbkdf2HmacSha256, AcceptsEmptyPasswordAndSaltButNotZeroCounts) {
  // With one iteration and one block, PBKDF2 is HMAC(password, salt || 00000001).
  const auto empty = Pbkdf2HmacSha256({}, {}, 1, 32);
  ASSERT_TRUE(empty.Ok()) << empty.GetError().message;
  // The block number is a four-byte big-endian integer counted from 1; with an empty salt it is
  // the whole HMAC message.
  const unsigned char block_index[] = {0, 0, 0, 1};
  unsigned char expected[32];
  unsigned int expected_length = 0;
  ASSERT_NE(HMAC(EVP_sha256(), "", 0, block_index, sizeof block_index, expected, &expected_length), nullptr);
  EXPECT_EQ(ToHex(empty.Value()), ToHex(ByteView(expected, expected_length)));

  // Each pair has one zero and one valid value, so a refusal can come only from the zero.
  for (const auto& [iterations, length] : {std::pair<std::uint32_t, std::size_t>{0, 32}, {1, 0}}) {
    const auto refused = Pbkdf2HmacSha256(AsBytes("password"), AsBytes("salt"), iterations, length);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.GetError().kind, ErrorKind::kInvalidArgument);
  }
}

}  // namespace
}  // namespace platform

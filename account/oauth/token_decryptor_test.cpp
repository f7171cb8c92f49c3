// Opening the Tolk token: tokens are sealed here with the platform's own
// primitives in the platform's layout (16-byte salt, 12-byte nonce, cipher
// text, tag), so the decryptor is checked against the layout, not itself.
#include "account/oauth/token_decryptor.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "net/testing/rest_fixture.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/pbkdf2.h"

namespace account {
namespace {

constexpr const char* kAttemptKey = "attempt-KEY-9f3Kq2Lm7Tx4Vb8N";
// Sixteen ASCII characters fill the salt field exactly, and their bytes equal their UTF-8 text, so
// salt and key text agree unless a case changes one of them.
const std::string kSalt = "S4ltS4ltS4ltS4lt";
const platform::Bytes kNonce = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

// Salt bytes as sent, and the text the key is derived over.
platform::Bytes Seal(const std::string& plain, const platform::Bytes& salt, const std::string& keySaltText,
                     const std::string& password = kAttemptKey) {
  const auto key = platform::Pbkdf2HmacSha256(platform::AsBytes(password), platform::AsBytes(keySaltText),
                                              TokenDecryptor::kIterations, TokenDecryptor::kKeySize);
  const auto sealed = platform::AesGcmEncrypt(key.Value(), kNonce, platform::AsBytes(plain));
  // The parts are joined in the order in which the decryptor cuts them. GCM keeps the length of
  // the text, so 17 bytes of plain text give 16 + 12 + 17 + 16 = 61 bytes.
  platform::Bytes layout = salt;
  layout.insert(layout.end(), kNonce.begin(), kNonce.end());
  layout.insert(layout.end(), sealed.Value().ciphertext.begin(), sealed.Value().ciphertext.end());
  layout.insert(layout.end(), sealed.Value().tag.begin(), sealed.Value().tag.end());
  return layout;
}

platform::Bytes SaltBytes(const std::string& text) { return platform::Bytes(text.begin(), text.end()); }

std::string Token(const platform::Bytes& layout) { return platform::Base64Encode(layout); }

// The tag ends the layout, so flipping the lowest bit of the last byte damages the tag and leaves
// the cipher text as it was.
platform::Bytes ChangedTag(platform::Bytes layout) {
  layout.back() ^= 0x01U;
  return layout;
}

// Cuts from the end: a 44-byte layout shortened to 43 loses one byte of its tag and misses the
// minimum size by one.
platform::Bytes Shortened(platform::Bytes layout, std::size_t size) {
  layout.resize(size);
  return layout;
}

// The byte 0xFF cannot occur in valid UTF-8, so reading this salt as text has to replace it. The
// salt itself still has 16 bytes.
platform::Bytes WithFF() {
  std::string text = kSalt;
  text[3] = static_cast<char>(0xFF);
  return SaltBytes(text);
}

// Keeps each byte as it is, unlike ReadUtf8, to give the key text that a raw reading of the salt
// would use.
std::string RawText(const platform::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The salt with 0xFF read as UTF-8: the byte becomes U+FFFD.
std::string WithFFText() {
  // Three bytes take the place of one: the key text is 18 bytes long while the salt field stays at
  // 16.
  std::string text = kSalt;
  text.replace(3, 1, "\xEF\xBF\xBD");
  return text;
}

TEST(TokenDecryptor, OpensTheLayoutAndReportsEachFailure) {
  engine::Harness harness;
  struct Case {
    std::string name;
    std::string token;
    std::optional<std::string> plain;  // none: a failure
    std::string error;
    std::string logged;  // the start of the logged error line
  };
  // The explicit length of 17 keeps the three trailing NULs (14 + 3); built from the literal
  // alone, the string would stop at the first of them.
  const platform::Bytes good = Seal(std::string("tolk-token-ABC\0\0\0", 17), SaltBytes(kSalt), kSalt);
  // The last two cases belong together: the salt bytes are the same and only the text under the
  // key differs. Just the U+FFFD reading may open, which pins down how the decryptor reads a salt.
  const std::vector<Case> cases = {
      {"a good token, trailing NULs removed", Token(good), "tolk-token-ABC", "", ""},
      {"44 bytes: an empty cipher text", Token(Seal("", SaltBytes(kSalt), kSalt)), "", "", ""},
      {"43 bytes", Token(Shortened(Seal("", SaltBytes(kSalt), kSalt), 43)), std::nullopt,
       "An error occurred during decryption.", "Exception during decryption: "},
      {"a changed tag", Token(ChangedTag(good)), std::nullopt, "Decryption failed due to cryptographic error.",
       "CryptoException during decryption: "},
      {"another attempt's key", Token(Seal("x", SaltBytes(kSalt), kSalt, "another key")), std::nullopt,
       "Decryption failed due to cryptographic error.", "CryptoException during decryption: "},
      {"not Base64", "not*base64!", std::nullopt, "Invalid input format. Expected Base64 string.",
       "FormatException during decryption: "},
      {"a salt with 0xFF, key over its U+FFFD text", Token(Seal("ok", WithFF(), WithFFText())), "ok", "", ""},
      {"a salt with 0xFF, key over its raw bytes", Token(Seal("ok", WithFF(), RawText(WithFF()))), std::nullopt,
       "Decryption failed due to cryptographic error.", "CryptoException during decryption: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one journal, so errors left by an earlier case would otherwise count against
    // a later success.
    harness.GetJournal().Clear();
    const platform::Result<std::string> opened = TokenDecryptor::Decrypt(c.token, kAttemptKey);
    const std::vector<std::string> errors = net_testing::ErrorLines(harness);
    // A case with a plain value expects success, even when that value is the empty string; only
    // nullopt stands for a failure.
    if (c.plain) {
      ASSERT_TRUE(opened.Ok()) << opened.GetError().message;
      EXPECT_EQ(opened.Value(), *c.plain);
      EXPECT_TRUE(errors.empty());
      continue;
    }
    ASSERT_FALSE(opened.Ok());
    EXPECT_EQ(opened.GetError().message, c.error);
    ASSERT_FALSE(errors.empty());
    // The last line is taken because a too short input logs two, and only its start because the
    // rest is the cause in the words of the decoder or the cipher.
    EXPECT_TRUE(errors.back().starts_with(c.logged)) << errors.back();
  }
}

TEST(TokenDecryptor, ATooShortTokenLogsWhyBeforeItFails) {
  engine::Harness harness;
  // The content does not matter: the size check refuses 43 bytes before the salt, nonce or tag is
  // looked at.
  const platform::Bytes layout(TokenDecryptor::kMinimumSize - 1, 0x41);
  ASSERT_FALSE(TokenDecryptor::Decrypt(Token(layout), kAttemptKey).Ok());
  const std::vector<std::string> errors = net_testing::ErrorLines(harness);
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0], "Input data is too short to contain required components.");
  EXPECT_EQ(errors[1], "Exception during decryption: Invalid input data.");
}

}  // namespace
}  // namespace account

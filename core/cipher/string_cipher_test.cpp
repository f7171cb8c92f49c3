/*
 * Exercises encryption and decryption with the key and IV from the shipped files, then with
 * altered settings and with no engine at all. Failures are checked twice: by the absent result and
 * by counting the journal lines they leave.
 */
#include "core/cipher/string_cipher.h"

#include <gtest/gtest.h>

#include "core/settings/client_settings.h"
#include "core/testing/shipped_files.h"
#include "engine/core/harness.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"
#include "platform/testing/journal_checks.h"

namespace {

// Each test gets a fixture and harness of its own, so settings overridden or removed in one test
// do not carry over to another.
class StringCipherTest : public ::testing::Test {
 protected:
  core::ClientSettings& Settings() { return harness_->Facility<core::ClientSettings>(); }

  std::string Reveal(std::string_view key) { return std::string(Settings().Get(key)->Reveal()); }

  engine::Harness harness_{core_testing::WithShippedFiles()};
};

TEST_F(StringCipherTest, EmptyTextIsOneBlockHoldingOnlyThePrefix) {
  const std::optional<std::string> sealed = GameUtils::StringCipher::Encrypt("");
  ASSERT_TRUE(sealed);
  // The 5 prefix bytes are padded to one 16-byte block, and Base64 writes 16 bytes as 24
  // characters.
  EXPECT_EQ(sealed->size(), 24u);

  const auto bytes = platform::Base64Decode(*sealed);
  ASSERT_TRUE(bytes);
  // Calls the platform's decryption directly, because Decrypt would strip the prefix that is
  // examined here.
  const auto plain =
      platform::AesCbcDecrypt(platform::AsBytes(Reveal(core::ClientSettings::kStringCipherKey)),
                              platform::AsBytes(Reveal(core::ClientSettings::kStringCipherIv)), bytes.Value());
  ASSERT_TRUE(plain);
  const std::string prefix = platform::AsText(plain.Value());
  ASSERT_EQ(prefix.size(), 5u);
  for (char c : prefix) EXPECT_NE(GameUtils::StringCipher::kPrefixAlphabet.find(c), std::string_view::npos) << c;
}

TEST_F(StringCipherTest, SameTextEncryptsDifferentlyAndDecryptsBack) {
  const auto first = GameUtils::StringCipher::Encrypt("Hero of Skarnhold — 42");
  const auto second = GameUtils::StringCipher::Encrypt("Hero of Skarnhold — 42");
  ASSERT_TRUE(first && second);
  // Only the random prefix separates the two; with 36^5, about 60 million, possible prefixes, a
  // chance match is very unlikely.
  EXPECT_NE(*first, *second);
  EXPECT_EQ(GameUtils::StringCipher::Decrypt(*first), "Hero of Skarnhold — 42");
  EXPECT_EQ(GameUtils::StringCipher::Decrypt(*second), "Hero of Skarnhold — 42");
}

TEST_F(StringCipherTest, BadSettingsAndBadCipherTextsFailClearlyWithoutShowingSecrets) {
  // The first text already fails as Base64. The second is valid Base64 of exactly 16 bytes, one
  // whole block, so it gets as far as the AES step and fails there.
  EXPECT_EQ(GameUtils::StringCipher::Decrypt("not base64!"), std::nullopt);
  EXPECT_EQ(GameUtils::StringCipher::Decrypt(platform::Base64Encode(platform::AsBytes("sixteen bytes!!!"))),
            std::nullopt);

  Settings().Override(core::ClientSettings::kStringCipherKey, "too-short-key-value");
  EXPECT_EQ(GameUtils::StringCipher::Encrypt("text"), std::nullopt);
  // The short key is still in place, so the next call finds two problems at once.
  Settings().Remove(core::ClientSettings::kStringCipherIv);
  EXPECT_EQ(GameUtils::StringCipher::Encrypt("text"), std::nullopt);

  // Each key that cannot serve is named, the short key as well as the
  // missing IV.
  EXPECT_EQ(harness_.GetJournal().Count("game", "StringCipher"), 5u);
  // Both Encrypt calls report the 19-byte key, and only the second reports the missing IV. Those
  // three lines and one from each failed Decrypt make up the 5 counted above.
  EXPECT_EQ(harness_.GetJournal().Count("game", "the setting stringCipherKey is not 32 bytes long"), 2u);
  EXPECT_EQ(harness_.GetJournal().Count("game", "the setting stringCipherIv is not set"), 1u);
  EXPECT_TRUE(platform::test_support::JournalHides(harness_.GetJournal(), "too-short-key-value"));
}

// A plain TEST without the fixture creates no harness, so no engine is current and Encrypt returns
// before it looks at any settings.
TEST(StringCipherWithoutEngine, EncryptsNothing) { EXPECT_EQ(GameUtils::StringCipher::Encrypt("text"), std::nullopt); }

}  // namespace

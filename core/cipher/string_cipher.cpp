/*
 * Turns text into Base64 AES-CBC cipher text and back, reading the key and IV from the current
 * client settings on each call. Both directions return absent when no engine is current, then go
 * through Keys(), which stops the call before any cipher work if a setting cannot serve. Cipher
 * and decoding errors are logged and also come back as an absent result.
 */
#include "core/cipher/string_cipher.h"

#include <string>

#include "core/log/game_log.h"
#include "core/settings/client_settings.h"
#include "engine/core/engine.h"
#include "platform/crypto/aes.h"
#include "platform/crypto/base64.h"

namespace GameUtils::StringCipher {

namespace {

struct CipherKeys {
  core::SecretSetting key;
  core::SecretSetting iv;
};

std::optional<CipherKeys> Keys() {
  core::ClientSettings* settings = core::CurrentClientSettings();
  if (settings == nullptr) return std::nullopt;
  const std::vector<std::string> problems = KeyProblems(*settings);
  if (!problems.empty()) {
    for (const std::string& problem : problems) GameLog::LogError("StringCipher: " + problem);
    return std::nullopt;
  }
  // Both dereferences rely on the check above: an empty problem list means both settings are
  // present with the right length.
  return CipherKeys{*settings->Get(core::ClientSettings::kStringCipherKey),
                    *settings->Get(core::ClientSettings::kStringCipherIv)};
}

void LogFailure(std::string_view what, const platform::Error& error) {
  GameLog::LogError("StringCipher: " + std::string(what) + ": " + error.message);
}

}  // namespace

// Collects every problem instead of stopping at the first, so a short key and a missing IV give
// two messages. Lengths are counted in bytes, so a character that takes several bytes counts more
// than once.
std::vector<std::string> KeyProblems(const core::ClientSettings& settings) {
  std::vector<std::string> problems;
  const auto check = [&](std::string_view key, std::size_t length) {
    const std::optional<core::SecretSetting> value = settings.Get(key);
    if (!value) {
      problems.push_back("the setting " + std::string(key) + " is not set");
    } else if (value->Reveal().size() != length) {
      problems.push_back("the setting " + std::string(key) + " is not " + std::to_string(length) + " bytes long");
    }
  };
  check(core::ClientSettings::kStringCipherKey, kKeyLength);
  check(core::ClientSettings::kStringCipherIv, kIvLength);
  return problems;
}

std::optional<std::string> Encrypt(std::string_view text) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) return std::nullopt;
  const std::optional<CipherKeys> keys = Keys();
  if (!keys) return std::nullopt;

  std::string plain;
  // Reserving the full length keeps the appends from reallocating, which would leave a copy of the
  // text in freed memory that the wipe below does not reach.
  plain.reserve(kPrefixLength + text.size());
  for (std::size_t i = 0; i < kPrefixLength; ++i) {
    // The alphabet has 36 characters, so the index must lie in 0 to 35; this relies on the upper
    // bound of Int being exclusive.
    const int pick = engine->GetRandom().Int(0, static_cast<int>(kPrefixAlphabet.size()));
    plain.push_back(kPrefixAlphabet[static_cast<std::size_t>(pick)]);
  }
  plain.append(text);

  // Padding always adds at least one byte: a 10-byte text becomes 15 with the prefix and fills one
  // 16-byte block, while an 11-byte text becomes 16 and takes two blocks.
  const platform::Result<platform::Bytes> sealed = platform::AesCbcEncrypt(
      platform::AsBytes(keys->key.Reveal()), platform::AsBytes(keys->iv.Reveal()), platform::AsBytes(plain));
  // The wipe comes before the result is checked, so the plain text is overwritten on failure as
  // well as on success.
  platform::Wipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(plain.data()), plain.size()));
  if (!sealed) {
    LogFailure("encryption failed", sealed.GetError());
    return std::nullopt;
  }
  return platform::Base64Encode(sealed.Value());
}

std::optional<std::string> Decrypt(std::string_view cipherText) {
  if (engine::Engine::Current() == nullptr) return std::nullopt;
  const std::optional<CipherKeys> keys = Keys();
  if (!keys) return std::nullopt;
  const platform::Result<platform::Bytes> bytes = platform::Base64Decode(cipherText);
  if (!bytes) {
    LogFailure("not a cipher text", bytes.GetError());
    return std::nullopt;
  }
  const platform::Result<platform::Bytes> plain = platform::AesCbcDecrypt(
      platform::AsBytes(keys->key.Reveal()), platform::AsBytes(keys->iv.Reveal()), bytes.Value());
  if (!plain) {
    LogFailure("decryption failed", plain.GetError());
    return std::nullopt;
  }
  // Without this check, substr would throw for a result under 5 bytes. Exactly 5 bytes is valid
  // and gives an empty text.
  if (plain.Value().size() < kPrefixLength) {
    GameLog::LogError("StringCipher: decryption failed: the text is shorter than its prefix");
    return std::nullopt;
  }
  return platform::AsText(plain.Value()).substr(kPrefixLength);
}

}  // namespace GameUtils::StringCipher

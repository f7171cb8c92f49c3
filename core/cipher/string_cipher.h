// `StringCipher`: AES-256-CBC with PKCS#7 padding over a random 5-character
// prefix, Base64 of the cipher bytes, with the key and IV of the client
// settings ("stringCipherKey", 32 characters; "stringCipherIv", 16).
//
// Kept in this format for what may already be stored with it; nothing in the
// client calls it. The IV is fixed and there is no tag: the prefix only
// makes equal texts encrypt differently, it does not stand in for a fresh
// IV, and anyone can alter a cipher text undetected. A fixed IV without a tag
// protects nothing; new code wants platform's AES-GCM with a fresh nonce.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {
class ClientSettings;
}

namespace GameUtils::StringCipher {

inline constexpr std::size_t kPrefixLength = 5;
// AES-256 takes a 32-byte key; CBC a 16-byte IV.
inline constexpr std::size_t kKeyLength = 32;
inline constexpr std::size_t kIvLength = 16;
inline constexpr std::string_view kPrefixAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Why the key and IV of the settings cannot serve, one message each, naming
// the key and never the value: a missing one, or one of another length.
std::vector<std::string> KeyProblems(const core::ClientSettings& settings);

// The Base64 text of prefix + text encrypted. Absent, with a journal error
// that names no secret, when there is no engine or the key or IV is missing
// or of the wrong size.
std::optional<std::string> Encrypt(std::string_view text);

// The text again, prefix stripped. Absent, with a journal error, for a text
// that is not such a cipher text or does not decrypt with the settings.
std::optional<std::string> Decrypt(std::string_view cipherText);

}  // namespace GameUtils::StringCipher

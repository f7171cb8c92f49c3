// `ClientSettings`: the values the client is configured with rather than
// built with: the string cipher's key and IV, the backend's secret header,
// and whatever later layers add (base addresses, tokens). They come from
// config/client.json (shipped with the build; another file when
// SKARNHOLD_CLIENT_CONFIG names one), and an environment variable overrides
// each one: "SKARNHOLD_" and the key in upper snake case
// ("stringCipherKey" -> SKARNHOLD_STRING_CIPHER_KEY). Values are secrets:
// they are never journalled or printed, only handed out as SecretSetting.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace core {

// A setting's value, kept out of logs: no stream output, no implicit text;
// the bytes are wiped when it goes.
class SecretSetting {
 public:
  explicit SecretSetting(std::string value) : value_(std::move(value)) {}
  SecretSetting(const SecretSetting&) = default;
  SecretSetting& operator=(const SecretSetting&) = default;
  ~SecretSetting();

  std::string_view Reveal() const { return value_; }

 private:
  std::string value_;
};

class ClientSettings {
 public:
  static constexpr std::string_view kStringCipherKey = "stringCipherKey";
  static constexpr std::string_view kStringCipherIv = "stringCipherIv";
  static constexpr std::string_view kBackendSecret = "backendSecret";

  static constexpr std::string_view kDefaultFile = "config/client.json";
  static constexpr std::string_view kFileVariable = "SKARNHOLD_CLIENT_CONFIG";

  // The value of an environment variable, absent when it is not set.
  using Environment = std::function<std::optional<std::string>(const std::string& name)>;
  static Environment ProcessEnvironment();

  // Reads the file and the environment now. Faults (a missing or unreadable
  // file, bad JSON, a value that is not text) are kept as problems naming
  // the file and key, never a value.
  ClientSettings(const std::filesystem::path& file, Environment environment);
  // The settings of an engine: the process's file and environment; the
  // problems go to its journal as warnings (channel "settings").
  explicit ClientSettings(engine::Engine& engine);

  // The environment's value, else the file's; absent when neither has one.
  std::optional<SecretSetting> Get(std::string_view key) const;

  // For tests and tools: a value that takes the place of both sources.
  void Override(std::string_view key, std::string value);
  void Remove(std::string_view key);

  const std::vector<std::string>& Problems() const { return problems_; }

  // "stringCipherKey" -> "SKARNHOLD_STRING_CIPHER_KEY".
  static std::string VariableName(std::string_view key);

 private:
  void ReadFile(const std::filesystem::path& file);

  Environment environment_;
  std::map<std::string, SecretSetting, std::less<>> file_;
  std::map<std::string, std::optional<SecretSetting>, std::less<>> overrides_;
  std::vector<std::string> problems_;
};

// The settings of the current engine; null while no engine runs.
ClientSettings* CurrentClientSettings();

}  // namespace core

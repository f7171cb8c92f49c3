/*
 * Reads text settings from a JSON file once, at construction, and answers lookups from three
 * layers: run-time overrides first, then environment variables, then the file. Problems met while
 * reading are gathered in `problems_`, which the constructor taking an engine writes to the
 * journal.
 */
#include "core/settings/client_settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/json_depth.h"
#include "platform/crypto/bytes.h"

namespace core {

namespace {

// An empty variable counts as unset here, whereas `Get` returns an empty environment value as it
// is.
std::filesystem::path SettingsFile(const ClientSettings::Environment& environment) {
  if (auto named = environment(std::string(ClientSettings::kFileVariable)); named && !named->empty()) return *named;
  return std::filesystem::path(ClientSettings::kDefaultFile);
}

}  // namespace

SecretSetting::~SecretSetting() {
  // Must happen in the destructor's body, since `value_` releases its memory right after it.
  // Copies handed out by `Get` wipe their own characters in the same way.
  platform::Wipe(std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(value_.data()), value_.size()));
}

ClientSettings::Environment ClientSettings::ProcessEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
}

ClientSettings::ClientSettings(const std::filesystem::path& file, Environment environment)
    : environment_(std::move(environment)) {
  ReadFile(file);
}

ClientSettings::ClientSettings(engine::Engine& engine)
    : ClientSettings(SettingsFile(ProcessEnvironment()), ProcessEnvironment()) {
  // The delegated constructor has already read the file, so the list is complete here.
  for (const std::string& problem : problems_) engine.GetJournal().Warning("settings", problem);
}

void ClientSettings::ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    problems_.push_back("Client settings file " + file.string() + " cannot be read");
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  const engine::JsonRead read = engine::ReadJsonText(text.str());
  if (read.fault == engine::JsonTextFault::TooDeep) {
    problems_.push_back("Client settings file " + file.string() + " is " + engine::JsonTextFaultText(read.fault));
    return;
  }
  if (!read.document || !read.document->is_object()) {
    problems_.push_back("Client settings file " + file.string() + " is not a JSON object");
    return;
  }
  for (const auto& [key, value] : read.document->items()) {
    if (!value.is_string()) {
      // Names the key but not the value, so that no setting's content reaches the journal. The
      // remaining entries are still read.
      problems_.push_back("Client setting \"" + key + "\" in " + file.string() + " is not text; refused");
      continue;
    }
    file_.insert_or_assign(key, SecretSetting(value.get<std::string>()));
  }
}

std::optional<SecretSetting> ClientSettings::Get(std::string_view key) const {
  // An override without a value marks a removed key: returning it here hides the environment and
  // the file.
  if (const auto overridden = overrides_.find(key); overridden != overrides_.end()) return overridden->second;
  if (environment_) {
    if (auto value = environment_(VariableName(key))) return SecretSetting(std::move(*value));
  }
  if (const auto found = file_.find(key); found != file_.end()) return found->second;
  return std::nullopt;
}

void ClientSettings::Override(std::string_view key, std::string value) {
  overrides_.insert_or_assign(std::string(key), SecretSetting(std::move(value)));
}

// Stores an empty entry instead of erasing the override, as erasing would let the lower layers
// show through again.
void ClientSettings::Remove(std::string_view key) { overrides_.insert_or_assign(std::string(key), std::nullopt); }

std::string ClientSettings::VariableName(std::string_view key) {
  std::string name = "SKARNHOLD_";
  for (std::size_t i = 0; i < key.size(); ++i) {
    // `isupper` and `toupper` are undefined for negative values, which a plain `char` may hold.
    const auto c = static_cast<unsigned char>(key[i]);
    // "logLevel" ends in "LOG_LEVEL". Each later capital gets its own underscore, so "baseURL"
    // ends in "BASE_U_R_L".
    if (std::isupper(c) && i > 0) name.push_back('_');
    name.push_back(static_cast<char>(std::toupper(c)));
  }
  return name;
}

// Null while no engine is current, so callers must test the result.
ClientSettings* CurrentClientSettings() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<ClientSettings>() : nullptr;
}

}  // namespace core

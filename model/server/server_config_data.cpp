/*
 * Answers questions about the loaded configuration: whether maintenance is due, whether an
 * application version is accepted, which URL to open and which purchase and wallet features are
 * on. Most answers start from GetCurrentSettings, which picks the platform's entry or the base
 * settings, and some then weigh the base settings in as well. Nothing here changes the
 * configuration.
 */
#include "model/server/server_config_data.h"

#include <charconv>
#include <string>
#include <system_error>

#include "core/log/game_log.h"
#include "core/time/server_now.h"
#include "model/json/enum_names.h"
#include "model/server/placeholder_format.h"

namespace Model {

// Returns a reference into this object, so it must not outlive the object or a change to
// m_Settings.
const ServerConfigData::Settings& ServerConfigData::GetCurrentSettings() const {
  if (m_Settings) {
    if (const Settings* platform = m_Settings->Find(std::string(kBuildPrefix))) return *platform;
  }
  return m_BaseSettings;
}

int64_t ServerConfigData::GetMaintenanceTime() const {
  if (m_BaseSettings.m_MaintenanceTime > 0) return m_BaseSettings.m_MaintenanceTime;
  return GetCurrentSettings().m_MaintenanceTime;
}

bool ServerConfigData::IsInMaintenance(int64_t nowMs) const {
  const int64_t time = GetMaintenanceTime();
  // Strictly before now: a time equal to nowMs is not yet due. The lower bound keeps 0 and
  // negative values, which mean none, from counting as long past.
  return time >= 1 && time < nowMs;
}

bool ServerConfigData::IsInMaintenance() const { return IsInMaintenance(ServerNowMs()); }

std::optional<std::vector<int32_t>> ServerConfigData::ParseVersion(std::string_view version) {
  std::vector<int32_t> parts;
  std::size_t start = 0;
  // Runs once more after the last dot, so a trailing dot as in "1.2." leaves an empty part and the
  // whole text is refused.
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view part =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int32_t number = 0;
    const char* first = part.data();
    const char* last = part.data() + part.size();
    // Leading signs are not decimal digits here; from_chars accepts '-'.
    if (part.empty() || part.front() == '-') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, number);
    // The end check refuses digits followed by other text, such as "3b"; the error check refuses
    // numbers beyond 32 bits.
    if (error != std::errc() || end != last) return std::nullopt;
    parts.push_back(number);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

// The first differing part decides, so 1.10 beats 1.9. If one list runs out first, the versions
// count as equal: 1.4 is at least 1.4.1, and the reverse holds too.
bool ServerConfigData::IsVersionAtLeast(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] > b[i]) return true;
    if (a[i] < b[i]) return false;
  }
  return true;
}

bool ServerConfigData::IsVersionValid(std::string_view applicationVersion) const {
  const Settings& settings = GetCurrentSettings();
  const auto parse = [](std::string_view text) {
    std::optional<std::vector<int32_t>> parts = ParseVersion(text);
    if (!parts) GameUtils::GameLog::LogError("Version \"" + std::string(text) + "\" is not a dotted version number.");
    return parts;
  };
  const auto version = parse(applicationVersion);
  if (!version) return false;
  // The lower bound is settled first; a version below it returns before the upper bound is parsed.
  const auto lastValid = parse(settings.m_VersionLastValid.value_or(""));
  if (!lastValid || !IsVersionAtLeast(*version, *lastValid)) return false;
  const auto current = parse(settings.m_VersionCurrent.value_or(""));
  // Arguments are swapped here: the current version must be at least the application's.
  return current && IsVersionAtLeast(*current, *version);
}

std::optional<std::string> ServerConfigData::GetURL(UrlKey key) const { return GetURL(key, {}); }

std::optional<std::string> ServerConfigData::GetURL(UrlKey key, const std::vector<std::string>& arguments) const {
  if (!m_Urls) return std::nullopt;
  // The lookup goes by the enum member's name, so renaming a UrlKey member changes which entry is
  // found.
  if (const std::string* url = m_Urls->Find(Json::EnumText(key))) {
    return arguments.empty() ? *url : FormatPlaceholders(*url, arguments);
  }
  if (const std::string* fallback = m_Urls->Find("DEFAULT")) return *fallback;
  return std::nullopt;
}

// Takes a pointer to member so that the same flag is read from both settings. Without a platform
// entry both sides are the base settings, and the base flag alone decides.
bool ServerConfigData::BothHave(bool Flags::*flag) const {
  return m_BaseSettings.m_Flags.*flag && GetCurrentSettings().m_Flags.*flag;
}

bool ServerConfigData::IsFiatPurchasesEnabled() const { return BothHave(&Flags::m_FiatPurchases); }
bool ServerConfigData::IsWeb3PurchasesEnabled() const { return BothHave(&Flags::m_Web3TolkPurchases); }
bool ServerConfigData::IsMintBurnEnabled() const { return BothHave(&Flags::m_Web3MintBurn); }
bool ServerConfigData::IsWalletEnabled() const { return BothHave(&Flags::m_Web3Wallet); }

}  // namespace Model

// `ServerConfigData`: the live configuration the backend publishes as one
// cloud document: day and season marks, the weekly raid, the active battle
// pass, legal versions, queue times, outside URLs, and per platform the
// feature switches, version window and planned maintenance. Its rules
// combine the base settings with those of the running platform.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sim/json/json_declare.h"
#include "sim/values/ordered_dictionary.h"

namespace Model {

class ServerConfigData {
 public:
  // The platform key of this build in m_Settings.
  static constexpr std::string_view kBuildPrefix = "GOOGLE";

  struct Flags {
    friend bool operator==(const Flags&, const Flags&) = default;
    bool m_FiatPurchases = false;
    bool m_BadWordAPI = false;
    bool m_MatchValidation = false;
    bool m_Battlepass = false;
    bool m_PVP = false;
    bool m_PVE = false;
    bool m_Shop = false;
    bool m_Web3Feature = false;
    bool m_Web3MintBurn = false;
    bool m_Web3Wallet = false;
    bool m_Web3TolkPurchases = false;
  };

  struct Settings {
    std::optional<std::string> m_VersionCurrent;
    std::optional<std::string> m_VersionLastValid;
    // Unix milliseconds; 0 or less for none.
    int64_t m_MaintenanceTime = 0;
    Flags m_Flags;
  };

  struct Costs {
    int32_t m_GuildCreationSoft = 0;
    int32_t m_GuildImageSoft = 0;
    int32_t m_UsernameSoft = 0;
  };

  // The member's name is its key in m_Urls.
  enum class UrlKey : int32_t {
    DEFAULT = 0,
    DOWNLOAD = 1,
    SUPPORT = 2,
    PATCH_NOTES = 3,
    TOU = 4,
    POU = 5,
    LEGAL = 29,
    DISCORD = 6,
    TWITTER = 7,
    INSTAGRAM = 8,
    TELEGRAM = 9,
    YOUTUBE = 10,
    TWITCH = 11,
    TIKTOK = 12,
    GALAXY_STORE = 13,
    GOOGLE_PLAY = 14,
    ITUNES = 15,
    TOLK_TOU = 16,
    TOLK_PP = 17,
    MARKETPLACE = 18,
    TOLKID = 19,
    TOLKID_LOGIN = 20,
    TOLKID_REGISTER = 21,
    TOLKID_LINK = 22,
    STEAM = 23,
    ELIXIR = 24,
    QX = 25,
    ORACLE = 26,
    TOLK_SHOP = 27,
    TOLK_SHOP_PRODUCT = 28,
    TOLK_COLLECTIBLE_PAGE = 30,
    TOLK_MINT = 31,
    TOLK_COLLECTIBLE_STOCK = 32,
    DOWNLOAD_APK = 33,
    TOLK_SPELL_PAGE = 34,
    COUNT = 35,
  };

  // The running platform's entry of m_Settings, else the base settings.
  const Settings& GetCurrentSettings() const;
  // A base maintenance time above 0 overrides every platform's.
  int64_t GetMaintenanceTime() const;
  // Due once the effective time (1 or later) lies before now (Unix ms).
  bool IsInMaintenance(int64_t nowMs) const;
  bool IsInMaintenance() const;

  // One number per part between dots; nothing when a part is not a decimal
  // 32-bit integer (an empty part included).
  static std::optional<std::vector<int32_t>> ParseVersion(std::string_view version);
  // Whether a is at least b over their common prefix.
  static bool IsVersionAtLeast(const std::vector<int32_t>& a, const std::vector<int32_t>& b);
  // Between the last valid and the current version of the running platform.
  // A version that does not parse, the application's or the window's, is
  // refused with an error line.
  bool IsVersionValid(std::string_view applicationVersion) const;

  // The URL of the key, formatted with the arguments ("{0}", "{1}" ...);
  // without it the "DEFAULT" URL unformatted; without that, nothing.
  std::optional<std::string> GetURL(UrlKey key) const;
  std::optional<std::string> GetURL(UrlKey key, const std::vector<std::string>& arguments) const;

  // Each needs its flag in the base settings and in the current ones.
  bool IsFiatPurchasesEnabled() const;
  bool IsWeb3PurchasesEnabled() const;
  bool IsMintBurnEnabled() const;
  bool IsWalletEnabled() const;

  int64_t m_CurrentDay = 0;
  int64_t m_LastTriggerTime = 0;
  std::optional<std::string> m_SeasonId;
  int32_t m_SeasonNumber = 0;
  int64_t m_SeasonEnd = 0;
  int64_t m_LastDailyDeals = 0;
  std::optional<std::string> m_WeeklyRaidId;
  std::optional<std::vector<std::string>> m_WeeklyRaidPlayerModifiers;
  std::optional<std::vector<std::string>> m_WeeklyRaidEnemyModifiers;
  std::optional<std::string> m_LastNewsId;
  int64_t m_LastPVPRanking = 0;
  int64_t m_CurrentPVEBatchDate = 0;
  int64_t m_EndOfPVEBatch = 0;
  std::optional<std::string> m_PVEBatchDate;
  std::optional<std::string> m_CurrentVersion;
  std::optional<std::string> m_LastValidVersion;
  std::optional<std::string> m_EndlessRaidId;
  int32_t m_GeneratedSeed = 0;
  std::optional<std::string> m_EULAVersion;
  std::optional<std::string> m_PrivacyPolicyVersion;
  std::optional<std::string> m_TournamentId;
  int64_t m_LastTournamentRanking = 0;
  std::optional<std::string> m_BattlepassId;
  int32_t m_QueuePVPTime = 0;
  int32_t m_QueueTournamentTime = 0;
  Raid::OrderedDictionary<std::string, std::string> m_EnviormentsRedirects;
  std::optional<Raid::OrderedDictionary<std::string, std::string>> m_Urls;
  // A document without base settings runs on all-default ones.
  Settings m_BaseSettings;
  // Absent and empty both mean base settings for every platform.
  std::optional<Raid::OrderedDictionary<std::string, Settings>> m_Settings;
  Costs m_Costs;

 private:
  bool BothHave(bool Flags::*flag) const;
};

RAID_JSON_DECLARE(ServerConfigData::Flags)
RAID_JSON_DECLARE(ServerConfigData::Settings)
RAID_JSON_DECLARE(ServerConfigData::Costs)
RAID_JSON_DECLARE(ServerConfigData)

}  // namespace Model

/*
 * Ties the server configuration and its nested records to their JSON keys. Each field function
 * passes key and member pairs to a visitor, and the RAID_JSON_RECORD lines attach the functions to
 * their types. The configuration's list reaches the smaller records through its members, so flags
 * are visited inside settings and settings inside the whole document.
 */
#include "model/server/server_config_data.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

// R is deduced, so the same list accepts a const or a mutable record. A switch added to Flags but
// not here would stay out of the JSON.
template <class V, class R>
void FlagsFields(V& visit, R& r) {
  visit("m_FiatPurchases", r.m_FiatPurchases);
  visit("m_BadWordAPI", r.m_BadWordAPI);
  visit("m_MatchValidation", r.m_MatchValidation);
  visit("m_Battlepass", r.m_Battlepass);
  visit("m_PVP", r.m_PVP);
  visit("m_PVE", r.m_PVE);
  visit("m_Shop", r.m_Shop);
  visit("m_Web3Feature", r.m_Web3Feature);
  visit("m_Web3MintBurn", r.m_Web3MintBurn);
  visit("m_Web3Wallet", r.m_Web3Wallet);
  visit("m_Web3TolkPurchases", r.m_Web3TolkPurchases);
}

// Serves the base settings and every platform entry alike, so a key added here appears in both
// places.
template <class V, class R>
void SettingsFields(V& visit, R& r) {
  visit("m_VersionCurrent", r.m_VersionCurrent);
  visit("m_VersionLastValid", r.m_VersionLastValid);
  visit("m_MaintenanceTime", r.m_MaintenanceTime);
  // A nested record, visited through FlagsFields by its own binding.
  visit("m_Flags", r.m_Flags);
}

template <class V, class R>
void CostsFields(V& visit, R& r) {
  visit("m_GuildCreationSoft", r.m_GuildCreationSoft);
  visit("m_GuildImageSoft", r.m_GuildImageSoft);
  visit("m_UsernameSoft", r.m_UsernameSoft);
}

// Keys equal the member names, m_ prefix included; a renamed member needs its old string kept if
// stored documents are still to match.
template <class V, class R>
void ServerConfigFields(V& visit, R& r) {
  visit("m_CurrentDay", r.m_CurrentDay);
  visit("m_LastTriggerTime", r.m_LastTriggerTime);
  visit("m_SeasonId", r.m_SeasonId);
  visit("m_SeasonNumber", r.m_SeasonNumber);
  visit("m_SeasonEnd", r.m_SeasonEnd);
  visit("m_LastDailyDeals", r.m_LastDailyDeals);
  visit("m_WeeklyRaidId", r.m_WeeklyRaidId);
  visit("m_WeeklyRaidPlayerModifiers", r.m_WeeklyRaidPlayerModifiers);
  visit("m_WeeklyRaidEnemyModifiers", r.m_WeeklyRaidEnemyModifiers);
  visit("m_LastNewsId", r.m_LastNewsId);
  visit("m_LastPVPRanking", r.m_LastPVPRanking);
  visit("m_CurrentPVEBatchDate", r.m_CurrentPVEBatchDate);
  visit("m_EndOfPVEBatch", r.m_EndOfPVEBatch);
  visit("m_PVEBatchDate", r.m_PVEBatchDate);
  // These two top-level versions are separate from m_VersionCurrent and m_VersionLastValid in the
  // settings, which are the ones IsVersionValid reads.
  visit("m_CurrentVersion", r.m_CurrentVersion);
  visit("m_LastValidVersion", r.m_LastValidVersion);
  visit("m_EndlessRaidId", r.m_EndlessRaidId);
  visit("m_GeneratedSeed", r.m_GeneratedSeed);
  visit("m_EULAVersion", r.m_EULAVersion);
  visit("m_PrivacyPolicyVersion", r.m_PrivacyPolicyVersion);
  visit("m_TournamentId", r.m_TournamentId);
  visit("m_LastTournamentRanking", r.m_LastTournamentRanking);
  visit("m_BattlepassId", r.m_BattlepassId);
  visit("m_QueuePVPTime", r.m_QueuePVPTime);
  visit("m_QueueTournamentTime", r.m_QueueTournamentTime);
  visit("m_EnviormentsRedirects", r.m_EnviormentsRedirects);
  visit("m_Urls", r.m_Urls);
  visit("m_BaseSettings", r.m_BaseSettings);
  // Optional dictionary of the same record type as m_BaseSettings, keyed by platform.
  visit("m_Settings", r.m_Settings);
  visit("m_Costs", r.m_Costs);
}

}  // namespace

// The nested types are named through ServerConfigData because they are declared inside it.
RAID_JSON_RECORD(ServerConfigData::Flags, FlagsFields)
RAID_JSON_RECORD(ServerConfigData::Settings, SettingsFields)
RAID_JSON_RECORD(ServerConfigData::Costs, CostsFields)
RAID_JSON_RECORD(ServerConfigData, ServerConfigFields)

}  // namespace Model

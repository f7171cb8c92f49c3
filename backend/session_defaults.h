// The session's default answers and documents on the local backend, as
// the game backend would give them: a server configuration that accepts
// the client's version (no fiat purchases), the player's notification
// document, a current season with an end date and a Quillmar chest, a
// current battle pass, a shop list with daily offers, the client version's
// patch notes (one sample note, in every language), a week of log-in
// rewards with a claim of its first day, the three leaderboards and the
// battle pass's, and standing answers for the session's other routes.
// Tests override any of them with their own script (a later `Once` or
// `Always` wins).
#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "core/slots/backend_target.h"

namespace local_backend {

struct SessionDefaults {
  std::string lastValidVersion = "1.0";
  std::string currentVersion = "9.9";
  std::string seasonId = "season_01";
  std::int32_t seasonNumber = 1;
  std::int64_t seasonEndMs = 1769904000000;  // 2026-02-01 00:00 UTC
  std::string battlePassId = "battlepass_0001";
  std::string battlePassEnd = "2026-02-01T00:00:00Z";
  std::int64_t dailyDealsMs = 1767225600000;
  // The leaderboards' computation, which the configuration announces.
  std::int64_t rankingsUpdatedMs = 1767225600000;
  // The backend's day, as the daily rewards count it.
  std::int64_t currentDay = 20454;
  // The client's own version, whose patch notes the backend serves.
  std::string clientVersion = "1.0.0";
};

// The sample battle pass of the content ("battlepass_0001" in
// assets/content/economy/battlepass.json) as the backend answers it: its
// three rails of five rewards each, its shop offers and prices.
nlohmann::json SampleBattlePass(const SessionDefaults& defaults = {});

// The current season as "seasons/current" answers it: its end, its Quillmar
// chest and the progression rewards it adds to the road.
nlohmann::json SampleSeason(const SessionDefaults& defaults = {});

// "<prefix>server_data/--server_config--".
std::string ServerConfigPath(BackendTarget target);
// "<prefix>notifications/<user id>".
std::string NotificationPath(BackendTarget target, const std::string& cloudUserId);

nlohmann::json DefaultServerConfig(const SessionDefaults& defaults = {});
// A document of this device and build with nobody queued and no match.
nlohmann::json DefaultNotificationDocument(const std::string& deviceId, const std::string& build);

// Writes the server configuration into the backend's cloud; false without
// one.
bool WriteServerConfig(LoopbackBackend& backend, const SessionDefaults& defaults = {});
// The standing answers of the session's routes.
void InstallSessionRoutes(LoopbackBackend& backend, const SessionDefaults& defaults = {});

}  // namespace local_backend

/*
 * Finds the session's managers through the current engine, for callers that hold no engine
 * themselves. A lookup goes from the engine to its SessionManagers, then to one manager and last
 * to the field asked for; a null on the way ends as a null result. The accessors hand out plain
 * pointers to what the managers own, so a caller should ask again and not keep one across frames.
 */
#include "net/session/session_managers.h"

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"

namespace net {

SessionManagers& SessionManagersOf(engine::Engine& engine) { return engine.Facility<SessionManagers>(); }

SessionManagers* CurrentSessionManagers() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &SessionManagersOf(*engine) : nullptr;
}

BackendManager* CurrentBackendManager() {
  SessionManagers* managers = CurrentSessionManagers();
  return managers != nullptr ? managers->backend.Get() : nullptr;
}

DatabaseManager* CurrentDatabaseManager() {
  SessionManagers* managers = CurrentSessionManagers();
  return managers != nullptr ? managers->database.Get() : nullptr;
}

ServerDataManager* CurrentServerDataManager() {
  SessionManagers* managers = CurrentSessionManagers();
  return managers != nullptr ? managers->serverData.Get() : nullptr;
}

}  // namespace net

namespace GameUtils {

Model::PlayerData* GetPlayerData() {
  const net::BackendManager* backend = net::CurrentBackendManager();
  // A record held in m_Player stays hidden until m_PlayerDataLoaded is set, so callers do not see
  // one that is not yet marked as loaded.
  return backend != nullptr && backend->m_PlayerDataLoaded ? backend->m_Player.get() : nullptr;
}

const Model::Tournament* GetCurrentTournament() {
  const net::ServerDataManager* serverData = net::CurrentServerDataManager();
  return serverData != nullptr ? serverData->m_CurrentTournament.get() : nullptr;
}

// Does not look at m_PlayerDataLoaded, so a tournament player can be returned while GetPlayerData
// still reads null.
const Model::TournamentPlayer* GetTournamentPlayer() {
  const net::BackendManager* backend = net::CurrentBackendManager();
  return backend != nullptr ? backend->m_TournamentPlayer.get() : nullptr;
}

const Model::QXBattlePassData* GetBattlePassData() {
  const net::ServerDataManager* serverData = net::CurrentServerDataManager();
  return serverData != nullptr ? serverData->m_BattlepassData.get() : nullptr;
}

net::TrackingService* GetTrackingService() {
  const net::DatabaseManager* database = net::CurrentDatabaseManager();
  return database != nullptr ? database->m_TrackingService() : nullptr;
}

void IncrementTrackingEvent(std::string_view name, TrackingEvents::Category category) {
  if (net::TrackingService* tracking = GetTrackingService()) tracking->IncrementEvent(name, false, category);
}

}  // namespace GameUtils

#include "fight/modes/weekly_raid.h"

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "model/server/server_config_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

std::string WeeklyRaidId() {
  const net::ServerDataManager* server = net::CurrentServerDataManager();
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  return config != nullptr ? config->m_WeeklyRaidId.value_or(std::string()) : std::string();
}

const RaidDef* FindRaid(const std::string& id) { return GameUtils::GameData().FindRaidById(id); }

const RaidDef* WeeklyRaid() { return FindRaid(WeeklyRaidId()); }

}  // namespace fight

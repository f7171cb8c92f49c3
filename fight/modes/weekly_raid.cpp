/*
 * Turns the server view's weekly raid id into a raid definition; a null view gives an empty id,
 * which still goes through the ordinary content look-up.
 */
#include "fight/modes/weekly_raid.h"

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/slots/server_data_view.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

std::string WeeklyRaidId(const ServerDataView* server) {
  return server != nullptr ? server->GetWeeklyRaidId() : std::string();
}

const RaidDef* FindRaid(const std::string& id) { return GameUtils::GameData().FindRaidById(id); }

const RaidDef* WeeklyRaid(const ServerDataView* server) { return FindRaid(WeeklyRaidId(server)); }

}  // namespace fight

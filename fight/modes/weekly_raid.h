// The week's raid as the server configuration names it, and look-ups that
// answer "none" for a definition the content lacks.
#pragma once

#include <string>

class RaidDef;
class ServerDataView;

namespace fight {

// Empty without a server configuration or a weekly raid.
std::string WeeklyRaidId(const ServerDataView* server);
// Null when no raid is named or the content lacks it.
const RaidDef* WeeklyRaid(const ServerDataView* server);
const RaidDef* FindRaid(const std::string& id);

}  // namespace fight

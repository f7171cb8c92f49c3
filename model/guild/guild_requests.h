// The bodies that create, change and join a guild, and the guild reply
// record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/guild/guild_data.h"
#include "sim/json/json_declare.h"

namespace Model {

class CreateGuildRequest {
 public:
  std::optional<std::string> tag;
  std::optional<std::string> name;
  std::optional<std::string> description;
  int32_t icon = 0;
  int32_t frame = 0;
  std::optional<std::string> location;
  int32_t requiredTrophies = 0;
  GuildData::JoinMethod joinMethod = GuildData::JoinMethod::OPEN;
};

// A null description leaves it unchanged.
class UpdateGuildRequest {
 public:
  std::optional<std::string> description;
  int32_t requiredTrophies = 0;
  std::optional<std::string> location;
  GuildData::JoinMethod joinMethod = GuildData::JoinMethod::OPEN;
  int32_t icon = 0;
  int32_t frame = 0;
};

// A join without a message sends msg null.
class JoinGuildRequest {
 public:
  std::optional<std::string> msg;
};

class GuildMembersResponse {
 public:
  std::optional<std::string> guildId;
  std::optional<std::vector<GuildMemberResponse>> members;
};

class GuildResponse {
 public:
  std::optional<GuildData> guild;
  std::optional<std::vector<GuildMemberResponse>> guildRequests;
};

RAID_JSON_DECLARE(CreateGuildRequest)
RAID_JSON_DECLARE(UpdateGuildRequest)
RAID_JSON_DECLARE(JoinGuildRequest)
RAID_JSON_DECLARE(GuildMembersResponse)
RAID_JSON_DECLARE(GuildResponse)

}  // namespace Model

/*
 * Lists the JSON members of the guild request bodies and replies, through one Fields template per
 * type that RAID_JSON_RECORD binds to it. The keys carry no m_ prefix at this level, while the
 * nested GuildData and GuildMemberResponse records bring their own m_ names.
 */
#include "model/guild/guild_requests.h"
#include "sim/json/json_fields.h"

namespace Model {
namespace {

template <class V, class R>
void CreateGuildRequestFields(V& visit, R& r) {
  visit("tag", r.tag);
  visit("name", r.name);
  visit("description", r.description);
  visit("icon", r.icon);
  visit("frame", r.frame);
  visit("location", r.location);
  visit("requiredTrophies", r.requiredTrophies);
  visit("joinMethod", r.joinMethod);
}

template <class V, class R>
void UpdateGuildRequestFields(V& visit, R& r) {
  // The order follows UpdateGuildRequest's declaration, which differs from CreateGuildRequest:
  // description comes first, and icon and frame last.
  visit("description", r.description);
  visit("requiredTrophies", r.requiredTrophies);
  visit("location", r.location);
  visit("joinMethod", r.joinMethod);
  visit("icon", r.icon);
  visit("frame", r.frame);
}

template <class V, class R>
void JoinGuildRequestFields(V& visit, R& r) {
  visit("msg", r.msg);
}

template <class V, class R>
void GuildMembersResponseFields(V& visit, R& r) {
  visit("guildId", r.guildId);
  visit("members", r.members);
}

template <class V, class R>
void GuildResponseFields(V& visit, R& r) {
  visit("guild", r.guild);
  visit("guildRequests", r.guildRequests);
}

}  // namespace

RAID_JSON_RECORD(CreateGuildRequest, CreateGuildRequestFields)
RAID_JSON_RECORD(UpdateGuildRequest, UpdateGuildRequestFields)
RAID_JSON_RECORD(JoinGuildRequest, JoinGuildRequestFields)
RAID_JSON_RECORD(GuildMembersResponse, GuildMembersResponseFields)
RAID_JSON_RECORD(GuildResponse, GuildResponseFields)

}  // namespace Model

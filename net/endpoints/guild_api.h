// `GuildApi`: finding, creating, updating, joining and leaving a guild, its
// members, their roles and its join requests; and the rules the guild
// screens apply before they send anything (the checks of a new guild and of
// an update, the lists of the settings with their labels, whether a guild is
// active). Ids go into the path as one percent-encoded segment each; texts
// in a query are percent-encoded, enumerations go in by member name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/errors/backend_response_code.h"
#include "model/guild/guild_data.h"
#include "model/guild/guild_requests.h"
#include "model/replies/paginated_response.h"
#include "model/replies/vorn_response.h"
#include "net/rest/rest_outcome.h"

namespace net {

class GuildApi {
 public:
  using JoinMethod = Model::GuildData::JoinMethod;
  using GuildRole = Model::GuildMember::GuildRole;
  using GuildReply = Model::VornResponse<Model::GuildData>;
  using GuildPageReply = Model::VornResponse<Model::PaginatedResponse<Model::GuildData>>;
  using RequestPageReply = Model::VornResponse<Model::PaginatedResponse<Model::GuildRequestResponse>>;
  using MembersReply = Model::VornResponse<Model::GuildMembersResponse>;

  // ---- requests ---------------------------------------------------------

  // GET "guild": the player's own guild.
  static BackendCall<GuildReply> GetGuild(TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // GET "guild/list?page={page}" followed by "&trophies=", "&joinMethod="
  // and "&location=" for each filter given (an empty location is none).
  static BackendCall<GuildPageReply> ListGuilds(std::optional<std::int32_t> trophies,
                                                std::optional<JoinMethod> joinMethod, const std::string& location,
                                                std::int32_t page, TypedSuccess<GuildPageReply> success = {},
                                                Failure failure = {});
  // GET "guild/search?name={name}&page={page}".
  static BackendCall<GuildPageReply> SearchGuilds(const std::string& name, std::int32_t page,
                                                  TypedSuccess<GuildPageReply> success = {}, Failure failure = {});
  // POST "guild" with the request as JSON.
  static BackendCall<GuildReply> CreateGuild(const Model::CreateGuildRequest& request,
                                             TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // PUT "guild" with the request as JSON.
  static BackendCall<GuildReply> UpdateGuild(const Model::UpdateGuildRequest& request,
                                             TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // POST "guild/{guildId}/join" with a request without message, or the
  // given one.
  static BackendCall<GuildReply> JoinGuild(const std::string& guildId, TypedSuccess<GuildReply> success = {},
                                           Failure failure = {});
  static BackendCall<GuildReply> JoinGuild(const std::string& guildId, const Model::JoinGuildRequest& request,
                                           TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // POST "guild/{guildId}/leave" with no body.
  static BackendCall<Model::VornResponse<>> LeaveGuild(const std::string& guildId,
                                                       TypedSuccess<Model::VornResponse<>> success = {},
                                                       Failure failure = {});
  // GET "guild/{guildId}/members".
  static BackendCall<MembersReply> GetMembers(const std::string& guildId, TypedSuccess<MembersReply> success = {},
                                              Failure failure = {});
  // PUT "guild/{guildId}/members/{userId}/changerole?role={name}" with the
  // JSON body null.
  static BackendCall<GuildReply> ChangeRole(const std::string& guildId, const std::string& userId, GuildRole role,
                                            TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // POST "guild/{guildId}/members/{userId}/kick" with no body.
  static BackendCall<GuildReply> KickMember(const std::string& guildId, const std::string& userId,
                                            TypedSuccess<GuildReply> success = {}, Failure failure = {});
  // GET "guild/{guildId}/requests?page={page}".
  static BackendCall<RequestPageReply> GetJoinRequests(const std::string& guildId, std::int32_t page,
                                                       TypedSuccess<RequestPageReply> success = {},
                                                       Failure failure = {});
  // POST "guild/{guildId}/requests/{requestId}/resolve?accept=True|False"
  // with no body.
  static BackendCall<GuildReply> ResolveJoinRequest(const std::string& guildId, const std::string& requestId,
                                                    bool accept, TypedSuccess<GuildReply> success = {},
                                                    Failure failure = {});

  // ---- rules, no request --------------------------------------------------

  // The first failing check in order: empty name, tag, description; name
  // over 15, tag over 5, description over 280 text units; name under 3, tag
  // under 3; a name with no letter, digit or space; a tag with no letter or
  // digit; trophies not among the allowed ones. SUCCESS otherwise.
  static BackendResponseCode ValidateCreateRequest(const Model::CreateGuildRequest& request);
  // A present description must not be empty nor over 280 text units; the
  // trophies must be among the allowed ones.
  static BackendResponseCode ValidateUpdateRequest(const Model::UpdateGuildRequest& request);

  // The drop-down lists: "International" then the country codes; the join
  // methods; the allowed trophies; the roles. An index outside a list
  // throws std::out_of_range; a value in none gives -1 and an empty label.
  // The labels are read once per engine, at first use, and keep the
  // language of that moment.
  static std::string GetLocationAt(int index);
  static int IndexOfLocation(std::string_view location);
  static JoinMethod GetJoinMethodAt(int index);
  static int IndexOfJoinMethod(JoinMethod method);
  static std::string GetJoinMethodLabel(JoinMethod method);
  static std::int32_t GetRequiredTrophiesAt(int index);
  static int IndexOfRequiredTrophies(std::int32_t trophies);
  static GuildRole GetRoleAt(int index);
  static int IndexOfRole(GuildRole role);
  static std::string GetRoleLabel(GuildRole role);

  // Active while now, by the server clock, is less than 48 hours after the
  // guild's last action.
  static bool IsGuildActive(const Model::GuildData& guild);
};

}  // namespace net

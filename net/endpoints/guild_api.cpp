/*
 * Turns guild operations into REST requests: each method builds a relative path, adds a request
 * object where there is one, and moves the callbacks on to RestClientHelper, whose pending call it
 * returns. Paths below a single guild come from two local helpers that encode the ids, while query
 * values are encoded where the query is put together. No state is kept between calls, so the
 * methods need no set order here.
 */
#include "net/endpoints/guild_api.h"

#include <string_view>
#include <utility>

#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"

namespace net {

namespace {

// Encodes the guild id only; `rest` is appended as it stands. It may therefore hold slashes and a
// query, as in "requests?page=3", but a caller must encode any id it puts there. "g1" with "join"
// gives "guild/g1/join".
std::string GuildPath(const std::string& guildId, std::string_view rest) {
  return "guild/" + EncodePathSegment(guildId) + "/" + std::string(rest);
}

// Encodes the user id itself, because GuildPath leaves its second argument alone; encoding in both
// places would turn "%20" into "%2520". For "g1", "u 2" and "changerole" the result is
// "guild/g1/members/u%202/changerole".
std::string MemberPath(const std::string& guildId, const std::string& userId, std::string_view action) {
  return GuildPath(guildId, "members/" + EncodePathSegment(userId) + "/" + std::string(action));
}

}  // namespace

BackendCall<GuildApi::GuildReply> GuildApi::GetGuild(TypedSuccess<GuildReply> success, Failure failure) {
  return RestClientHelper::Get<GuildReply>("guild", std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildPageReply> GuildApi::ListGuilds(std::optional<std::int32_t> trophies,
                                                           std::optional<JoinMethod> joinMethod,
                                                           const std::string& location, std::int32_t page,
                                                           TypedSuccess<GuildPageReply> success, Failure failure) {
  // Each filter starts with "&", which works because the page always comes first, after the "?".
  // Without filters the path is "guild/list?page=0"; with 1200 trophies on page 2 it begins
  // "guild/list?page=2&trophies=1200".
  std::string filters;
  // Tests whether a value is there, not what it is, so a filter of 0 trophies is still sent.
  if (trophies) filters += "&trophies=" + std::to_string(*trophies);
  if (joinMethod) filters += "&joinMethod=" + QueryEnum(*joinMethod);
  // Location has no optional around it: the empty string means no filter, and the parameter is
  // then left out.
  if (!location.empty()) filters += "&location=" + EncodeQueryValue(location);
  return RestClientHelper::Get<GuildPageReply>("guild/list?page=" + std::to_string(page) + filters, std::move(success),
                                               std::move(failure));
}

BackendCall<GuildApi::GuildPageReply> GuildApi::SearchGuilds(const std::string& name, std::int32_t page,
                                                             TypedSuccess<GuildPageReply> success, Failure failure) {
  // The name is encoded so that it stays one value: "a&b" is sent as "a%26b", where a bare
  // ampersand would start a new parameter. Unlike the list filters, the name parameter is sent
  // even when empty.
  return RestClientHelper::Get<GuildPageReply>(
      "guild/search?name=" + EncodeQueryValue(name) + "&page=" + std::to_string(page), std::move(success),
      std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::CreateGuild(const Model::CreateGuildRequest& request,
                                                        TypedSuccess<GuildReply> success, Failure failure) {
  return RestClientHelper::Post<GuildReply>("guild", request, std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::UpdateGuild(const Model::UpdateGuildRequest& request,
                                                        TypedSuccess<GuildReply> success, Failure failure) {
  return RestClientHelper::Put<GuildReply>("guild", request, std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::JoinGuild(const std::string& guildId, TypedSuccess<GuildReply> success,
                                                      Failure failure) {
  // Passes a default request and does not post without a body, so the backend still gets an
  // object, {"msg":null}.
  return JoinGuild(guildId, Model::JoinGuildRequest{}, std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::JoinGuild(const std::string& guildId,
                                                      const Model::JoinGuildRequest& request,
                                                      TypedSuccess<GuildReply> success, Failure failure) {
  return RestClientHelper::Post<GuildReply>(GuildPath(guildId, "join"), request, std::move(success),
                                            std::move(failure));
}

BackendCall<Model::VornResponse<>> GuildApi::LeaveGuild(const std::string& guildId,
                                                        TypedSuccess<Model::VornResponse<>> success, Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<>>(GuildPath(guildId, "leave"), std::move(success),
                                                       std::move(failure));
}

BackendCall<GuildApi::MembersReply> GuildApi::GetMembers(const std::string& guildId, TypedSuccess<MembersReply> success,
                                                         Failure failure) {
  return RestClientHelper::Get<MembersReply>(GuildPath(guildId, "members"), std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::ChangeRole(const std::string& guildId, const std::string& userId,
                                                       GuildRole role, TypedSuccess<GuildReply> success,
                                                       Failure failure) {
  // Uses the overload that takes a base URL, a ready-made body and its content type. The role
  // travels in the query by name, as "?role=OFFICER", and the body is the JSON text null, so the
  // PUT is not empty.
  return RestClientHelper::Put<GuildReply>(
      RestClientHelper::GetValidatorUrl(), MemberPath(guildId, userId, "changerole") + "?role=" + QueryEnum(role),
      "null", std::move(success), std::move(failure), std::string(RestClientHelper::kJson));
}

BackendCall<GuildApi::GuildReply> GuildApi::KickMember(const std::string& guildId, const std::string& userId,
                                                       TypedSuccess<GuildReply> success, Failure failure) {
  return RestClientHelper::Post<GuildReply>(MemberPath(guildId, userId, "kick"), std::move(success),
                                            std::move(failure));
}

BackendCall<GuildApi::RequestPageReply> GuildApi::GetJoinRequests(const std::string& guildId, std::int32_t page,
                                                                  TypedSuccess<RequestPageReply> success,
                                                                  Failure failure) {
  // The query can be part of the second argument because GuildPath does not encode it; an encoded
  // "?" would become part of the path.
  return RestClientHelper::Get<RequestPageReply>(GuildPath(guildId, "requests?page=" + std::to_string(page)),
                                                 std::move(success), std::move(failure));
}

BackendCall<GuildApi::GuildReply> GuildApi::ResolveJoinRequest(const std::string& guildId, const std::string& requestId,
                                                               bool accept, TypedSuccess<GuildReply> success,
                                                               Failure failure) {
  // The request id is encoded here, as GuildPath covers only the guild id. QueryBool writes the
  // answer with a capital letter, so refusing "r1" in "g1" gives
  // "guild/g1/requests/r1/resolve?accept=False". Accepting and refusing share this one route and
  // differ in that value alone.
  return RestClientHelper::Post<GuildReply>(GuildPath(guildId, "requests/" + EncodePathSegment(requestId) +
                                                                   "/resolve?accept=" + std::string(QueryBool(accept))),
                                            std::move(success), std::move(failure));
}

}  // namespace net

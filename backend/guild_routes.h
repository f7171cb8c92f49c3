// `GuildRoutes`: a small guild store on the local backend, answering the
// guild routes as the backend would for one signed-in player (`self`):
//   GET  "guild"                          the player's guild (USER_NOT_IN_GUILD without one)
//   GET  "guild/list?page=&trophies=&joinMethod=&location="
//        guilds whose requirement is at most `trophies`, of that join method
//        and location ("International" is every location), by name
//   GET  "guild/search?name=&page="       guilds whose name holds the text, any case
//   POST "guild", PUT "guild"             create (self leads it) / update the led guild
//   POST "guild/{id}/join", ".../leave"   OPEN joins, INVITE_ONLY files a request
//                                         (GUILD_REQUEST_SENT), CLOSE refuses
//   GET  "guild/{id}/members"             {guildId, members}
//   PUT  ".../members/{u}/changerole?role=NAME", POST ".../members/{u}/kick"
//        by the leader or an officer, on a member below them, giving a
//        role below their own (the leader may hand on the lead); another
//        asker is refused with USER_NOT_ALLOWED
//   GET  "guild/{id}/requests?page="      the pending join requests
//   POST ".../requests/{u}/resolve?accept=True|False"   by the leader or
//        an officer; "PUT guild" by the leader alone
// The guilds act for the member who asks: one fixed member, or the member a
// request names (the running client's player, by its token). Pages hold
// `kPageSize` records; `total` is the number of pages. A guild
// document's `m_Members` and `m_RequestAmount` follow the members and
// requests held, its `m_MemberAmount` too once it has members. Codes,
// failures and delays are scripted with `ScriptNext`. A stand-in:
// the backend's own rules (names, cool-downs) are not played here.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"

namespace local_backend {

class GuildRoutes {
 public:
  static constexpr int kPageSize = 5;

  // The member who asks, as a member row shows them.
  struct Member {
    std::string userId;
    std::string username = "self";
    std::string avatarId;
    std::int32_t trophies = 0;
  };
  using Asker = std::function<Member(const LoggedRequest&)>;

  // Answers through `backend`, which must outlive the requests it answers:
  // for the user `self`, or for the member `asker` names per request.
  GuildRoutes(LoopbackBackend& backend, std::string self);
  GuildRoutes(LoopbackBackend& backend, Asker asker);
  GuildRoutes(const GuildRoutes&) = delete;
  GuildRoutes& operator=(const GuildRoutes&) = delete;

  // A guild document (its "m_Id" set) and its members, each a member row
  // ("m_UserId", "m_Username", "m_Trophies", "m_GuildMember": {"m_Role"} …).
  void AddGuild(nlohmann::json guild, std::vector<nlohmann::json> members = {});
  // A join request of `player` (a member row without "m_GuildMember").
  void AddRequest(const std::string& guildId, nlohmann::json player);
  // The next request of `method` to `path` (a route, or a route with its
  // query) gets `reply`.
  void ScriptNext(const std::string& method, const std::string& path, ScriptedReply reply);

  // The guild as the routes answer it; null when there is none.
  nlohmann::json Guild(const std::string& guildId) const;
  std::vector<nlohmann::json> Members(const std::string& guildId) const;
  // The id of the guild `userId` belongs to; "" for none.
  std::string GuildOf(const std::string& userId) const;

 private:
  struct Stored {
    nlohmann::json guild;
    std::vector<nlohmann::json> members;
    std::vector<nlohmann::json> requests;
  };

  std::optional<ScriptedReply> Answer(const LoggedRequest& request);
  std::optional<ScriptedReply> AnswerGuildAction(const LoggedRequest& request, const std::vector<std::string>& parts,
                                                 const Member& me);
  nlohmann::json Document(const Stored& stored) const;
  ScriptedReply GuildPage(const std::vector<const Stored*>& guilds, int page) const;
  ScriptedReply Create(const nlohmann::json& body, const Member& me);
  ScriptedReply Update(const nlohmann::json& body, const Member& me);
  ScriptedReply Join(Stored& stored, const Member& me);
  // `askerRole`: the role of the member who asks.
  ScriptedReply ChangeRole(Stored& stored, int askerRole, const std::string& userId, const std::string& role);
  ScriptedReply Resolve(Stored& stored, const std::string& userId, bool accept);
  nlohmann::json* MemberOf(Stored& stored, const std::string& userId);

  LoopbackBackend& backend_;
  Asker asker_;
  mutable std::mutex mutex_;
  std::map<std::string, Stored> guilds_;
  int created_ = 0;
  // Last, so the handler leaves before the members it reads.
  LoopbackBackend::Registration handler_;
};

}  // namespace local_backend

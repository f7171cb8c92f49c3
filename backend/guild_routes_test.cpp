/*
 * Drives the guild routes over HTTP on the loopback listener and checks both the JSON answers and
 * the store behind them. Each test seeds guilds directly with `AddGuild` and `AddRequest`, sends
 * requests as the player "me" through the fixture's helpers, then compares the reply's code or
 * payload. Where a refusal or a join must leave a certain state, the test also reads the store
 * back through `Guild`, `Members` or `GuildOf`. The role and listing rules are tables of cases, so
 * a new rule is mostly a new row.
 */
#include "backend/guild_routes.h"

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

using nlohmann::json;

// GoogleTest builds a new fixture for each test, so guilds and requests never carry over from one
// test to the next.
class GuildRoutesTest : public ::testing::Test {
 protected:
  // A failed connection yields a null value and an unreadable body a discarded one, because
  // `parse` is told not to throw. The timeouts keep a silent listener from hanging the run.
  json Get(const std::string& target) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Result result = client.Get("/api/" + target);
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  json Post(const std::string& target) { return Send("POST", target); }
  // Any method but "PUT" is sent as a POST. A null `body` goes out as empty text rather than as
  // the word "null", which suits the actions that carry everything in the path and query.
  json Send(const std::string& method, const std::string& target, const json& body = nullptr) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    const std::string text = body.is_null() ? "" : body.dump();
    httplib::Result result = method == "PUT" ? client.Put("/api/" + target, text, "application/json")
                                             : client.Post("/api/" + target, text, "application/json");
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  // The role sits one level down, in "m_GuildMember", and the user id doubles as the name, so a
  // case needs only one label.
  static json Member(const std::string& userId, int role) {
    return {{"m_UserId", userId}, {"m_Username", userId}, {"m_GuildMember", {{"m_Role", role}}}};
  }
  // `joinMethod` is the stored number, while the listing's query uses the word: 0 is OPEN, 1 is
  // CLOSE and 2 is INVITE_ONLY.
  static json Guild(const std::string& id, const std::string& name, int trophies, int joinMethod,
                    const std::string& location) {
    return {{"m_Id", id},
            {"m_Name", name},
            {"m_RequiredTrophies", trophies},
            {"m_JoinMethod", joinMethod},
            {"m_Location", location}};
  }
  // Keeps the order of the reply, so comparing the result checks the sorting as well as the
  // filter. The answer must hold "payload" and "records", as reading a missing key of a const json
  // is undefined.
  static std::vector<std::string> Names(const json& answer) {
    std::vector<std::string> names;
    for (const json& guild : answer["payload"]["records"]) names.push_back(guild["m_Name"]);
    return names;
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  LoopbackBackend backend_;
  // Declared after `backend_`, which it refers to, so it is built later and destroyed earlier.
  GuildRoutes routes_{backend_, "me"};
};

TEST_F(GuildRoutesTest, TheListingFiltersByTrophiesJoinMethodAndLocation) {
  routes_.AddGuild(Guild("a", "Anvil", 0, 0, "FR"));
  routes_.AddGuild(Guild("b", "Brine", 600, 0, "DE"));
  routes_.AddGuild(Guild("c", "Crest", 0, 2, "FR"));
  struct Case {
    const char* query;
    std::vector<std::string> names;
  };
  // Brine requires 600 trophies, so 599 drops it and 600 keeps it: the limit is inclusive. Crest
  // is in FR yet is listed under International, which filters nothing out. A parameter left out
  // does not filter either.
  const Case cases[] = {
      {"page=0", {"Anvil", "Brine", "Crest"}},
      {"page=0&trophies=599", {"Anvil", "Crest"}},
      {"page=0&trophies=600&joinMethod=OPEN", {"Anvil", "Brine"}},
      {"page=0&joinMethod=INVITE_ONLY&location=International", {"Crest"}},
      {"page=0&location=FR", {"Anvil", "Crest"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(Names(Get(std::string("guild/list?") + c.query)), c.names);
  }
  EXPECT_EQ(Names(Get("guild/search?name=R%20I&page=0")), std::vector<std::string>{}) << "the decoded text";
  // "RI" is found inside "Brine" whatever the case; neither "Anvil" nor "Crest" holds those two
  // letters in a row.
  EXPECT_EQ(Names(Get("guild/search?name=RI&page=0")), (std::vector<std::string>{"Brine"}));
}

TEST_F(GuildRoutesTest, PagesHoldAFixedNumberOfGuildsAndCountThePages) {
  // One guild more than a page holds: with a page size of 5, six guilds give 5 records on page 0,
  // 1 on page 1, and a total of 2 pages.
  for (int i = 0; i < GuildRoutes::kPageSize + 1; ++i) {
    routes_.AddGuild(
        Guild(std::string("g").append(std::to_string(i)), std::string("G").append(std::to_string(i)), 0, 0, "FR"));
  }
  const json first = Get("guild/list?page=0");
  EXPECT_EQ(first["payload"]["records"].size(), static_cast<std::size_t>(GuildRoutes::kPageSize));
  EXPECT_EQ(first["payload"]["total"], 2);
  const json second = Get("guild/list?page=1");
  EXPECT_EQ(second["payload"]["records"].size(), 1u);
  EXPECT_EQ(second["payload"]["page"], 1);
  // Every guild here requires 0 trophies, which is above -1, so none is left, and an empty listing
  // counts 0 pages, not 1.
  EXPECT_EQ(Get("guild/list?page=0&trophies=-1")["payload"]["total"], 0);
}

TEST_F(GuildRoutesTest, JoiningFollowsTheJoinMethod) {
  routes_.AddGuild(Guild("open", "Open", 0, 0, "FR"));
  routes_.AddGuild(Guild("closed", "Closed", 0, 1, "FR"));
  routes_.AddGuild(Guild("invite", "Invite", 0, 2, "FR"));
  EXPECT_EQ(Post("guild/closed/join")["code"], Code(BackendResponseCode::GUILD_INVALID_ACCESS));
  EXPECT_EQ(Post("guild/invite/join")["code"], Code(BackendResponseCode::GUILD_REQUEST_SENT));
  EXPECT_EQ(routes_.Guild("invite")["m_RequestAmount"], 1);
  // A filed request is not a membership, so "me" is still free to join the open guild below.
  EXPECT_EQ(routes_.GuildOf("me"), "");
  const json joined = Post("guild/open/join");
  EXPECT_EQ(joined["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(joined["payload"]["m_MemberAmount"], 1);
  EXPECT_EQ(routes_.GuildOf("me"), "open");
  EXPECT_EQ(Get("guild")["payload"]["m_Id"], "open");
  EXPECT_EQ(Post("guild/open/leave")["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(Get("guild")["code"], Code(BackendResponseCode::USER_NOT_IN_GUILD));
}

// Roles: TRAINEE 0, MEMBER 1, OFFICER 2, LEADER 3. Each case is a guild of
// its own where "me" (with a role, or none) acts on "them".
TEST_F(GuildRoutesTest, OnlyTheLeaderAndTheOfficersActOnMembersBelowThem) {
  struct Case {
    const char* name;
    std::optional<int> me;
    int them;
    const char* method;
    const char* action;
    BackendResponseCode code;
  };
  const Case cases[] = {
      {"the leader kicks a member", 3, 1, "POST", "kick", BackendResponseCode::SUCCESS},
      {"an officer kicks a trainee", 2, 0, "POST", "kick", BackendResponseCode::SUCCESS},
      {"an officer kicks an officer", 2, 2, "POST", "kick", BackendResponseCode::USER_NOT_ALLOWED},
      {"an officer kicks the leader", 2, 3, "POST", "kick", BackendResponseCode::USER_NOT_ALLOWED},
      {"a member kicks a trainee", 1, 0, "POST", "kick", BackendResponseCode::USER_NOT_ALLOWED},
      {"a trainee kicks a member", 0, 1, "POST", "kick", BackendResponseCode::USER_NOT_ALLOWED},
      {"someone outside kicks a member", std::nullopt, 1, "POST", "kick", BackendResponseCode::USER_NOT_IN_GUILD},
      {"the leader makes a member officer", 3, 1, "PUT", "changerole?role=OFFICER", BackendResponseCode::SUCCESS},
      {"the leader hands on the lead", 3, 2, "PUT", "changerole?role=LEADER", BackendResponseCode::SUCCESS},
      {"an officer makes a trainee member", 2, 0, "PUT", "changerole?role=MEMBER", BackendResponseCode::SUCCESS},
      {"an officer makes a member officer", 2, 1, "PUT", "changerole?role=OFFICER",
       BackendResponseCode::USER_NOT_ALLOWED},
      {"an officer makes a member leader", 2, 1, "PUT", "changerole?role=LEADER",
       BackendResponseCode::USER_NOT_ALLOWED},
      {"an officer demotes the leader", 2, 3, "PUT", "changerole?role=MEMBER", BackendResponseCode::USER_NOT_ALLOWED},
      {"a member makes a trainee member", 1, 0, "PUT", "changerole?role=MEMBER", BackendResponseCode::USER_NOT_ALLOWED},
  };
  // All cases share one store, so each gets its own id: g0, g1 and so on. "me" is put into many of
  // these guilds with different roles, so the role that counts is the one in the guild named by
  // the path, also for the case of someone outside.
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string id = std::string("g").append(std::to_string(index++));
    std::vector<json> members = {Member("them", c.them)};
    if (c.me) members.push_back(Member("me", *c.me));
    routes_.AddGuild(Guild(id, id, 0, 0, "FR"), members);
    const json answer = Send(c.method, std::string("guild/").append(id).append("/members/them/").append(c.action));
    EXPECT_EQ(answer["code"], Code(c.code));
    // A successful kick or role change alters "them", so the check below holds for refusals only.
    if (c.code == BackendResponseCode::SUCCESS) continue;
    // A refusal leaves "them" as they were.
    const std::vector<json> kept = routes_.Members(id);
    const auto them = std::find_if(kept.begin(), kept.end(), [](const json& m) { return m["m_UserId"] == "them"; });
    // Stops the test before the next line would dereference the end iterator.
    ASSERT_NE(them, kept.end());
    EXPECT_EQ((*them)["m_GuildMember"]["m_Role"], c.them);
  }
}

TEST_F(GuildRoutesTest, TheLeaderEditsTheGuildAndTheOfficersAnswerItsRequests) {
  routes_.AddGuild(Guild("g1", "Anvil", 0, 2, "FR"), {Member("boss", 3), Member("me", 2)});
  routes_.AddRequest("g1", {{"m_UserId", "asks"}, {"m_Username", "asks"}});
  const json edit = {{"description", "ours now"}, {"joinMethod", 0}};
  EXPECT_EQ(Send("PUT", "guild", edit)["code"], Code(BackendResponseCode::USER_NOT_ALLOWED)) << "an officer";
  EXPECT_EQ(routes_.Guild("g1")["m_JoinMethod"], 2);
  EXPECT_EQ(Post("guild/g1/requests/asks/resolve?accept=True")["code"], Code(BackendResponseCode::SUCCESS));
  // The boss, "me" and the accepted player make three.
  EXPECT_EQ(routes_.Members("g1").size(), 3u);

  // A second backend with its own store lets "me" be a plain member here. The fixture's helpers
  // reach only `backend_`, hence the separate client.
  LoopbackBackend other;
  GuildRoutes asMember{other, "me"};
  asMember.AddGuild(Guild("g2", "Forge", 0, 2, "FR"), {Member("boss", 3), Member("me", 1)});
  asMember.AddRequest("g2", {{"m_UserId", "asks"}, {"m_Username", "asks"}});
  httplib::Client client("127.0.0.1", other.Port(BackendService::Validator));
  httplib::Result refused = client.Post("/api/guild/g2/requests/asks/resolve?accept=True", "", "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(json::parse(refused->body)["code"], Code(BackendResponseCode::USER_NOT_ALLOWED)) << "a member";
  // The refused answer must not use up the request: it still waits for someone entitled to resolve
  // it.
  EXPECT_EQ(asMember.Guild("g2")["m_RequestAmount"], 1);
}

}  // namespace
}  // namespace local_backend

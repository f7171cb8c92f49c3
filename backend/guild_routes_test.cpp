#include "backend/guild_routes.h"

#include <httplib.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace local_backend {
namespace {

using nlohmann::json;

class GuildRoutesTest : public ::testing::Test {
 protected:
  json Get(const std::string& target) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    httplib::Result result = client.Get("/api/" + target);
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  json Post(const std::string& target) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    httplib::Result result = client.Post("/api/" + target, "", "application/json");
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  static json Guild(const std::string& id, const std::string& name, int trophies, int joinMethod,
                    const std::string& location) {
    return {{"m_Id", id},
            {"m_Name", name},
            {"m_RequiredTrophies", trophies},
            {"m_JoinMethod", joinMethod},
            {"m_Location", location}};
  }
  static std::vector<std::string> Names(const json& answer) {
    std::vector<std::string> names;
    for (const json& guild : answer["payload"]["records"]) names.push_back(guild["m_Name"]);
    return names;
  }
  static int Code(BackendResponseCode code) { return static_cast<int>(code); }

  TestBackend backend_;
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
  EXPECT_EQ(Names(Get("guild/search?name=RI&page=0")), (std::vector<std::string>{"Brine"}));
}

TEST_F(GuildRoutesTest, PagesHoldAFixedNumberOfGuildsAndCountThePages) {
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
  EXPECT_EQ(Get("guild/list?page=0&trophies=-1")["payload"]["total"], 0);
}

TEST_F(GuildRoutesTest, JoiningFollowsTheJoinMethod) {
  routes_.AddGuild(Guild("open", "Open", 0, 0, "FR"));
  routes_.AddGuild(Guild("closed", "Closed", 0, 1, "FR"));
  routes_.AddGuild(Guild("invite", "Invite", 0, 2, "FR"));
  EXPECT_EQ(Post("guild/closed/join")["code"], Code(BackendResponseCode::GUILD_INVALID_ACCESS));
  EXPECT_EQ(Post("guild/invite/join")["code"], Code(BackendResponseCode::GUILD_REQUEST_SENT));
  EXPECT_EQ(routes_.Guild("invite")["m_RequestAmount"], 1);
  EXPECT_EQ(routes_.GuildOf("me"), "");
  const json joined = Post("guild/open/join");
  EXPECT_EQ(joined["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(joined["payload"]["m_MemberAmount"], 1);
  EXPECT_EQ(routes_.GuildOf("me"), "open");
  EXPECT_EQ(Get("guild")["payload"]["m_Id"], "open");
  EXPECT_EQ(Post("guild/open/leave")["code"], Code(BackendResponseCode::SUCCESS));
  EXPECT_EQ(Get("guild")["code"], Code(BackendResponseCode::USER_NOT_IN_GUILD));
}

}  // namespace
}  // namespace local_backend

// The session bodies and the identity platform's envelopes as the JSON
// writer and reader see them.
#include <string>

#include <gtest/gtest.h>

#include "model/guild/guild_data.h"
#include "model/json/backend_json.h"
#include "net/endpoints/session_bodies.h"
#include "net/endpoints/tolk_response.h"

namespace net {
namespace {

// Whole texts are compared, so a renamed, reordered or omitted field fails the test, not only a
// wrong value.
TEST(SessionBodies, RequestsWriteEveryFieldInOrder) {
  AcceptLegalRequest legal;
  legal.eulaAccepted = true;
  EXPECT_EQ(Model::Json::Write(legal), R"({"eulaAccepted":true,"privacyPolicyAccepted":false})");

  // Token and country are left unset and must appear as null instead of being dropped. The month
  // stays "07" because it is a text; a number would lose the leading zero.
  RegisterTolkRequest registration;
  registration.username = "ana";
  registration.birthYear = "1999";
  registration.birthMonth = "07";
  registration.birthDay = "03";
  EXPECT_EQ(Model::Json::Write(registration),
            R"({"username":"ana","token":null,"birthYear":"1999","birthMonth":"07","birthDay":"03",)"
            R"("country":null,"eulaAccepted":false})");

  // Default-built requests pin the starting values: null for the texts and 0 for the level.
  EXPECT_EQ(Model::Json::Write(GuestLoginRequest{}), R"({"deviceId":null})");
  EXPECT_EQ(Model::Json::Write(ExchangeTolkTokenRequest{}), R"({"token":null})");
  EXPECT_EQ(Model::Json::Write(LevelUpSkillRequest{}), R"({"upgradeLevel":0,"tokenId":null})");
}

TEST(SessionBodies, AnEndOfBattlePassWithoutRewardsOrPositionReadsAsNone) {
  struct Case {
    std::string json;
    std::optional<int> position;
    std::size_t rewards;
  };
  // An absent key and an explicit null must read alike. The first case has neither position nor
  // rewards and the second has both as null, and each gives no position and an empty list.
  const Case cases[] = {
      {R"({"customImage":"bp_end"})", std::nullopt, 0},
      {R"({"leaderboardPosition":null,"rewards":null})", std::nullopt, 0},
      {R"({"leaderboardPosition":4,"rewards":[{"m_Type":1,"m_Id":"soft","m_Amount":300}]})", 4, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto read = Model::Json::Read<EndBattlepassResponse>(c.json);
    // Stops before the value is dereferenced and prints the reader's error if the text did not
    // parse.
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->leaderboardPosition, c.position);
    EXPECT_EQ(read.value->rewards.size(), c.rewards);
  }
}

// Ties the numbers on the wire to enumerators: league 3 is QUILLMAR, division 4 is IV and role 2
// is OFFICER. Renumbering one of these enumerations would change the meaning of replies, and this
// test would show it.
TEST(SessionBodies, AGuildMemberLeagueReadsFromItsNumber) {
  const auto read = Model::Json::Read<Model::GuildMemberResponse>(
      R"({"m_GuildMember":{"m_Role":2},"m_UserId":"u1","m_LeaguePVE":3,"m_DivisionPVE":4})");
  ASSERT_TRUE(read.value) << read.error;
  EXPECT_EQ(read.value->m_LeaguePVE, Raid::League::QUILLMAR);
  EXPECT_EQ(read.value->m_DivisionPVE, Raid::Division::IV);
  ASSERT_TRUE(read.value->m_GuildMember);
  EXPECT_EQ(read.value->m_GuildMember->m_Role, Model::GuildMember::GuildRole::OFFICER);
}

TEST(SessionBodies, OnlyStatusTwoHundredIsAnIdentitySuccess) {
  struct Case {
    std::string json;
    int status;
    bool success;
  };
  // Success depends on the status alone: 201 fails although it has a payload, and the last case
  // succeeds without one. A missing status stays 0 and so is no success. The last case also shows
  // that key case is ignored.
  const Case cases[] = {
      {R"({"statusCode":200,"strStatusCode":"OK","payload":7})", 200, true},
      {R"({"statusCode":201,"payload":7})", 201, false},
      {R"({"payload":7})", 0, false},
      {R"({"STATUSCODE":200})", 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto read = Model::Json::Read<TolkResponse<int>>(c.json);
    ASSERT_TRUE(read.value) << read.error;
    EXPECT_EQ(read.value->statusCode, c.status);
    EXPECT_EQ(read.value->IsSuccess(), c.success);
  }
  // The second type argument is the type of the error body. AcceptLegalRequest merely serves as a
  // small body with a flag to check, and the payload missing from the text must stay empty.
  const auto withError =
      Model::Json::Read<TolkResponse<int, AcceptLegalRequest>>(R"({"statusCode":400,"error":{"eulaAccepted":true}})");
  ASSERT_TRUE(withError.value) << withError.error;
  EXPECT_FALSE(withError.value->payload);
  ASSERT_TRUE(withError.value->error);
  EXPECT_TRUE(withError.value->error->eulaAccepted);
}

}  // namespace
}  // namespace net

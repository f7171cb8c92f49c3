/*
 * Runs the manager's own backend calls against scripted HTTP answers and checks three sides of
 * each: what was sent, what the callback was told and what the session holds afterwards.
 * FetchPlayer carries one player fetch from script to outcome. Calls that return a task are
 * started with StartTask and finished with FinishRequests, with a step where the test needs the
 * task itself to move on.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "net/session/backend_manager.h"
#include "net/session/session_access.h"
#include "net/testing/session_stand_ins.h"

namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

// The name is compared exactly, upper and lower case included.
bool HasHeader(const platform::HttpRequest& request, const std::string& name) {
  for (const auto& header : request.headers) {
    if (header.name == name) return true;
  }
  return false;
}

class BackendRequestsTest : public net_testing::SessionTest {
 protected:
  BackendRequestsTest() : backend_(harness_->CreateObject("Backend").Add<net::BackendManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    // The slot points at a member of this fixture. The destructor's body runs before members are
    // destroyed, so the slot is empty before auth_ goes.
    net::SessionSlotsOf(harness_.GetEngine()).auth.Fill(auth_);
  }
  ~BackendRequestsTest() override { net::SessionSlotsOf(harness_.GetEngine()).auth.Clear(); }

  struct Outcome {
    // Starts as UNDEFINED, so a callback that never ran cannot pass for a result.
    BackendResponseCode code = BackendResponseCode::UNDEFINED;
    std::string text;
  };
  Outcome FetchPlayer(FakeHttpAnswer answer) {
    http_.Once(HttpMethod::Get, "/api/GetPlayerData", std::move(answer));
    Outcome outcome;
    // The callback writes to a local by reference, so the requests must finish before this
    // function returns.
    backend_.RequestPlayerData([&](BackendResponseCode code, const std::string& text) {
      outcome.code = code;
      outcome.text = text;
    });
    FinishRequests();
    return outcome;
  }

  net::BackendManager& backend_;
  net_testing::RecordingAuth auth_;
};

TEST_F(BackendRequestsTest, TheFetchHeadersTravelWithThatRequestOnly) {
  FetchPlayer(FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"m_Playerdata":{"m_Id":"p1"}}})"));
  const auto fetches = RequestsTo("GetPlayerData");
  ASSERT_EQ(fetches.size(), 1u);
  for (const char* header : {"DeviceId", "OS", "Language"}) EXPECT_TRUE(HasHeader(fetches[0], header)) << header;
  // A second request to another path shows that the three headers were removed after the first.
  // The null callback is allowed.
  engine::StartTask(backend_, backend_.RequestPlayerPrivate(nullptr));
  FinishRequests();
  const auto next = RequestsTo("users/self");
  ASSERT_EQ(next.size(), 1u);
  for (const char* header : {"DeviceId", "OS", "Language"}) EXPECT_FALSE(HasHeader(next[0], header)) << header;
}

TEST_F(BackendRequestsTest, MissingDataAsksForDataWithTheRecordStored) {
  const Outcome outcome = FetchPlayer(
      FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"m_MissingData":true,"m_Playerdata":{"m_Id":"p1"}}})"));
  EXPECT_EQ(outcome.code, BackendResponseCode::REQUEST_DATA) << outcome.text;
  ASSERT_NE(GameUtils::GetPlayerData(), nullptr);
  EXPECT_EQ(GameUtils::GetPlayerData()->GetPlayerId(), "p1");
  // The session is reset once, even though the caller is then asked for more data.
  EXPECT_EQ(auth_.calls, (std::vector<std::string>{"ResetSession"}));
}

TEST_F(BackendRequestsTest, BansAndRefusalsGiveTheirTexts) {
  // Ban ends are shown in local time. A zero offset makes the expected text the same on every
  // machine.
  harness_.SetLocalOffset(0);
  struct Case {
    FakeHttpAnswer answer;
    BackendResponseCode code;
    std::string text;
  };
  // Covers a ban without an end, a ban with one and a connection that gives no reply, each of
  // which takes its text from a different place.
  const Case cases[] = {
      {FakeHttpAnswer::Reply(200, R"({"code":4,"error":{"m_Ban":0}})"), BackendResponseCode::USER_BANNED,
       GameUtils::GetTranslation("POPUPS/TID_ACCOUNT_LOCKED")},
      // 2026-01-05 09:07 UTC.
      {FakeHttpAnswer::Reply(200, R"({"code":4,"error":{"m_Ban":1767604020}})"), BackendResponseCode::USER_BANNED,
       GameUtils::GetTranslation("POPUPS/TID_ACCOUNT_SUSPENDED") + " 5/1/2026 at 9:7."},
      {FakeHttpAnswer::Refused(), BackendResponseCode::CONNECTION_ERROR,
       GameUtils::GetTranslation("LOGIN/TID_TEXT_RETRIEVE_USER_ERROR")},
  };
  for (const Case& c : cases) {
    const Outcome outcome = FetchPlayer(c.answer);
    EXPECT_EQ(outcome.code, c.code);
    EXPECT_EQ(outcome.text, c.text);
  }
  // None of the failed fetches may leave a record behind.
  EXPECT_EQ(GameUtils::GetPlayerData(), nullptr);
}

TEST_F(BackendRequestsTest, LegalAcceptanceIsAPutWithBothFlags) {
  // The test keeps its own pointer to the stored record and so sees the version change in place.
  auto player = std::make_shared<Model::PlayerData>();
  player->m_EULAVersion = "1";
  backend_.SetPlayerData(player, false);
  slots_.serverData.eulaVersion = "2";
  http_.Always(HttpMethod::Put, "/api/users/self/legal", FakeHttpAnswer::Reply(200, R"({"code":0})"));

  std::vector<BackendResponseCode> codes;
  auto record = [&](BackendResponseCode code, const std::string&) { codes.push_back(code); };
  // Only the privacy policy is accepted here, so the request succeeds but the version must stay
  // "1" although the server data says "2".
  engine::StartTask(backend_, backend_.AcceptLegal(record, false, true));
  FinishRequests();
  harness_.Step();
  EXPECT_EQ(player->m_EULAVersion, "1");

  engine::StartTask(backend_, backend_.AcceptLegal(record, true, true));
  FinishRequests();
  harness_.Step();
  EXPECT_EQ(player->m_EULAVersion, "2");
  const auto puts = RequestsTo("users/self/legal");
  ASSERT_EQ(puts.size(), 2u);
  EXPECT_EQ(puts[1].method, HttpMethod::Put);
  // The body names both flags, whichever of them the player accepted.
  EXPECT_EQ(puts[1].body, R"({"eulaAccepted":true,"privacyPolicyAccepted":true})");
  EXPECT_EQ(codes, (std::vector<BackendResponseCode>{BackendResponseCode::SUCCESS, BackendResponseCode::SUCCESS}));
}

}  // namespace

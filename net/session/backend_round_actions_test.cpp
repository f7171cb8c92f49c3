/*
 * Drives the posting and fetching of round actions on a BackendManager against scripted HTTP
 * answers, then runs the requests to their end and checks the popups, the request count and what
 * reached the fight. The fixture puts a recording fight into the session slot, so the flags and
 * rounds the manager passes on can be read back. The number given with each call is the count of
 * tries left, which decides whether a failure ends with a retry on offer.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "net/session/backend_manager.h"
#include "net/testing/session_stand_ins.h"

namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

constexpr const char* kPath = "/api/matches/current/actions";

class RoundActionsTest : public net_testing::SessionTest {
 protected:
  RoundActionsTest() : backend_(harness_->CreateObject("Backend").Add<net::BackendManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    net::SessionSlotsOf(harness_.GetEngine()).fight.Fill(fight_);
  }
  // The body runs before fight_ is destroyed, so the slot is emptied while its fight still exists.
  ~RoundActionsTest() override { net::SessionSlotsOf(harness_.GetEngine()).fight.Clear(); }

  std::vector<std::string> ErrorPopups() const {
    std::vector<std::string> shown;
    for (const std::string& call : slots_.popups.calls) {
      // With a start of 0, rfind tests only the beginning, so this matches by prefix and keeps the
      // arguments for the tests to look into.
      if (call.rfind("ShowPopupGameplayServerError", 0) == 0) shown.push_back(call);
    }
    return shown;
  }
  std::size_t Posts() const { return RequestsTo("matches/current/actions").size(); }

  net::BackendManager& backend_;
  net_testing::RecordingFight fight_;
};

TEST_F(RoundActionsTest, FailedPostOffersARetryThenRetriesSilently) {
  http_.Always(HttpMethod::Post, kPath, FakeHttpAnswer::Reply(500, "down"));
  Model::AddRoundInputRequest request;
  request.m_Round = 3;
  backend_.PostPlayerInputs(request, 20);
  EXPECT_TRUE(fight_.sendingActions);
  FinishRequests();
  ASSERT_EQ(ErrorPopups().size(), 1u);
  // The leading space tells this mark from "no-retry", which also ends in "retry".
  EXPECT_NE(ErrorPopups()[0].find(" retry"), std::string::npos);
  EXPECT_EQ(Posts(), 1u);
  // The failed post is over: a match check may go out again.
  EXPECT_FALSE(fight_.sendingActions);

  slots_.popups.lastRetry();  // 19 left: fails, then 18 silently
  FinishRequests();
  // One post from the first call and two from the retry make 3, yet the popups only go from 1 to
  // 2: one of the two later failures stayed silent.
  EXPECT_EQ(Posts(), 3u);
  EXPECT_EQ(ErrorPopups().size(), 2u);
  EXPECT_NE(slots_.popups.calls.end(), std::find(slots_.popups.calls.begin(), slots_.popups.calls.end(),
                                                 "ShowPopupReconnecting POPUPS/TID_RECONNECTING "
                                                 "LOGIN/TID_TEXT_PLEASE_HOLD"));
}

TEST_F(RoundActionsTest, NoTriesLeftEndsWithoutARetryButton) {
  http_.Always(HttpMethod::Post, kPath, FakeHttpAnswer::Refused());
  // With zero tries the post itself still goes out once; only the retry is withheld.
  backend_.PostPlayerInputs({}, 0);
  FinishRequests();
  ASSERT_EQ(ErrorPopups().size(), 1u);
  EXPECT_NE(ErrorPopups()[0].find("no-retry"), std::string::npos);
  EXPECT_EQ(Posts(), 1u);
}

TEST_F(RoundActionsTest, InvalidMatchActionsStopsBothHalves) {
  // Both answers have HTTP status 200, so the refusal is carried by the code in the body alone.
  http_.Always(HttpMethod::Post, kPath, FakeHttpAnswer::Reply(200, R"({"code":75})"));
  http_.Always(HttpMethod::Get, kPath, FakeHttpAnswer::Reply(200, R"({"code":75})"));
  backend_.PostPlayerInputs({}, 20);
  backend_.GetRoundActions(20);
  FinishRequests();
  // One post and one get: neither is sent again although 20 tries were left.
  EXPECT_EQ(http_.Requests().size(), 2u);
  EXPECT_TRUE(ErrorPopups().empty());
  EXPECT_EQ(std::count(slots_.popups.calls.begin(), slots_.popups.calls.end(), "ForceCloseGameplayServerError"), 2);
  EXPECT_EQ(std::count(slots_.popups.calls.begin(), slots_.popups.calls.end(), "CloseReconnecting"), 2);
  // ASSERT ends the test here if nothing was recorded, since back() needs a non-empty list.
  ASSERT_FALSE(slots_.input.blocks.empty());
  EXPECT_FALSE(slots_.input.blocks.back());
}

TEST_F(RoundActionsTest, FetchedRoundReachesTheFight) {
  http_.Once(HttpMethod::Get, kPath,
             FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"m_Round":4,"m_RandomSeeds":[7,9]}})"));
  backend_.GetRoundActions(20);
  EXPECT_TRUE(fight_.askingForRound);
  FinishRequests();
  ASSERT_EQ(fight_.rounds.size(), 1u);
  EXPECT_EQ(fight_.rounds[0].m_Round, 4);
  EXPECT_EQ(fight_.rounds[0].m_RandomSeeds, (std::vector<std::int32_t>{7, 9}));
  EXPECT_TRUE(ErrorPopups().empty());
}

}  // namespace

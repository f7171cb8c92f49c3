// The match group against the local backend over loopback: the retry
// rule of surrender, check and rewards through the gameplay error popups,
// the check held back while a round's actions are sent, and the tournament
// enrolment task.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/errors/error_texts.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "net/endpoints/matches_api.h"
#include "net/testing/backend_fixture.h"

namespace net {
namespace {

using local_backend::ScriptedReply;

// Tests script answers on `backend_`, call `MatchesApi`, and read the effects from recording
// slots. `slots_.popups.calls` keeps the popup calls in order, and a `false` in
// `slots_.input.blocks` is a lifted input block.
class MatchEndpoints : public net_testing::BackendEndpointTest {
 protected:
  // The gameplay error popups shown so far, as "retry" / "no-retry".
  std::vector<std::string> ErrorPopups() const {
    std::vector<std::string> shown;
    for (const std::string& call : slots_.popups.calls) {
      if (call.rfind("ShowPopupGameplayServerError ", 0) != 0) continue;
      // The error text may contain spaces, so the verdict is taken from after the last one: a call
      // ending in "... no-retry" yields "no-retry".
      shown.push_back(call.substr(call.rfind(' ') + 1));
    }
    return shown;
  }
  // Settles, then presses the retry button of a popup shown since the last
  // press; false when the last popup offers none.
  bool PressRetry() {
    EXPECT_TRUE(Settle());
    if (!slots_.popups.lastRetry) return false;
    // The callback is moved out and the slot cleared before it runs. A popup raised by the retry
    // can then store its own callback without being wiped, and an old one cannot be pressed twice.
    std::function<void()> retry = std::move(slots_.popups.lastRetry);
    slots_.popups.lastRetry = nullptr;
    retry();
    return true;
  }
};

// Counting down from 20, even numbers ask the player and odd ones resend at once. Attempts run
// with 20, 19, ... 0 left, which makes 21 requests. The ten even counts from 20 to 2 each need a
// press, and 0 shows the final popup without a retry.
TEST_F(MatchEndpoints, ASurrenderThatAlwaysFailsAsksEverySecondTimeUntilNoRetryIsLeft) {
  backend_.Always("POST", "matches/current/surrender", ScriptedReply::HttpStatus(500));
  MatchesApi::Surrender(20);
  int presses = 0;
  while (PressRetry()) ++presses;

  EXPECT_EQ(backend_.RequestsTo("matches/current/surrender").size(), 21U);
  EXPECT_EQ(presses, 10);
  std::vector<std::string> expected(10, "retry");
  expected.emplace_back("no-retry");
  EXPECT_EQ(ErrorPopups(), expected);
  // The HTTP 500 has to arrive as INTERNAL_ERROR, so the closing popup must carry the text of that
  // code.
  const std::string text = GameUtils::GetErrorText(BackendResponseCode::INTERNAL_ERROR);
  EXPECT_EQ(slots_.popups.calls.back(), "ShowPopupGameplayServerError " + text + " no-retry");
  EXPECT_FALSE(slots_.input.blocks.empty());
  EXPECT_FALSE(slots_.input.blocks.back()) << "the last popup leaves input unblocked";
}

// MATCH_INVALID is a refusal, yet it arrives as an answer and not as a failure. With 20 left a
// failure would have shown a retry popup, so the single "CloseReconnecting" call proves the error
// handling was not entered.
TEST_F(MatchEndpoints, AnyAnswerToASurrenderLiftsTheBlockAndClosesTheReconnectingPopup) {
  backend_.Once("POST", "matches/current/surrender", ScriptedReply::Code(BackendResponseCode::MATCH_INVALID));
  MatchesApi::Surrender(20);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(slots_.popups.calls, std::vector<std::string>{"CloseReconnecting"});
  EXPECT_EQ(slots_.input.blocks, std::vector<bool>{false});
  EXPECT_EQ(backend_.RequestsTo("matches/current/surrender").size(), 1U);
}

// One row per branch of the check's answer handling. For MATCH_INVALID the popup and block lists
// stay empty, because that branch leaves both as they are and hands over to the silent re-check.
TEST_F(MatchEndpoints, TheCheckReactsToTheAnswersCode) {
  struct Case {
    std::string name;
    ScriptedReply reply;
    std::vector<std::string> popupCalls;
    std::vector<bool> blocks;
    // The retry counts passed to the fight client's silent re-check. The 20 comes through
    // undiminished, since an answer uses up no retry.
    std::vector<int> silentRechecks;
  };
  const std::vector<Case> cases = {
      {"agreed", ScriptedReply::Success(), {"CloseReconnecting"}, {false}, {}},
      {"invalid actions",
       ScriptedReply::Code(BackendResponseCode::INVALID_MATCH_ACTIONS),
       {"CloseReconnecting", "ForceCloseGameplayServerError"},
       {false},
       {}},
      {"match invalid", ScriptedReply::Code(BackendResponseCode::MATCH_INVALID), {}, {}, {20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the recordings are emptied before each; otherwise the exact
    // comparisons below would also see the calls of earlier rows.
    slots_.popups.calls.clear();
    slots_.input.blocks.clear();
    netSlots_.fightClient.silentRechecks.clear();
    backend_.ClearRequests();
    backend_.Once("POST", "matches/current/check", c.reply);
    MatchesApi::CheckMatch(20);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(slots_.popups.calls, c.popupCalls);
    EXPECT_EQ(slots_.input.blocks, c.blocks);
    EXPECT_EQ(netSlots_.fightClient.silentRechecks, c.silentRechecks);
    EXPECT_EQ(backend_.RequestsTo("matches/current/check").size(), 1U) << "an answer is never retried here";
  }
}

// The odd-looking 7 shows that the caller's count is passed on unchanged when the check is held
// back. No reply is scripted because no request may leave at all.
TEST_F(MatchEndpoints, TheCheckSendsNothingWhileTheRoundsActionsAreBeingSent) {
  netSlots_.fightClient.sendingActions = true;
  MatchesApi::CheckMatch(7);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(backend_.Requests().empty());
  EXPECT_EQ(netSlots_.fightClient.silentRechecks, std::vector<int>{7});
}

// With 19 left the failure resends immediately, and the second request runs with 18 left and
// succeeds. Starting from an even count would have stopped at a popup and waited for a press.
TEST_F(MatchEndpoints, AFailedCheckRetriesAtOnceWithAnOddNumberLeft) {
  backend_.Once("POST", "matches/current/check", ScriptedReply::HttpStatus(500));
  backend_.Once("POST", "matches/current/check", ScriptedReply::Success());
  MatchesApi::CheckMatch(19);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(backend_.RequestsTo("matches/current/check").size(), 2U);
  EXPECT_TRUE(ErrorPopups().empty());
  EXPECT_EQ(slots_.popups.calls, std::vector<std::string>{"CloseReconnecting"});
}

// The 404 with 49 left is resent without asking. The callback must then run exactly once, for the
// second answer: the failure itself does not reach it, while a non-zero code does.
TEST_F(MatchEndpoints, RewardsReachTheCallbackWhateverTheCodeAndARetryKeepsTheCallback) {
  backend_.Once("GET", "matches/current/rewards", ScriptedReply::HttpStatus(404));
  backend_.Once("GET", "matches/current/rewards", ScriptedReply::Code(BackendResponseCode::MATCH_INVALID, nullptr));
  std::vector<BackendResponseCode> answers;
  Model::MatchInstanceData::MatchResult result;
  MatchesApi::GetRewards(
      result,
      [&](const MatchesApi::RewardsReply* reply) {
        answers.push_back(reply != nullptr ? reply->code : BackendResponseCode::UNDEFINED);
      },
      49);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(answers, std::vector<BackendResponseCode>{BackendResponseCode::MATCH_INVALID});
  EXPECT_EQ(backend_.RequestsTo("matches/current/rewards").size(), 2U);
  EXPECT_EQ(slots_.popups.calls.back(), "CloseReconnecting");
  EXPECT_FALSE(slots_.input.blocks.back());
}

// The emote is sent with neither callback, so the 500 must cause no popup and no second request.
// The body is searched for the id only, which leaves the rest of the JSON layout free to change.
TEST_F(MatchEndpoints, AnEmoteIsPostedAndItsFailureIgnored) {
  backend_.Once("POST", "matches/current/emotes", ScriptedReply::HttpStatus(500));
  Model::EmoteRequest emote;
  emote.emoteId = Raid::AssetId(std::string("emote_wave"), std::nullopt);
  MatchesApi::SendEmote(emote);
  ASSERT_TRUE(Settle());
  const auto sent = backend_.RequestsTo("matches/current/emotes");
  ASSERT_EQ(sent.size(), 1U);
  EXPECT_NE(sent[0].body.find("emote_wave"), std::string::npos);
  EXPECT_TRUE(slots_.popups.calls.empty());
}

// An empty component, needed because `engine::StartTask` takes a component to run the task on.
class TaskOwner : public engine::Component {};

class TournamentEnrolment : public net_testing::BackendEndpointTest {
 protected:
  TournamentEnrolment() : owner_(harness_->CreateObject("owner").Add<TaskOwner>()) {}

  // Starts the task and waits for its end; the codes it reported.
  std::vector<BackendResponseCode> Enrol() {
    // The reporting callback writes into this local by reference, which is why the method waits
    // for the task to end before it returns the codes.
    std::vector<BackendResponseCode> codes;
    const engine::TaskHandle task =
        engine::StartTask(owner_, MatchesApi::JoinTournament([&](BackendResponseCode code) { codes.push_back(code); }));
    EXPECT_TRUE(Until([&] { return task.IsDone(); }));
    return codes;
  }

  TaskOwner& owner_;
};

TEST_F(TournamentEnrolment, TheTaskReportsOneCodeAndEnds) {
  struct Case {
    std::string name;
    // Run just before its own case, so each reply is scripted right ahead of the enrolment that
    // uses it.
    std::function<void()> arrange;
    BackendResponseCode code;
  };
  const std::vector<Case> cases = {
      {"enrolled", [this] { backend_.Once("POST", "tournaments/current/players", ScriptedReply::Success()); },
       BackendResponseCode::SUCCESS},
      {"refused by the backend",
       [this] {
         backend_.Once("POST", "tournaments/current/players",
                       ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
       },
       BackendResponseCode::NOT_ENOUGH_CURRENCY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(Enrol(), std::vector<BackendResponseCode>{c.code});
  }
  // The requests are not cleared between cases, so both enrolments are counted here. The first one
  // stands for the wire format: the literal JSON text "null", sent with a JSON content type.
  const auto sent = backend_.RequestsTo("tournaments/current/players");
  ASSERT_EQ(sent.size(), 2U);
  EXPECT_EQ(sent[0].body, "null");
  EXPECT_EQ(sent[0].Header("Content-Type"), std::optional<std::string>("application/json"));
}

// Enrolment posts to the validator's address, so that is the service to close. The task must still
// end when no answer comes: the failure path has to release its wait and report one code.
TEST_F(TournamentEnrolment, ARefusedConnectionReportsConnectionErrorAndEnds) {
  backend_.Close(local_backend::BackendService::Validator);
  EXPECT_EQ(Enrol(), std::vector<BackendResponseCode>{BackendResponseCode::CONNECTION_ERROR});
}

}  // namespace
}  // namespace net

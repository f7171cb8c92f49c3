// An unattended online match whose server cannot finish it: each route of
// the match failing on every try (the round's post, the match's fetch, the
// rewards: an error status, a body that is no envelope, a connection that
// breaks or an answer too long or without end) or the backend gone
// mid-match. The client shows its gameplay-server error with the buttons it
// offers, autoplay leaves it, the run ends in the menus with exit code 1 and
// a line naming what was not done, long before its time-out. One table per
// kind of fault, each a whole client run a row.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/loopback_backend.h"
#include "backend/scripted_reply.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
#include "platform/testing/temp_dir.h"
#include "tools/client/client_run_fixture.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using local_backend::BackendService;
using local_backend::ScriptedReply;

// The run's output, with a call for each whole line as it is printed (on
// the client's own thread, between two of its frames).
class WatchedOutput : public std::stringbuf {
 public:
  explicit WatchedOutput(std::function<void(const std::string&)> onLine) : onLine_(std::move(onLine)) {}

 protected:
  int sync() override {
    const std::string text = str();
    for (std::size_t end = text.find('\n', seen_); end != std::string::npos; end = text.find('\n', seen_)) {
      onLine_(text.substr(seen_, end - seen_));
      seen_ = end + 1;
    }
    return 0;
  }
  int_type overflow(int_type c) override {
    const int_type written = std::stringbuf::overflow(c);
    if (c == '\n') sync();
    return written;
  }

 private:
  std::function<void(const std::string&)> onLine_;
  std::size_t seen_ = 0;
};

constexpr const char* kRoundPost = "matches/current/actions";
constexpr const char* kFightLeft = "the fight was left before its end";
constexpr const char* kNeverStarted = "the match was left before it started";
constexpr const char* kNoRewards = "the fight ended without its rewards";

struct Fault {
  const char* name;
  const char* method;
  const char* path;  // empty: the backend goes away instead
  ScriptedReply reply;
  // The run's closing line names what was not done.
  const char* missed;
  // The run's requests give up after 3 s instead of the shipped time.
  bool impatient = false;
};

// A well-formed envelope, and the same as text one byte past what the
// client takes.
std::string AnEnvelope() { return ScriptedReply::Success({{"m_Round", 1}}).body; }
ScriptedReply PastTheAnswerLimit(std::size_t maxAnswerBytes) {
  const std::string head = R"({"code": 0, "payload": ")";
  ScriptedReply reply = ScriptedReply::NotJson(head + std::string(maxAnswerBytes + 1 - head.size() - 2, 'x') + "\"}");
  reply.contentType = "application/json";
  return reply;
}

class OnlineFaults : public ClientCommand {
 protected:
  OnlineFaults() {
    std::ifstream shipped(shipped_);
    nlohmann::json config = nlohmann::json::parse(shipped);
    maxAnswerBytes_ = std::stoul(config["maxAnswerBytes"].get<std::string>());
    config["requestTimeoutMs"] = "3000";
    std::ofstream(impatient_) << config.dump();
  }

  // Plays the returning guest's arena match from the menus against the
  // fault and checks that the run left it through the server error's leave
  // button.
  void ExpectLeftThroughTheServerError(const Fault& c) {
    SCOPED_TRACE(c.name);
    if (c.impatient) setenv("SKARNHOLD_CLIENT_CONFIG", impatient_.c_str(), 1);
    const std::string path = c.path;
    onRoot_ = [&](shell::PersistentManagers&) {
      if (!path.empty()) kept_->Backend().Always(c.method, path, c.reply);
    };
    WatchedOutput watched([&](const std::string& line) {
      if (path.empty() && line.find("fight: hand over round=1 ") != std::string::npos) {
        for (BackendService service :
             {BackendService::Validator, BackendService::Matchmaker, BackendService::Identity}) {
          kept_->Backend().Close(service);
        }
      }
    });
    std::ostream out(&watched);
    const auto started = std::chrono::steady_clock::now();
    ClientRun run = Client(FromTheMenus("pvp"), out);
    run.out = watched.str();
    onRoot_ = nullptr;
    setenv("SKARNHOLD_CLIENT_CONFIG", shipped_.c_str(), 1);

    EXPECT_EQ(run.code, kClientExitFailed) << run.out << run.err;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(150));
    EXPECT_EQ(run.out.find("timed out"), std::string::npos) << run.out;
    const std::string retryAndLeave = " buttons=" + client_testing::English("POPUPS/TID_TEXT_RETRY") + "," +
                                      client_testing::English("POPUPS/TID_LEAVE");
    std::vector<std::string> ordered = {"ui.popups: show GAMEPLAY_SERVER_ERROR", retryAndLeave, "client: autoplay tap ",
                                        fight::GameplayServerErrorControls::kLeave};
    // A fight left goes back to the menus; a match never fetched is left
    // where the search was, in the menus.
    if (std::string(c.missed).rfind("the fight", 0) == 0) ordered.emplace_back("menus: loaded ");
    for (const char* closing : {"client error: ", c.missed, "client: quit code=1"}) ordered.emplace_back(closing);
    std::size_t at = 0;
    for (const std::string& wanted : ordered) {
      at = run.out.find(wanted, at);
      ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
    }
    const std::size_t left = run.out.find(fight::GameplayServerErrorControls::kLeave);
    EXPECT_NE(run.out.find("ui.popups: close GAMEPLAY_SERVER_ERROR", left), std::string::npos) << run.out;
  }

  std::size_t maxAnswerBytes_ = 0;

 private:
  const std::filesystem::path shipped_ = client_testing::kSource / "config/client.json";
  // The shipped settings with requests that give up sooner, for an answer
  // that never ends.
  const platform::test_support::TempDir folder_;
  const std::filesystem::path impatient_ = folder_.Path() / "client.json";
};

TEST_F(OnlineFaults, EachAnswerOfTheRoundsPostThatIsNoEnvelopeEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  const Fault faults[] = {
      {"the round's post answered 500", "POST", kRoundPost, ScriptedReply::HttpStatus(500), kFightLeft},
      {"the round's post answered HTML", "POST", kRoundPost, ScriptedReply::NotJson(), kFightLeft},
      {"the round's post answered garbage", "POST", kRoundPost, ScriptedReply::NotJson("{]\x01"), kFightLeft},
      {"the round's post answered cut short", "POST", kRoundPost, ScriptedReply::NotJson(R"({"code": 0, "payl)"),
       kFightLeft},
      {"the round's post answered nothing", "POST", kRoundPost, ScriptedReply::Empty(), kFightLeft},
      {"the round's post answered a body past the answer limit", "POST", kRoundPost,
       PastTheAnswerLimit(maxAnswerBytes_), kFightLeft},
  };
  for (const Fault& fault : faults) ExpectLeftThroughTheServerError(fault);
}

TEST_F(OnlineFaults, EachBrokenConnectionOfTheRoundsPostEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  const Fault faults[] = {
      {"the round's post met a reset", "POST", kRoundPost, ScriptedReply::Reset(), kFightLeft},
      {"the round's post met a connection closed without an answer", "POST", kRoundPost, ScriptedReply::NoAnswer(),
       kFightLeft},
      {"the round's post answered a body short of its length", "POST", kRoundPost,
       ScriptedReply::CutShort(AnEnvelope()), kFightLeft},
      {"the round's post answered chunks without end", "POST", kRoundPost, ScriptedReply::EndlessChunks(), kFightLeft,
       true},
      {"the backend gone after the first round's hand-over", "", "", ScriptedReply::Empty(), kFightLeft},
  };
  for (const Fault& fault : faults) ExpectLeftThroughTheServerError(fault);
}

TEST_F(OnlineFaults, EachFaultOfTheMatchsFetchEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  const Fault faults[] = {
      {"the match's fetch answered 500", "GET", "matches/current", ScriptedReply::HttpStatus(500), kNeverStarted},
      {"the match's fetch answered garbage", "GET", "matches/current", ScriptedReply::NotJson("{]"), kNeverStarted},
      {"the match's fetch answered a body short of its length", "GET", "matches/current",
       ScriptedReply::CutShort(AnEnvelope()), kNeverStarted},
      {"the match's fetch answered members of the wrong type", "GET", "matches/current",
       ScriptedReply::Success({{"m_MatchData", "five"}, {"m_Replay", 5}}), kNeverStarted},
  };
  for (const Fault& fault : faults) ExpectLeftThroughTheServerError(fault);
}

// The rewards come after a whole match: two runs a table.
TEST_F(OnlineFaults, EachRewardsAnswerThatIsNoEnvelopeEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  const Fault faults[] = {
      {"the rewards answered 500", "GET", "matches/current/rewards", ScriptedReply::HttpStatus(500), kNoRewards},
      {"the rewards answered garbage", "GET", "matches/current/rewards", ScriptedReply::NotJson("{]"), kNoRewards},
  };
  for (const Fault& fault : faults) ExpectLeftThroughTheServerError(fault);
}

TEST_F(OnlineFaults, EachRewardsAnswerCutShortOrOfWrongTypesEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  const Fault faults[] = {
      {"the rewards answered a body short of its length", "GET", "matches/current/rewards",
       ScriptedReply::CutShort(AnEnvelope()), kNoRewards},
      {"the rewards answered members of the wrong type", "GET", "matches/current/rewards",
       ScriptedReply::Success({{"m_ChecksumExpected", "six"}, {"m_MatchResult", {1}}, {"m_Reward", "none"}}),
       kNoRewards},
  };
  for (const Fault& fault : faults) ExpectLeftThroughTheServerError(fault);
}

}  // namespace
}  // namespace tools

// An unattended online match whose server cannot finish it: each route of
// the match failing on every try (the round's post, the match's fetch, the
// rewards) or the backend gone mid-match. The client shows its
// gameplay-server error with the buttons it offers, autoplay leaves it, the
// run ends in the menus with exit code 1 and a line naming what was not
// done, long before its time-out.
#include <chrono>
#include <functional>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/scripted_reply.h"
#include "backend/test_backend.h"
#include "fight/results/popup_gameplay_server_error_handler.h"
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

class OnlineFaults : public ClientCommand {};

TEST_F(OnlineFaults, EachFaultOfTheMatchEndsInTheMenusThroughTheServerErrorsLeaveButton) {
  struct Case {
    const char* name;
    const char* method;
    const char* path;  // empty: the backend goes away instead
    ScriptedReply reply;
    // The run's closing line names what was not done.
    const char* missed;
  };
  const std::string retryAndLeave = " buttons=" + client_testing::English("POPUPS/TID_TEXT_RETRY") + "," +
                                    client_testing::English("POPUPS/TID_LEAVE");
  const std::vector<Case> cases = {
      {"the round's post answered 500", "POST", "matches/current/actions", ScriptedReply::HttpStatus(500),
       "the fight was left before its end"},
      {"the round's post answered HTML", "POST", "matches/current/actions", ScriptedReply::NotJson(),
       "the fight was left before its end"},
      {"the round's post answered cut short", "POST", "matches/current/actions",
       ScriptedReply::NotJson(R"({"code": 0, "payl)"), "the fight was left before its end"},
      {"the round's post answered nothing", "POST", "matches/current/actions", ScriptedReply::Empty(),
       "the fight was left before its end"},
      {"the backend gone after the first round's hand-over", "", "", ScriptedReply::Empty(),
       "the fight was left before its end"},
      {"the match's fetch answered 500", "GET", "matches/current", ScriptedReply::HttpStatus(500),
       "the match was left before it started"},
      {"the match's fetch answered members of the wrong type", "GET", "matches/current",
       ScriptedReply::Success({{"m_MatchData", "five"}, {"m_Replay", 5}}), "the match was left before it started"},
      {"the rewards answered 500", "GET", "matches/current/rewards", ScriptedReply::HttpStatus(500),
       "the fight ended without its rewards"},
      {"the rewards answered garbage", "GET", "matches/current/rewards", ScriptedReply::NotJson("{]"),
       "the fight ended without its rewards"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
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

    EXPECT_EQ(run.code, kClientExitFailed) << run.out << run.err;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(150));
    EXPECT_EQ(run.out.find("timed out"), std::string::npos) << run.out;
    std::vector<std::string> ordered = {"ui.popups: show GAMEPLAY_SERVER_ERROR", retryAndLeave, "client: autoplay tap ",
                                        GameplayServerErrorControls::kLeave};
    // A fight left goes back to the menus; a match never fetched is left
    // where the search was, in the menus.
    if (std::string(c.missed).rfind("the fight", 0) == 0) ordered.emplace_back("menus: loaded ");
    for (const char* closing : {"client error: ", c.missed, "client: quit code=1"}) ordered.emplace_back(closing);
    std::size_t at = 0;
    for (const std::string& wanted : ordered) {
      at = run.out.find(wanted, at);
      ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
    }
    const std::size_t left = run.out.find(GameplayServerErrorControls::kLeave);
    EXPECT_NE(run.out.find("ui.popups: close GAMEPLAY_SERVER_ERROR", left), std::string::npos) << run.out;
  }
}

}  // namespace
}  // namespace tools

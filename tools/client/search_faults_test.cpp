// A match search whose matchmaker fails, in a client started as main()
// starts it: the search ends at the first failed poke, long before the
// queue's time limit, and the popup's end line and the run's closing line
// name the server's failure instead of reading as a search that found
// nobody.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "backend/loopback_backend.h"
#include "backend/scripted_reply.h"
#include "tools/client/client_command.h"
#include "tools/client/client_run_fixture.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;

TEST_F(ClientCommand, AMatchmakerThatFailsEndsTheSearchAtItsFirstPokeAndTheRunNamesTheFailure) {
  onRoot_ = [this](shell::PersistentManagers&) {
    kept_->Backend().Always("POST", "matchmaking/PVP", local_backend::ScriptedReply::HttpStatus(500));
  };
  const auto started = std::chrono::steady_clock::now();
  const ClientRun run = Client(FromTheMenus("pvp"));
  onRoot_ = nullptr;

  EXPECT_EQ(run.code, kClientExitFailed) << run.out << run.err;
  // The queue's limit in the sample configuration is 60 s: the search ends
  // at its first poke, 5 s in.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(60));
  std::size_t at = 0;
  for (const char* wanted :
       {"fight: searching type=PVP", "ui.popups: show SEARCHING_MATCH", "stopped=true failure=INTERNAL_ERROR",
        "client error: --play pvp: the search ended without a match, at the matchmaker's failure: INTERNAL_ERROR",
        "client: quit code=1"}) {
    at = run.out.find(wanted, at);
    ASSERT_NE(at, std::string::npos) << "missing in order: " << wanted << "\n" << run.out;
  }
  EXPECT_EQ(run.out.find("fight: start type="), std::string::npos) << "no fight came";
}

}  // namespace
}  // namespace tools

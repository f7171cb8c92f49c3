// TEST SUPPORT: the headless client run in this process against its
// embedded backend (kept past the run so that its request log can be
// read), the printed lines of a run, and the order in which each fight's
// playback must show itself.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "account/register_managers.h"
#include "autoplay/tutorial_player.h"
#include "backend/client_backend.h"
#include "fight/register_managers.h"
#include "menus/register_managers.h"
#include "tools/client/client_command.h"
#include "tools/client/replayed_rewards.h"
#include "tools/register_managers.h"
#include "ui/register_managers.h"

namespace tools::client_testing {

inline const std::filesystem::path kSource(SKARNHOLD_SOURCE_DIR);

// A term of the English tables as the client shows it.
inline std::string English(const std::string& term) {
  for (const char* name : {"english.json", "content_english.json", "tutorial_english.json"}) {
    std::ifstream file(kSource / "assets/localization" / name);
    const nlohmann::json table = nlohmann::json::parse(file);
    const nlohmann::json& terms = table["assets"][0]["data"]["terms"];
    if (terms.contains(term)) return terms[term]["en"].get<std::string>();
  }
  ADD_FAILURE() << "no English text for " << term;
  return term;
}

// The client's embedded backend, kept by the test past the run so that its
// request log can be read.
class Embedded : public EmbeddedBackend {
 public:
  Embedded(platform::FakeCloud& cloud, const EmbeddedBackendSetup& setup)
      : backend(std::make_shared<local_backend::ClientBackend>(
            cloud, local_backend::ClientBackendSetup{.serverConfig = setup.serverConfig,
                                                     .playerDocument = setup.playerDocument,
                                                     .deviceId = setup.deviceId,
                                                     .build = setup.build,
                                                     .matchDocument = setup.matchDocument,
                                                     .queueMatchDocuments = setup.queueMatchDocuments,
                                                     .rewards = ReplayedRewards(setup.assets),
                                                     .assets = setup.assets})) {}
  std::string ValidatorHost() const override { return backend->Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return backend->Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return backend->Host(local_backend::BackendService::Identity); }
  std::optional<std::string> CompleteTolkAttemptAs(const std::string& tolkUser) override {
    return backend->Identity().CompletePendingAttemptAs(tolkUser);
  }
  std::shared_ptr<local_backend::ClientBackend> backend;
};

struct ClientRun {
  int code = 0;
  std::string out;
  std::string err;
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    std::stringstream stream(out);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
  }
};

// Each fight's playback as the player sees it, in order: the start, a round
// or stage banner (none shows without visuals), an action, the result and exactly
// one end of the raid; and no error line anywhere in the run.
inline void ExpectThePlaybackOfEachFight(const ClientRun& run, bool visuals = true) {
  const std::vector<std::string> lines = run.Lines();
  std::vector<std::string> wanted = {"fight.playback: request state=START_RAID", "fight.playback: action caster=",
                                     "fight.playback: end result=", "fight.playback: raid ended"};
  // A round banner between players, a stage banner against the environment.
  if (visuals) wanted.insert(wanted.begin() + 1, "fight.playback: banner kind=");
  std::size_t next = 0;
  std::size_t ends = 0;
  std::size_t starts = 0;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(" error"), std::string::npos) << line;
    if (line.find("fight: start type=") != std::string::npos) ++starts;
    if (line.find("fight.playback: raid ended") != std::string::npos) ++ends;
    if (next < wanted.size() && line.find(wanted[next]) != std::string::npos) ++next;
  }
  EXPECT_EQ(next, wanted.size()) << "missing from the playback: " << (next < wanted.size() ? wanted[next] : "") << "\n"
                                 << run.out;
  EXPECT_GE(starts, 1u);
  EXPECT_EQ(ends, starts) << run.out;
}

class ClientCommand : public ::testing::Test {
 protected:
  ClientCommand() { setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1); }
  ~ClientCommand() override {
    unsetenv("SKARNHOLD_CLIENT_CONFIG");
    unsetenv("SKARNHOLD_SERVER_CONFIG");
  }

  // The returning guest's run that plays `mode` from the menus by itself.
  static std::vector<std::string> FromTheMenus(const char* mode) {
    return {"--autoplay",
            "--player",
            (kSource / "assets/input/returning_guest.json").string(),
            "--input",
            (kSource / "assets/input/returning_guest.txt").string(),
            "--play",
            mode,
            "--timeout",
            "240"};
  }

  ClientRun Client(const std::vector<std::string>& arguments) {
    std::ostringstream out;
    return Client(arguments, out);
  }
  // The same, printing to `out` as the run goes.
  ClientRun Client(const std::vector<std::string>& given, std::ostream& out) {
    std::vector<std::string> arguments = given;
    // Fixed frames on the engine's own clock, unless the run names its own:
    // what a run plays is then counted in frames, the same on a loaded
    // machine, and a frame costs no wall time of its own. A run that writes
    // out its frames keeps frames of real length: at a fixed 60 a second it
    // would write (and wait for) several times as many.
    const auto given_has = [&given](const char* option) {
      return std::find(given.begin(), given.end(), option) != given.end();
    };
    if (!given_has("--frame-time") && !given_has("--snapshots") && !given_has("--dump-screen")) {
      arguments.insert(arguments.begin(), {"--frame-time", "16.667"});
    }
    std::ostringstream err;
    ClientRun run;
    run.code = RunClientCommand(arguments, {assets_, out, err,
                                            [this](platform::FakeCloud& cloud, const EmbeddedBackendSetup& setup) {
                                              auto backend = std::make_unique<Embedded>(cloud, setup);
                                              embedded_ = backend.get();
                                              kept_ = backend->backend;
                                              cloud_ = &cloud;
                                              return backend;
                                            },
                                            [this](shell::PersistentManagers& root) {
                                              ui::RegisterManagers(root);
                                              account::RegisterManagers(root);
                                              fight::RegisterManagers(root);
                                              menus::RegisterManagers(root);
                                              tools::RegisterManagers(root);
                                              if (onRoot_) onRoot_(root);
                                            },
                                            [](engine::Engine& engine) { autoplay::InstallTutorialPlayer(engine); }});
    if (auto* text = dynamic_cast<std::ostringstream*>(&out)) run.out = text->str();
    run.err = err.str();
    return run;
  }

  std::atomic<platform::FakeCloud*> cloud_ = nullptr;
  Embedded* embedded_ = nullptr;
  std::shared_ptr<local_backend::ClientBackend> kept_;
  // Called with the persistent root once the layers are on it.
  std::function<void(shell::PersistentManagers&)> onRoot_;
  // The content the client reads: the sample content unless a test gives
  // its own.
  std::filesystem::path assets_ = kSource / "assets";
};

}  // namespace tools::client_testing

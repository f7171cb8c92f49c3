// A headless first start on a phone: the client (its start-up, then the
// guest button, the legal texts accepted) against its embedded local test
// backend, frames stepped as fast as they come. The measured time runs from
// the printed "startup: log-in scene reached" to "login: first tutorial
// requested"; the whole run's time is a counter beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "account/register_managers.h"
#include "menus/settings/register_settings.h"
#include "testing/backend/client_backend.h"
#include "tools/client/client_command.h"
#include "ui/register_managers.h"

namespace {

const std::filesystem::path kSource(SKARNHOLD_SOURCE_DIR);

class Embedded : public tools::EmbeddedBackend {
 public:
  Embedded(platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup)
      : backend_(cloud, {setup.serverConfig, setup.playerDocument, setup.deviceId, setup.build}) {}
  std::string ValidatorHost() const override { return backend_.Host(local_backend::BackendService::Validator); }
  std::string MatchmakerHost() const override { return backend_.Host(local_backend::BackendService::Matchmaker); }
  std::string IdentityHost() const override { return backend_.Host(local_backend::BackendService::Identity); }

 private:
  local_backend::ClientBackend backend_;
};

// Notes the moment each marker line is printed.
class MarkerClock : public std::streambuf {
 public:
  using Clock = std::chrono::steady_clock;
  explicit MarkerClock(std::vector<std::string> markers) : markers_(std::move(markers)), at_(markers_.size()) {}

  const std::vector<Clock::time_point>& At() const { return at_; }
  bool AllSeen() const {
    for (const Clock::time_point& t : at_) {
      if (t == Clock::time_point()) return false;
    }
    return true;
  }

 protected:
  int overflow(int c) override {
    if (c == '\n') {
      for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (at_[i] == Clock::time_point() && line_.find(markers_[i]) != std::string::npos) at_[i] = Clock::now();
      }
      line_.clear();
    } else if (c != EOF) {
      line_.push_back(static_cast<char>(c));
    }
    return c;
  }

 private:
  std::vector<std::string> markers_;
  std::vector<Clock::time_point> at_;
  std::string line_;
};

void BM_FirstStartFromTheLogInSceneToTheTutorial(benchmark::State& state) {
  setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1);
  const std::string script = (kSource / "assets/input/guest_first_start.txt").string();
  double wholeMs = 0.0;
  for (auto _ : state) {
    MarkerClock clock({"startup: log-in scene reached", "login: first tutorial requested"});
    std::ostream out(&clock);
    std::ostringstream err;
    const auto started = MarkerClock::Clock::now();
    const int code = tools::RunClientCommand({"--no-match", "--input", script},
                                             {kSource / "assets", out, err,
                                              [](platform::FakeCloud& cloud, const tools::EmbeddedBackendSetup& setup) {
                                                return std::make_unique<Embedded>(cloud, setup);
                                              },
                                              [](shell::PersistentManagers& root) {
                                                ui::RegisterManagers(root);
                                                account::RegisterManagers(root);
                                                menus::RegisterSettings(root);
                                              }});
    wholeMs += std::chrono::duration<double, std::milli>(MarkerClock::Clock::now() - started).count();
    if (code != 0 || !clock.AllSeen()) {
      state.SkipWithError(("the first start did not reach the tutorial: " + err.str()).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(clock.At()[1] - clock.At()[0]).count());
  }
  state.counters["whole_run_ms"] =
      benchmark::Counter(wholeMs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
  unsetenv("SKARNHOLD_CLIENT_CONFIG");
}

BENCHMARK(BM_FirstStartFromTheLogInSceneToTheTutorial)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

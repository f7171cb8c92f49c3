// A headless first start on a phone: the client (its start-up, then the
// guest button, the legal texts accepted) against its embedded local test
// backend, frames stepped as fast as they come. The measured time runs from
// the printed "startup: log-in scene reached" to "login: first tutorial
// requested"; the whole run's time (the script goes on through the first
// tutorial fight, played by autoplay, to the menus) is a counter beside it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/client_run.h"

namespace {

using bench_client::kSource;
using bench_client::MarkerClock;

void BM_FirstStartFromTheLogInSceneToTheTutorial(benchmark::State& state) {
  setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1);
  const std::string script = (kSource / "assets/input/guest_first_start.txt").string();
  double wholeMs = 0.0;
  for (auto _ : state) {
    MarkerClock clock({"startup: log-in scene reached", "login: first tutorial requested"});
    std::string errors;
    const auto started = MarkerClock::Clock::now();
    const int code =
        bench_client::RunClient({"--no-match", "--autoplay", "--timeout", "120", "--input", script}, clock, errors);
    wholeMs += std::chrono::duration<double, std::milli>(MarkerClock::Clock::now() - started).count();
    if (code != 0 || !clock.AllSeen()) {
      state.SkipWithError(("the first start did not reach the tutorial: " + errors).c_str());
      break;
    }
    state.SetIterationTime(clock.Seconds(0, 1));
  }
  state.counters["whole_run_ms"] =
      benchmark::Counter(wholeMs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
  unsetenv("SKARNHOLD_CLIENT_CONFIG");
}

BENCHMARK(BM_FirstStartFromTheLogInSceneToTheTutorial)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

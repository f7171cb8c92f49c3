// The menus, headless with the sample content, against the embedded local
// backend: a returning guest's log-in, from the printed "scene: load
// MENUS" to "menus: loaded"; then a section switch, from the tap on the
// header's collection button to "menus: section COLLECTION" (the press and
// release take two frames, stepped as fast as they come, and are counted).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/client_run.h"

namespace {

using bench_client::kSource;
using bench_client::MarkerClock;

// The daily rewards and the patch notes a returning player is shown go
// first: a tap under a popup reaches nothing.
constexpr const char* kScript =
    "tap GuestButton\n"
    "until menus: loaded 30\n"
    "key Escape\n"
    "until ui.popups: close DAILY_REWARDS 5\n"
    "key Escape\n"
    "until ui.popups: close PATCH_NOTES 5\n"
    "tap Collection\n"
    "until menus: section COLLECTION 10\n";

enum Marker : std::size_t { kSceneLoad, kLoaded, kTap, kSwitched };

void BM_MenusLoadAndSectionSwitch(benchmark::State& state) {
  setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1);
  const std::filesystem::path script = std::filesystem::temp_directory_path() / "skarnhold_menus_bench.txt";
  std::ofstream(script) << kScript;
  double switchMs = 0.0;
  for (auto _ : state) {
    MarkerClock clock({"scene: load MENUS", "menus: loaded section=", "client: input 7 tap Collection",
                       "menus: section COLLECTION from="});
    std::string errors;
    const int code =
        bench_client::RunClient({"--no-match", "--player", (kSource / "assets/input/returning_guest.json").string(),
                                 "--input", script.string(), "--timeout", "60"},
                                clock, errors);
    if (code != 0 || !clock.AllSeen()) {
      state.SkipWithError(("the menus did not load and switch: " + errors).c_str());
      break;
    }
    state.SetIterationTime(clock.Seconds(kSceneLoad, kLoaded));
    switchMs += clock.Seconds(kTap, kSwitched) * 1000.0;
  }
  state.counters["section_switch_ms"] =
      benchmark::Counter(switchMs / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())));
  std::filesystem::remove(script);
  unsetenv("SKARNHOLD_CLIENT_CONFIG");
}

BENCHMARK(BM_MenusLoadAndSectionSwitch)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

// A whole fight's playback in the headless client against its embedded
// backend, both sides on autoplay: the returning guest's three-against-three
// sandbox match from the printed "fight.playback: request state=START_RAID"
// to "fight.playback: raid ended". Without visuals the measured time is the
// whole fight's wall time; with visuals at speed 10 it is the mean frame (the
// fight's wall time over its frames, which the printed lines number).
//
// How the clock is driven: `BM_FightPlaybackWithoutVisuals` and the speed-10
// case step real frames as fast as they come (the engine's clock follows the
// wall clock); the "OnFixedFrames" case steps 100 ms frames on a fake clock.
// Without visuals the playback makes no timed wait in this match, so both
// clocks give about one or two frames a request (the queue starts one a
// frame, and a few handlers wait one frame); the match itself may run a
// round more or less, as the autoplay's inputs follow the clock. The
// counters give the frames, the game seconds the fight lasted, the cost of
// a frame and the fight's time on the client thread's CPU clock (`cpu_ms`,
// `cpu_us_per_frame`), which other work of a loaded machine does not add
// to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/client_run.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "shell/root/persistent_managers.h"

namespace {

using bench_client::kSource;
using bench_client::MarkerClock;

// The game time from the first to the last frame with a playback.
struct FightSpan {
  std::int64_t firstUs = -1;
  std::int64_t lastUs = -1;
  double Seconds() const { return firstUs < 0 ? 0.0 : static_cast<double>(lastUs - firstUs) * 1e-6; }
};

// On the persistent root: each fight's playback without visuals, or with
// them at speed 10.
class PlaybackPace : public engine::Component {
 public:
  PlaybackPace() = default;
  PlaybackPace(const PlaybackPace&) = default;
  bool visuals = true;
  FightSpan* span = nullptr;
  void OnUpdate() override {
    GameManager* game = GameManager::Instance();
    fight::VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
    if (playback == nullptr) return;
    if (span != nullptr) {
      span->lastUs = GetEngine().GetTime().ElapsedUs();
      if (span->firstUs < 0) span->firstUs = span->lastUs;
    }
    if (!visuals) {
      playback->m_DebugNoVisuals = true;
    } else if (playback->m_PlaySpeed != 10.0f) {
      playback->m_PlaySpeed = 10.0f;
      playback->RefreshPlaySpeed();
    }
  }
};

long long FrameOf(const std::string& line) {
  return line.size() > 1 && line[0] == '[' ? std::atoll(line.c_str() + 1) : 0;
}

// `frameMs` 0: real frames, as fast as they come; otherwise fixed frames
// of that many milliseconds on a fake clock, so that any wait costs a
// frame, not wall time, and the measured time is the fight's own work.
void RunFight(benchmark::State& state, bool visuals, int frameMs = 0) {
  setenv("SKARNHOLD_CLIENT_CONFIG", (kSource / "config/client.json").c_str(), 1);
  double frames = 0.0;
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
  double cpuSeconds = 0.0;
  for (auto _ : state) {
    FightSpan span;
    MarkerClock clock({"fight.playback: request state=START_RAID", "fight.playback: raid ended"});
    std::string errors;
    // A fixed seed plays one fight every run: the client otherwise seeds
    // its random generator from the clock.
    std::vector<std::string> arguments = {"--autoplay",
                                          "--player",
                                          (kSource / "assets/input/returning_guest.json").string(),
                                          "--input",
                                          (kSource / "assets/input/returning_guest.txt").string(),
                                          "--play",
                                          "sandbox",
                                          "--timeout",
                                          "300",
                                          "--random-seed",
                                          "7"};
    if (frameMs > 0) arguments.insert(arguments.end(), {"--frame-time", std::to_string(frameMs)});
    const int code =
        bench_client::RunClient(arguments, clock, errors, [visuals, &span](shell::PersistentManagers& root) {
          PlaybackPace& pace = root.GetObject().Add<PlaybackPace>();
          pace.visuals = visuals;
          pace.span = &span;
        });
    if (code != 0 || !clock.AllSeen()) {
      state.SkipWithError(("the fight did not reach its end: " + errors).c_str());
      break;
    }
    const long long fightFrames = std::max(1LL, FrameOf(clock.Lines()[1]) - FrameOf(clock.Lines()[0]));
    frames += static_cast<double>(fightFrames);
    gameSeconds += span.Seconds();
    const double seconds = clock.Seconds(0, 1);
    wallSeconds += seconds;
    cpuSeconds += clock.CpuSeconds(0, 1);
    state.SetIterationTime(visuals ? seconds / static_cast<double>(fightFrames) : seconds);
  }
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["frames"] = benchmark::Counter(frames / runs);
  state.counters["game_s"] = benchmark::Counter(gameSeconds / runs);
  state.counters["us_per_frame"] = benchmark::Counter(frames > 0.0 ? wallSeconds * 1e6 / frames : 0.0);
  state.counters["cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3 / runs);
  state.counters["cpu_us_per_frame"] = benchmark::Counter(frames > 0.0 ? cpuSeconds * 1e6 / frames : 0.0);
  unsetenv("SKARNHOLD_CLIENT_CONFIG");
}

void BM_FightPlaybackWithoutVisuals(benchmark::State& state) { RunFight(state, false); }
void BM_FightPlaybackFrameAtSpeed10(benchmark::State& state) { RunFight(state, true); }
void BM_FightPlaybackWithoutVisualsOnFixedFrames(benchmark::State& state) { RunFight(state, false, 100); }

BENCHMARK(BM_FightPlaybackWithoutVisuals)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FightPlaybackWithoutVisualsOnFixedFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FightPlaybackFrameAtSpeed10)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3);

}  // namespace

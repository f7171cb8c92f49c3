/*
 * Builds an engine on a fake clock, advances it frame by frame and tears it down. The constructor
 * settles the preferences folder first, because MakeEngine hands it to the engine; Restart goes
 * through MakeEngine too. Screen, device and setup function are kept outside the engine, so a
 * replacement starts with the same ones.
 */
#include "engine/core/harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

namespace {

std::string MakeTempFolder() {
  std::string pattern = (fs::temp_directory_path() / "skarnhold-prefs-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary preferences folder");
  return pattern;
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {
  if (options_.prefsFolder.empty()) {
    prefsFolder_ = MakeTempFolder();
    ownsFolder_ = true;
  } else {
    prefsFolder_ = options_.prefsFolder;
  }
  MakeEngine(options_.utcNowMs, 0);
}

Harness::~Harness() {
  // The engine goes first, while its folder still exists; the error code overload keeps a failed
  // removal from throwing out of the destructor.
  engine_.reset();
  if (ownsFolder_) {
    std::error_code ec;
    fs::remove_all(prefsFolder_, ec);
  }
}

void Harness::MakeEngine(std::int64_t utcNowMs, std::int64_t localOffsetMs) {
  EngineConfig config;
  config.prefsFolder = prefsFolder_;
  config.randomSeed = options_.randomSeed;
  config.clock = WallClock::Source::Fake;
  config.utcNowMs = utcNowMs;
  config.localOffsetMs = localOffsetMs;
  config.screen = screen_;
  config.device = device_;
  engine_ = std::make_unique<Engine>(config);
  if (options_.setup) options_.setup(*engine_);
}

bool Harness::Step() { return engine_->Frame(frameUs_); }

bool Harness::Step(int frames) {
  // Asking for zero frames still answers whether the engine runs.
  bool running = !engine_->QuitRequested();
  for (int i = 0; i < frames && running; ++i) running = Step();
  return running;
}

bool Harness::StepFor(float seconds) {
  const std::int64_t total = SecondsToMicros(static_cast<double>(seconds));
  if (frameUs_ <= 0) return Step();
  // Rounds up: 100000 us at 16667 us a frame gives 116666 / 16667 = 6 frames, where plain division
  // gives 5.
  const std::int64_t frames = (total + frameUs_ - 1) / frameUs_;
  return Step(static_cast<int>(frames));
}

bool Harness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (!Step()) return done();
  }
  // Tested once more, so a condition met by the very last frame counts.
  return done();
}

void Harness::SetFrameTime(float seconds) {
  frameUs_ = SecondsToMicros(seconds > 0.0f ? static_cast<double>(seconds) : 0.0);
}

void Harness::SetUtcNow(std::int64_t unixMs) { engine_->GetClock().SetUtcNowMs(unixMs); }

void Harness::SetLocalOffset(std::int64_t offsetMs) { engine_->GetClock().SetLocalOffsetMs(offsetMs); }

void Harness::SetScreen(const ScreenInfo& screen) {
  screen_ = screen;
  engine_->SetScreen(screen);
}

void Harness::SetScreen(int width, int height) {
  ScreenInfo screen = screen_;
  screen.width = width;
  screen.height = height;
  SetScreen(screen);
}

void Harness::SetDevice(const DeviceProfile& device) {
  device_ = device;
  engine_->SetDevice(device);
}

void Harness::Restart() {
  const std::int64_t now = engine_->GetClock().UtcNowMs();
  const std::int64_t offset = engine_->GetClock().LocalOffsetMs();
  // Ended before the next engine is built, so the two never share the folder; the clock had to be
  // read before this.
  engine_.reset();
  MakeEngine(now, offset);
}

}  // namespace engine

// `Harness`: one engine for tests, driven frame by frame with a fake clock.
// Nothing sleeps: a frame is as long as SetFrameTime says (1/60 s unless
// set). Preferences live in a temporary folder of its own (removed with the
// harness) unless one is given, so Restart() keeps only what was saved.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/engine.h"
#include "engine/core/vector_math.h"
#include "engine/input/input_devices.h"
#include "engine/input/pointer_button.h"

namespace engine {

struct HarnessOptions {
  // Empty: a fresh temporary folder.
  std::string prefsFolder;
  std::uint32_t randomSeed = 1;
  std::int64_t utcNowMs = 1767225600000;  // 2026-01-01 00:00 UTC
  // Run on every engine the harness makes (at start and after Restart):
  // registers scenes, templates and passes.
  std::function<void(Engine&)> setup;
};

class TextInput;

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Engine& GetEngine() { return *engine_; }
  Engine* operator->() { return engine_.get(); }
  Journal& GetJournal() { return engine_->GetJournal(); }

  // Each returns false once the engine has quit.
  bool Step();
  bool Step(int frames);
  // As many frames as it takes for `seconds` of real time to pass.
  bool StepFor(float seconds);
  // Steps until `done` holds (tested before each frame); false when it does
  // not within `maxFrames` frames.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int maxFrames);

  void SetFrameTime(float seconds);
  float FrameTime() const { return static_cast<float>(frameUs_) * 1e-6f; }
  void SetTimeScale(float scale) { engine_->SetTimeScale(scale); }
  void SetUtcNow(std::int64_t unixMs);
  void SetLocalOffset(std::int64_t offsetMs);
  void SetScreen(const ScreenInfo& screen);
  void SetScreen(int width, int height);
  void SetDevice(const DeviceProfile& device);
  // The focus event of the application, to every active, enabled component.
  void Focus(bool focused) { engine_->SendFocus(focused); }
  // Ends the engine without saving anything and starts a new one, as a
  // process restart: only saved preferences remain.
  void Restart();

  const std::string& PrefsFolder() const { return prefsFolder_; }

  // --- Input: reaches the engine at the next frame's input step ----------
  // Defined in engine/testing, linked by tests only.
  // A pointer: a touch (id 0..9) when the device profile has touch, else
  // the mouse (id 0) with the given button.
  void PointerDown(int id, Vec2 position, PointerButton button = PointerButton::Left);
  void PointerMove(int id, Vec2 position);
  void PointerUp(int id, PointerButton button = PointerButton::Left);
  // Press, a frame, release, a frame: at the centre of the object's
  // rectangle on the screen, or at a point.
  void Tap(const Object& widget);
  void Tap(Vec2 position);
  // Press at `from`, a frame, then `steps` moves of a frame each to `to`,
  // release, a frame.
  void Drag(Vec2 from, Vec2 to, int steps = 5);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void GamepadDown(GamepadButton button);
  void GamepadUp(GamepadButton button);
  void SetStick(Stick stick, Vec2 value);
  void SetGamepadConnected(bool connected);
  // The mouse wheel over a point.
  void Scroll(Vec2 position, Vec2 amount);
  // Focuses the field and types the text into it, filtered like typing.
  void Type(TextInput& field, std::string_view text);
  Devices& GetDevices();

 private:
  void MakeEngine(std::int64_t utcNowMs, std::int64_t localOffsetMs);

  HarnessOptions options_;
  std::string prefsFolder_;
  bool ownsFolder_ = false;
  std::int64_t frameUs_ = 16667;
  ScreenInfo screen_{};
  DeviceProfile device_{};
  std::unique_ptr<Engine> engine_;
};

}  // namespace engine

// A fixture for the fight screen's widgets: a 1920 x 1080 harness with an
// overlay canvas, the recording stand-ins in the core slots (a desktop
// device unless a test says otherwise), recorded settings, the shipped
// English texts, and the fight screen's picture on request.
#pragma once

#include <string>

#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

namespace fight_testing {

// The sound ids among the recorded audio calls, by name, in order; the
// calls are cleared.
std::vector<std::string> TakeSoundNames(std::vector<std::string>& audioCalls);

class ScreenFixture {
 public:
  ScreenFixture();
  virtual ~ScreenFixture() = default;

  // The sound ids played through the audio slot since the last call, by
  // name, in order.
  std::vector<std::string> TakeSounds();
  // Loads the shipped definitions (assets/content) into the content
  // database, for widgets that look definitions up.
  void LoadShippedContent();
  // The draw-list dump of the last frame.
  std::string Dump();
  // Steps one frame and writes the screen's picture (when asked for through
  // SKARNHOLD_UI_SNAPSHOTS) under the test's name and `suffix`.
  void Snapshot(const std::string& suffix = "");

  engine::Harness h;
  engine::Engine& e = h.GetEngine();
  core_testing::RecordingSlots slots;
  core_testing::RecordingSettings settings;
  engine::Object* canvasObject = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace fight_testing

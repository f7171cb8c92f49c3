/*
 * Stores each setting in a field and writes the accepted change to the journal through one shared
 * helper, as a message with a single "value" field. Actions such as screenshots, file copies and
 * process starts go the same way, leaving only their entry and, for some, a list item or a count.
 * Only the resolution setter checks its input.
 */
#include "engine/render/device_settings.h"

#include "engine/core/engine.h"

namespace engine {

void DeviceSettings::Record(const std::string& what, const std::string& value) {
  engine_.GetJournal().Info("device", what, {{"value", value}});
}

void DeviceSettings::SetResolution(int width, int height, bool fullScreen) {
  // Refusing before anything is assigned keeps the old screen and full-screen flag; the warning is
  // the only trace.
  if (width <= 0 || height <= 0) {
    engine_.GetJournal().Warning("device", "Resolution refused",
                                 {{"value", std::to_string(width) + "x" + std::to_string(height)}});
    return;
  }
  // Editing a copy of the current screen preserves the fields not set here, while the safe area
  // returns to its default.
  ScreenInfo screen = engine_.GetScreen();
  screen.width = width;
  screen.height = height;
  screen.safeArea = {};
  engine_.SetScreen(screen);
  fullScreen_ = fullScreen;
  Record("Resolution",
         std::to_string(width) + "x" + std::to_string(height) + (fullScreen ? " full screen" : " window"));
}

void DeviceSettings::SetFullScreen(bool fullScreen) {
  fullScreen_ = fullScreen;
  Record("Full screen", fullScreen ? "true" : "false");
}

void DeviceSettings::SetQualityLevel(int level) {
  quality_ = level;
  Record("Quality level", std::to_string(level));
}

void DeviceSettings::SetVSyncCount(int count) {
  vSync_ = count;
  Record("V-sync", std::to_string(count));
}

void DeviceSettings::SetTargetFrameRate(int framesPerSecond) {
  frameRate_ = framesPerSecond;
  Record("Frame rate", std::to_string(framesPerSecond));
}

void DeviceSettings::SetSleepTimeout(int seconds) {
  sleepTimeout_ = seconds;
  Record("Sleep time-out", std::to_string(seconds));
}

void DeviceSettings::SetCollectorMode(std::string mode) {
  collectorMode_ = std::move(mode);
  // The argument has been moved from, so the entry must read the field.
  Record("Collector mode", collectorMode_);
}

void DeviceSettings::CollectGarbage() {
  // Counting first makes the first entry read "1".
  ++collections_;
  Record("Collect garbage", std::to_string(collections_));
}

void DeviceSettings::SetLoadingPriority(std::string priority) {
  loadingPriority_ = std::move(priority);
  Record("Loading priority", loadingPriority_);
}

void DeviceSettings::CaptureScreenshot(std::string path) {
  // Recording must come before the move, which gives the path away.
  Record("Screenshot", path);
  screenshots_.push_back(std::move(path));
}

void DeviceSettings::CopyFile(std::string from, std::string to) { Record("File copy", from + " -> " + to); }

void DeviceSettings::StartProcess(std::string command) { Record("Process start", command); }

}  // namespace engine

// What the game asks of the device beyond its profile (engine/core/device_profile.h
// answers the queries): settings it changes and actions it takes, kept and
// recorded in the journal (channel "device"), never carried out. Changing the
// resolution also changes the engine's screen.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

class DeviceSettings {
 public:
  explicit DeviceSettings(Engine& engine) : engine_(engine) {}

  void SetResolution(int width, int height, bool fullScreen);
  void SetFullScreen(bool fullScreen);
  void SetQualityLevel(int level);
  void SetVSyncCount(int count);
  void SetTargetFrameRate(int framesPerSecond);
  // -1 never sleeps.
  void SetSleepTimeout(int seconds);
  void SetCollectorMode(std::string mode);
  void SetLoadingPriority(std::string priority);
  // A full collection, taken at once; only counted and recorded here.
  void CollectGarbage();
  void CaptureScreenshot(std::string path);
  void CopyFile(std::string from, std::string to);
  void StartProcess(std::string command);

  bool FullScreen() const { return fullScreen_; }
  int QualityLevel() const { return quality_; }
  int VSyncCount() const { return vSync_; }
  int TargetFrameRate() const { return frameRate_; }
  int SleepTimeout() const { return sleepTimeout_; }
  const std::string& CollectorMode() const { return collectorMode_; }
  const std::string& LoadingPriority() const { return loadingPriority_; }
  const std::vector<std::string>& Screenshots() const { return screenshots_; }
  int Collections() const { return collections_; }

 private:
  void Record(const std::string& what, const std::string& value);

  Engine& engine_;
  bool fullScreen_ = true;
  int quality_ = 0;
  int vSync_ = 1;
  int frameRate_ = -1;
  int sleepTimeout_ = -2;  // the system's own setting
  std::string collectorMode_ = "Enabled";
  std::string loadingPriority_ = "Normal";
  std::vector<std::string> screenshots_;
  int collections_ = 0;
};

}  // namespace engine

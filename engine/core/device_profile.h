// The device the client runs on: screen and the device profile that device
// queries answer from. Tests set them through the harness.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/bounds.h"

namespace engine {

struct ScreenInfo {
  int width = 1920;
  int height = 1080;
  float dpi = 96.0f;
  // Empty means the whole screen.
  Rect safeArea{};

  Rect SafeArea() const {
    return safeArea.width > 0.0f && safeArea.height > 0.0f
               ? safeArea
               : Rect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  }
};

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };
enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

struct DeviceProfile {
  std::string platform = "Android";
  bool touch = true;
  std::string operatingSystem = "Android OS 13";
  std::string deviceId = "test-device-0001";
  std::string appVersion = "1.0.0";
  std::string appIdentifier = "com.skarnhold.client";
  bool development = false;
  float batteryLevel = -1.0f;  // -1: unknown
  BatteryStatus batteryStatus = BatteryStatus::Unknown;
  Reachability reachability = Reachability::ViaLocalArea;
  std::vector<std::string> languages{"English"};
  int memoryMb = 4096;
  int processors = 8;
  int graphicsMemoryMb = 1024;
  std::string processorType = "ARM64 FP ASIMD AES";
  // The main display's own size, whatever resolution the game has set.
  int nativeWidth = 1920;
  int nativeHeight = 1080;
};

}  // namespace engine

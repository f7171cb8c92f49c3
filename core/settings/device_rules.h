// How the settings read the device: its tier (0 to 2, from memory,
// processors and graphics memory), whether it counts as low-spec, the
// offered resolutions and the default one, the system language's id and
// the frame-rate table. Pure functions of the device profile, so the
// settings manager and the test stand-ins answer alike.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
struct DeviceProfile;
}

namespace core {

// The least a device needs for one step of the tier score.
struct QualityThresholds {
  std::int32_t m_SystemMemory = 0;  // megabytes
  std::int32_t m_ProcessorCount = 0;
  std::int32_t m_GraphicsMemory = 0;  // megabytes
};

inline constexpr QualityThresholds kHighSpec{8192, 8, 2048};
inline constexpr QualityThresholds kMidSpec{5120, 4, 1024};

// The offered resolutions, "width" x "height", smallest first.
inline constexpr std::array<std::string_view, 5> kResolutionTexts = {"1280x720", "1366x768", "1920x1080", "2560x1440",
                                                                     "3840x2160"};

// Memory step 3500, 2000 or 1000, times 3 or 2 for processors and again
// for graphics memory.
int DeviceScore(const engine::DeviceProfile& device, const QualityThresholds& high, const QualityThresholds& mid);
// 0 up to a score of 4000, 1 up to 12500, else 2.
int DeviceTier(const engine::DeviceProfile& device, const QualityThresholds& high, const QualityThresholds& mid);
// Below 5121 MB of memory, or a processor type naming Qualcomm.
bool IsLowSpecDevice(const engine::DeviceProfile& device);

using Resolution = std::pair<int, int>;
// Each text split at "x"; a part that is no number reads 0.
std::vector<Resolution> ParseResolutions(const std::vector<std::string>& texts);
// The largest offered resolution smaller than the display both ways; 0 when
// not even the first is, and the list's size - 1 for a list of under two.
int DefaultResolutionIndex(const std::vector<Resolution>& resolutions, int displayWidth, int displayHeight);
// Of kResolutionTexts on the device's native display.
int DefaultResolutionIndex(const engine::DeviceProfile& device);

// Spanish, Catalan and Basque 1, French 2, Portuguese 3, any other 0.
int SystemLanguageId(const engine::DeviceProfile& device);

// 30, 60 … 210 for 0 to 6, -1 (no cap) for 7, 120 for any other index.
int FramesPerSecond(int index);

}  // namespace core

/*
 * Derives settings defaults and device classes from a device profile without keeping any state.
 * The tier comes from a score that multiplies a memory step by processor and graphics factors,
 * while the low-spec check is a separate rule with its own memory limit. The default resolution is
 * found by parsing the offered texts into pairs and walking them upwards against the native
 * display.
 */
#include "core/settings/device_rules.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/device_profile.h"

namespace core {

namespace {

constexpr int kTier0Limit = 4000;
constexpr int kTier1Limit = 12500;

// The high threshold is tested first, because a value that reaches it normally reaches the middle
// one too.
int Multiplier(int value, int high, int mid) {
  if (value >= high) return 3;
  if (value >= mid) return 2;
  return 1;
}

// from_chars stops at the first character that is no digit and leaves the value at 0 when nothing
// parses or the number overflows an int.
int ReadNumber(std::string_view text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// 6144 MB, 8 processors and 1536 MB of graphics memory give 2000 * 3 * 2 = 12000 with the shipped
// thresholds; the largest score is 3500 * 3 * 3 = 31500.
int DeviceScore(const engine::DeviceProfile& device, const QualityThresholds& high, const QualityThresholds& mid) {
  int score = 1000;
  if (device.memoryMb >= high.m_SystemMemory) {
    score = 3500;
  } else if (device.memoryMb >= mid.m_SystemMemory) {
    score = 2000;
  }
  score *= Multiplier(device.processors, high.m_ProcessorCount, mid.m_ProcessorCount);
  score *= Multiplier(device.graphicsMemoryMb, high.m_GraphicsMemory, mid.m_GraphicsMemory);
  return score;
}

int DeviceTier(const engine::DeviceProfile& device, const QualityThresholds& high, const QualityThresholds& mid) {
  const int score = DeviceScore(device, high, mid);
  if (score <= kTier0Limit) return 0;
  if (score <= kTier1Limit) return 1;
  return 2;
}

bool IsLowSpecDevice(const engine::DeviceProfile& device) {
  // 5121, not 5120: a device of exactly 5120 MB counts as low-spec here
  // although it reaches the middle memory step of the tier.
  if (device.memoryMb < 5121) return true;
  // Lowercased in a copy so that any spelling of the maker matches; the unsigned char parameter
  // keeps tolower defined for bytes above 127.
  std::string type = device.processorType;
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type.find("qualcomm") != std::string::npos;
}

std::vector<Resolution> ParseResolutions(const std::vector<std::string>& texts) {
  std::vector<Resolution> resolutions;
  resolutions.reserve(texts.size());
  for (const std::string& text : texts) {
    const std::size_t x = text.find('x');
    const std::string_view view(text);
    // Without an "x" the whole text is the width and the height is 0. The npos test is needed
    // because npos + 1 wraps to 0 and would read the width again.
    resolutions.emplace_back(ReadNumber(view.substr(0, x)),
                             x == std::string::npos ? 0 : ReadNumber(view.substr(x + 1)));
  }
  return resolutions;
}

// Needs the list in ascending order. The first entry that reaches the display in either dimension
// ends the walk and the one before it wins: for 1920 x 1080, entry 2 stops it and the result is 1.
// An empty list gives -1, so check before indexing.
int DefaultResolutionIndex(const std::vector<Resolution>& resolutions, int displayWidth, int displayHeight) {
  const int count = static_cast<int>(resolutions.size());
  if (count < 2) return count - 1;
  for (int i = 1; i < count; ++i) {
    const Resolution& entry = resolutions[static_cast<std::size_t>(i)];
    if (entry.first >= displayWidth || entry.second >= displayHeight) return i - 1;
  }
  return count - 1;
}

int DefaultResolutionIndex(const engine::DeviceProfile& device) {
  return DefaultResolutionIndex(ParseResolutions({kResolutionTexts.begin(), kResolutionTexts.end()}),
                                device.nativeWidth, device.nativeHeight);
}

int SystemLanguageId(const engine::DeviceProfile& device) {
  if (device.languages.empty()) return 0;
  const std::string& language = device.languages.front();
  if (language == "Spanish" || language == "Catalan" || language == "Basque") return 1;
  if (language == "French") return 2;
  // A prefix match, so regional names that begin with "Portuguese" count too; the other languages
  // must match exactly.
  if (language.rfind("Portuguese", 0) == 0) return 3;
  return 0;
}

int FramesPerSecond(int index) {
  constexpr std::array<int, 8> kRates = {30, 60, 90, 120, 150, 180, 210, -1};
  if (index < 0 || index >= static_cast<int>(kRates.size())) return 120;
  return kRates[static_cast<std::size_t>(index)];
}

}  // namespace core

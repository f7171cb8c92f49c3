/*
 * Pins the device rules with tables of hand-worked cases, most of them placed on or next to a
 * threshold. Profiles are built in memory, so the machine running the tests has no influence. The
 * score and tier cases use the shipped thresholds, and the resolution cases mostly use the shipped
 * list, so changing either means working the expected numbers out again.
 */
#include "core/settings/device_rules.h"

#include <gtest/gtest.h>

#include "engine/core/device_profile.h"

namespace core {
namespace {

// The default processor type does not contain "qualcomm", so low-spec then depends on memory
// alone.
engine::DeviceProfile Device(int memory, int processors, int graphics, std::string type = "ARM64") {
  engine::DeviceProfile device;
  device.memoryMb = memory;
  device.processors = processors;
  device.graphicsMemoryMb = graphics;
  device.processorType = std::move(type);
  return device;
}

TEST(DeviceRules, ScoreAndTierOfADevice) {
  struct Case {
    int memory, processors, graphics, score, tier;
  };
  // Each row is memory, processors, graphics memory, then the expected score and tier. {8192, 4,
  // 512} is 3500 * 2 * 1 = 7000, tier 1; {5120, 2, 1024} is 2000 * 1 * 2 = 4000, still tier 0.
  const Case cases[] = {
      {8192, 8, 2048, 31500, 2}, {6144, 8, 1536, 12000, 1}, {4096, 8, 512, 3000, 0},
      {2000, 4, 1024, 4000, 0},  // the limit belongs to the lower tier
      {5120, 2, 1024, 4000, 0},  {8192, 4, 512, 7000, 1},   {8192, 4, 1024, 14000, 2},
      {2000, 8, 2048, 9000, 1},  {5120, 8, 2048, 18000, 2},
  };
  for (const Case& c : cases) {
    const engine::DeviceProfile device = Device(c.memory, c.processors, c.graphics);
    EXPECT_EQ(DeviceScore(device, kHighSpec, kMidSpec), c.score)
        << c.memory << "/" << c.processors << "/" << c.graphics;
    EXPECT_EQ(DeviceTier(device, kHighSpec, kMidSpec), c.tier) << c.memory << "/" << c.processors << "/" << c.graphics;
  }
}

TEST(DeviceRules, LowSpecByMemoryOrProcessorMaker) {
  EXPECT_TRUE(IsLowSpecDevice(Device(5120, 8, 2048)));
  EXPECT_FALSE(IsLowSpecDevice(Device(5121, 8, 2048)));
  // 6000 MB passes the memory rule, so only the maker's name can decide here, and the capitals
  // show that case is ignored.
  EXPECT_TRUE(IsLowSpecDevice(Device(6000, 8, 2048, "QUALCOMM Snapdragon")));
  EXPECT_FALSE(IsLowSpecDevice(Device(6000, 8, 2048, "Exynos")));
}

TEST(DeviceRules, DefaultResolutionIsTheLargestBelowTheDisplay) {
  const std::vector<Resolution> offered = ParseResolutions({kResolutionTexts.begin(), kResolutionTexts.end()});
  ASSERT_EQ(offered.size(), 5u);
  EXPECT_EQ(offered[3], Resolution(2560, 1440));
  struct Case {
    int width, height, index;
  };
  // An exact match steps down one entry: 1920 x 1080 gives 1. The 1280 x 720 display has nothing
  // smaller and stays at 0, and 5120 x 2880 exceeds the whole list and gets the last index, 4.
  const Case cases[] = {{1920, 1080, 1}, {2560, 1440, 2}, {3840, 2160, 3}, {1366, 768, 0},
                        {1280, 720, 0},  {1600, 900, 1},  {5120, 2880, 4}};
  for (const Case& c : cases) EXPECT_EQ(DefaultResolutionIndex(offered, c.width, c.height), c.index) << c.width;
  // Lists of under two entries skip the comparison with the display: one entry gives 0, none gives
  // -1.
  EXPECT_EQ(DefaultResolutionIndex(std::vector<Resolution>{{800, 600}}, 1920, 1080), 0);
  EXPECT_EQ(DefaultResolutionIndex(std::vector<Resolution>{}, 1920, 1080), -1);
}

TEST(DeviceRules, SystemLanguagesAndFrameRates) {
  const std::pair<const char*, int> languages[] = {{"Spanish", 1},    {"Catalan", 1}, {"Basque", 1}, {"French", 2},
                                                   {"Portuguese", 3}, {"English", 0}, {"German", 0}};
  for (const auto& [name, id] : languages) {
    engine::DeviceProfile device;
    device.languages = {name};
    EXPECT_EQ(SystemLanguageId(device), id) << name;
  }
  // 8 and -1 lie just outside the table at either end and get the fallback of 120.
  const std::pair<int, int> rates[] = {{0, 30}, {2, 90}, {6, 210}, {7, -1}, {8, 120}, {-1, 120}};
  for (const auto& [index, fps] : rates) EXPECT_EQ(FramesPerSecond(index), fps) << index;
}

}  // namespace
}  // namespace core

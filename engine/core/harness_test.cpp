#include "engine/core/harness.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HarnessTest, StepUntilFailsPastItsLimit) {
  Harness h;
  EXPECT_FALSE(h.StepUntil([] { return false; }, 5));
  EXPECT_EQ(h->GetTime().FrameCount(), 5);
  EXPECT_TRUE(h.StepUntil([&] { return h->GetTime().FrameCount() == 7; }, 5));
}

// The device tier, the low-spec test and the default resolution read these
// inputs; a restarted engine (a new launch on the same device) must see them.
TEST(HarnessTest, TheDeviceProfileReachesEveryEngineItMakes) {
  Harness h;
  DeviceProfile device;
  device.memoryMb = 6000;
  device.processors = 4;
  device.graphicsMemoryMb = 1536;
  device.processorType = "Qualcomm Kryo";
  device.nativeWidth = 2560;
  device.nativeHeight = 1440;
  h.SetDevice(device);
  h.Restart();
  const DeviceProfile& seen = h->GetDevice();
  EXPECT_EQ(seen.memoryMb, 6000);
  EXPECT_EQ(seen.processors, 4);
  EXPECT_EQ(seen.graphicsMemoryMb, 1536);
  EXPECT_EQ(seen.processorType, "Qualcomm Kryo");
  EXPECT_EQ(seen.nativeWidth, 2560);
  EXPECT_EQ(seen.nativeHeight, 1440);
}

}  // namespace
}  // namespace engine

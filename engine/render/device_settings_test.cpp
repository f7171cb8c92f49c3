/*
 * Checks that device settings can be read back, that the journal lists them in call order, and
 * that a resolution reaches the engine's screen.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/render/device_settings.h"

namespace engine {
namespace {

TEST(DeviceSettings, SettingsAreKeptAndRecordedAndTheResolutionSetsTheScreen) {
  Harness h;
  DeviceSettings& device = h->Facility<DeviceSettings>();
  device.SetResolution(1280, 720, false);
  EXPECT_EQ(h->GetScreen().width, 1280);
  EXPECT_EQ(h->GetScreen().height, 720);
  EXPECT_FALSE(device.FullScreen());
  // One zero side is enough for refusal, even though the height is valid.
  device.SetResolution(0, 720, true);
  EXPECT_EQ(h->GetScreen().width, 1280) << "a bad resolution changes nothing";
  device.SetSleepTimeout(-1);
  device.SetTargetFrameRate(60);
  device.CaptureScreenshot("shots/card.png");
  EXPECT_EQ(device.SleepTimeout(), -1);
  EXPECT_EQ(device.TargetFrameRate(), 60);
  const auto entries = h.GetJournal().Find("device");
  // Five calls leave five entries: the refused resolution adds a warning in second place, and the
  // screenshot comes last.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries[0].Field("value"), "1280x720 window");
  EXPECT_EQ(entries[1].level, Level::Warning);
  EXPECT_EQ(entries[4].Field("value"), "shots/card.png");
}

TEST(DeviceSettings, EachFullCollectionIsCountedAndRecorded) {
  Harness h;
  DeviceSettings& device = h->Facility<DeviceSettings>();
  device.CollectGarbage();
  device.CollectGarbage();
  EXPECT_EQ(device.Collections(), 2);
  const auto entries = h.GetJournal().Find("device", "Collect garbage");
  ASSERT_EQ(entries.size(), 2u);
  // The value is the running count, so the second entry reads "2".
  EXPECT_EQ(entries[1].Field("value"), "2");
}

}  // namespace
}  // namespace engine

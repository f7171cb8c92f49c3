/*
 * Drives the manager through a simulated engine whose frames are stepped by hand, and checks the
 * resulting texts, labels, tracked events and preferences. Make sets the device before it runs the
 * manager's set-up, because the build kind decides there whether the read-out may show. Test
 * doubles sit in the engine's manager slots, which lets the repair tests call the popup's handlers
 * directly. The timed tests step a little past the one-second interval, so their expected figures
 * depend on how many measurements have taken place.
 */
#include "core/performance/performance_settings.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/render/device_settings.h"
#include "engine/render/render_pipeline.h"
#include "engine/text/culture.h"

namespace {

class PerformanceSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    slots_.FillAll(harness_.GetEngine());
    // Filled after FillAll, so that this test's own settings are the ones in the slot.
    SlotsOf(harness_.GetEngine()).settings.Fill(settings_);
    settings_.values[SettingId::QUALITY] = std::int32_t{3};
  }
  // settings_ is declared after harness_ and is therefore destroyed before it; the slot is emptied
  // first so that the engine does not keep a manager that is gone.
  void TearDown() override { SlotsOf(harness_.GetEngine()).settings.Clear(); }

  // The manager on a root object, its set-up run to its end.
  PerformanceSettings& Make(bool showFps, bool developmentBuild) {
    engine::DeviceProfile device;
    device.development = developmentBuild;
    harness_.SetDevice(device);
    engine::Object& root = harness_->CreateObject("PersistentManagers");
    PerformanceSettings& manager = root.Add<PerformanceSettings>();
    manager.m_ShowFPS = showFps;
    engine::StartTask(manager, manager.Setup());
    EXPECT_TRUE(harness_.StepUntil([&] { return manager.m_IsLoaded; }, 2));
    // Setup waits one more frame after setting m_IsLoaded; this step lets it finish and send its
    // second tracking event.
    harness_.Step();
    return manager;
  }

  std::vector<engine::GuiLabel> Labels() { return harness_->Facility<engine::RenderPipeline>().LastFrame().labels; }

  engine::Harness harness_;
  core_testing::RecordingSlots slots_;
  core_testing::RecordingSettings settings_;
};

TEST_F(PerformanceSettingsTest, SetupAppliesTheStoredQualityAndIsTracked) {
  PerformanceSettings& manager = Make(false, false);
  EXPECT_TRUE(manager.m_IsLoaded);
  EXPECT_EQ(harness_->Facility<engine::DeviceSettings>().QualityLevel(), 3);
  // One event from the start of Setup and one from after its one-frame wait.
  ASSERT_EQ(slots_.tracking.events.size(), 2u);
  EXPECT_EQ(slots_.tracking.events[0].name, "07_PerformanceSettingsManager");
}

TEST_F(PerformanceSettingsTest, MeasurementOfASixtiethOfASecond) {
  PerformanceSettings& manager = Make(true, true);
  // Holds exactly one measurement, whose average text still shows the initial 0. The next one
  // shows 300, not 60, because the average has come only a fifth of the way from 0 to 1/60 s.
  harness_.StepFor(1.1f);
  EXPECT_EQ(manager.m_FPSText, "FPS: 60");
  EXPECT_EQ(manager.m_FrameTimeText, "MS: 16.7");
  EXPECT_EQ(manager.m_AverageFPSText, "AVG FPS: 0");
  harness_.StepFor(1.0f);
  EXPECT_EQ(manager.m_AverageFPSText, "AVG FPS: 300");
}

TEST_F(PerformanceSettingsTest, TheFrameTimeTextFollowsTheFrameTimeAndTheCulture) {
  PerformanceSettings& manager = Make(true, true);
  harness_.StepFor(1.1f);
  EXPECT_EQ(manager.m_FrameTimeText, "MS: 16.7");
  harness_.SetFrameTime(0.05f);
  // Long enough for several measurements at the new frame time; 0.05 s is 50 ms.
  harness_.StepFor(3.0f);
  EXPECT_EQ(manager.m_FrameTimeText, "MS: 50.0");
  {
    const engine::CultureScope german(engine::Culture::DeDe());
    // The frame time stays at 50 ms, so this checks that the cached text also depends on the
    // separator.
    harness_.StepFor(1.1f);
    EXPECT_EQ(manager.m_FrameTimeText, "MS: 50,0") << "the same frame time in another culture";
  }
  // With the scope left, the text has to change back and not keep the cached comma.
  harness_.StepFor(1.1f);
  EXPECT_EQ(manager.m_FrameTimeText, "MS: 50.0");
}

// A frame time of 0 must not reach the division in the frame rate. The millisecond text needs no
// such guard, as it only multiplies.
TEST_F(PerformanceSettingsTest, FrameTimeOfZeroReadsZero) {
  EXPECT_EQ(PerformanceSettings::FpsText(0.0f), "FPS: 0");
  EXPECT_EQ(PerformanceSettings::FpsText(1.0f / 60.0f), "FPS: 60");
  EXPECT_EQ(PerformanceSettings::FrameTimeText(0.0f), "MS: 0.0");
}

TEST_F(PerformanceSettingsTest, ReleaseBuildStartsHiddenAndF8ShowsTheReadOut) {
  // The read-out is asked for, yet Setup turns it off because the device is not a development
  // build.
  PerformanceSettings& manager = Make(true, false);
  EXPECT_FALSE(manager.m_ShowFPS);
  harness_.Step();
  EXPECT_TRUE(Labels().empty());

  harness_.KeyDown(engine::Key::F8);
  harness_.Step();
  harness_.KeyUp(engine::Key::F8);
  // Brings the first measurement, which fills the three texts. A second one would already turn the
  // average into 300.
  harness_.StepFor(1.1f);
  EXPECT_TRUE(manager.m_ShowFPS);
  const auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "RENDER FRAMES: 60 FPS: 60\nAVG FPS: 0\nMS: 16.7");
  // The layout is 1000 units wide on a 1920 pixel screen.
  EXPECT_FLOAT_EQ(labels[0].rect.width, 400.0f * 1.92f);
}

TEST_F(PerformanceSettingsTest, CancellingTheRepairChangesNothing) {
  harness_->GetPrefs().SetInt("Quality", 2);
  PerformanceSettings::RepairInstallation(harness_.GetEngine());
  ASSERT_EQ(slots_.popups.calls.size(), 1u);
  EXPECT_EQ(slots_.popups.calls[0],
            "ShowPopupConfirmation POPUPS/TID_TEXT_WARNING POPUPS/TID_CONFIRM_REPAIR MISC/TID_BUTTON_CONFIRM "
            "MISC/TID_BUTTON_CANCEL");
  // RepairInstallation sets no cancel handler, so there may be none to call.
  if (slots_.popups.lastConfirmation.onCancel) slots_.popups.lastConfirmation.onCancel();
  EXPECT_TRUE(harness_.Step());
  EXPECT_TRUE(harness_->GetPrefs().HasKey("Quality"));
  EXPECT_FALSE(harness_->QuitRequested());
}

TEST_F(PerformanceSettingsTest, ConfirmingTheRepairDeletesThePreferencesForGoodAndQuits) {
  harness_->GetPrefs().SetInt("Quality", 2);
  // Saved before the wipe, so the key would be back after the restart if the deletion itself were
  // not saved.
  harness_->GetPrefs().Save();
  PerformanceSettings::RepairInstallation(harness_.GetEngine());
  ASSERT_TRUE(slots_.popups.lastConfirmation.onAccept);
  slots_.popups.lastConfirmation.onAccept();
  EXPECT_FALSE(harness_->GetPrefs().HasKey("Quality"));
  EXPECT_TRUE(harness_->QuitRequested());

  SlotsOf(harness_.GetEngine()).settings.Clear();
  harness_.Restart();
  EXPECT_FALSE(harness_->GetPrefs().HasKey("Quality"));
}

}  // namespace

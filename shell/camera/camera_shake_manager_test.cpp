// Camera shake on a main camera whose brain shows one virtual camera: the
// amplitude over a shake, the setting, a shake of no time and a request
// that cuts a running one.
#include "shell/camera/camera_shake_manager.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "engine/core/harness.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace shell {
namespace {

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    SlotsOf(harness_.GetEngine()).settings.Fill(settings_);
    engine::Object& main = harness_->CreateObject("Main Camera");
    main.Add<engine::Camera>();
    main.Add<engine::CameraBrain>();
    shake_ = &main.Add<CameraShakeManager>();
    shake_->m_CameraShakeNoiseSettings = "6D Shake";
    camera_ = &harness_->CreateObject("Fight Camera").Add<engine::VirtualCamera>();
    harness_.SetFrameTime(0.1f);
    EXPECT_TRUE(harness_.Step());
  }
  ~CameraShakeTest() override { SlotsOf(harness_.GetEngine()).settings.Clear(); }

  float Amplitude() const { return camera_->Noise() != nullptr ? camera_->Noise()->amplitudeGain : -1.0f; }

  engine::Harness harness_;
  core_testing::RecordingSettings settings_;
  CameraShakeManager* shake_ = nullptr;
  engine::VirtualCamera* camera_ = nullptr;
};

TEST_F(CameraShakeTest, TheAmplitudeFallsLinearlyToZero) {
  shake_->CameraShake(0.4f, 2.0f);
  ASSERT_NE(camera_->Noise(), nullptr);
  EXPECT_EQ(camera_->Noise()->profile, "6D Shake");
  EXPECT_FLOAT_EQ(camera_->Noise()->frequencyGain, 5.0f);
  EXPECT_NEAR(Amplitude(), 1.5f, 1e-4f);
  ASSERT_TRUE(harness_.Step());
  EXPECT_NEAR(Amplitude(), 1.0f, 1e-4f);
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_NEAR(Amplitude(), 0.0f, 1e-4f);
  // Float steps may leave a sliver of time: one frame more at most.
  ASSERT_TRUE(harness_.Step(2));
  EXPECT_EQ(Amplitude(), 0.0f);
  EXPECT_FALSE(shake_->m_IsShaking);
  EXPECT_FLOAT_EQ(camera_->Noise()->frequencyGain, 5.0f);
}

TEST_F(CameraShakeTest, AnExistingStageKeepsItsProfile) {
  camera_->AddNoise().profile = "Handheld";
  shake_->CameraShake(0.2f, 1.0f);
  EXPECT_EQ(camera_->Noise()->profile, "Handheld");
}

TEST_F(CameraShakeTest, WithTheSettingOffARequestDoesNothing) {
  settings_.values[SettingId::CAMERA_SHAKE] = false;
  shake_->CameraShake(1.0f, 1.5f);
  EXPECT_EQ(camera_->Noise(), nullptr);
  EXPECT_FALSE(shake_->m_IsShaking);
}

TEST_F(CameraShakeTest, AShakeOfNoTimeEndsAtOnceWithNoAmplitude) {
  for (float duration : {0.0f, -1.0f}) {
    shake_->CameraShake(duration, 1.5f);
    EXPECT_EQ(Amplitude(), 0.0f) << duration;
    EXPECT_FALSE(shake_->m_IsShaking) << duration;
  }
}

TEST_F(CameraShakeTest, ASecondRequestCutsTheFirstAndRunsInFull) {
  shake_->CameraShake(1.0f, 1.0f);
  shake_->CameraShake(0.5f, 3.0f);
  EXPECT_TRUE(shake_->m_InterruptShake);
  ASSERT_TRUE(harness_.Step());
  // The first ended on this frame; the second started at full magnitude.
  EXPECT_FALSE(shake_->m_InterruptShake);
  EXPECT_TRUE(shake_->m_IsShaking);
  EXPECT_NEAR(Amplitude(), 3.0f * 0.4f / 0.5f, 1e-4f);
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_TRUE(shake_->m_IsShaking);
  // Its last 0.1 s, and a frame more when float steps leave a sliver.
  ASSERT_TRUE(harness_.Step(3));
  EXPECT_EQ(Amplitude(), 0.0f);
  EXPECT_FALSE(shake_->m_IsShaking);
  EXPECT_FLOAT_EQ(camera_->Noise()->frequencyGain, 5.0f);
}

}  // namespace
}  // namespace shell

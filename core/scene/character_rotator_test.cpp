/*
 * Drives the rotator on an object in a headless world and reads the resulting yaw. Drags act at
 * once, so most tests need no frame step; only the easing test advances time. The default spin
 * speed of 0.5 makes each drag unit half a degree.
 */
#include "core/scene/character_rotator.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"

namespace {

class CharacterRotatorTest : public ::testing::Test {
 protected:
  // The character is shown facing `yaw`.
  void Show(float yaw) {
    hero = &h->CreateObject("Hero");
    // Inactive while it is posed, so that the enabling at the end stores `yaw` as the original
    // rotation.
    hero->SetActive(false);
    hero->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
    rotator = &hero->Add<CharacterRotator>();
    hero->SetActive(true);
  }
  float Yaw() const { return hero->GetTransform().EulerAngles().y; }

  engine::Harness h;
  engine::Object* hero = nullptr;
  CharacterRotator* rotator = nullptr;
};

// 10 units turn by 5 degrees; -30 units turn by -15, and 5 - 15 = -10 reads back as 350.
TEST_F(CharacterRotatorTest, ADragTurnsBySpinSpeedDegreesPerUnit) {
  Show(0.0f);
  rotator->Rotate(10.0f);
  EXPECT_NEAR(Yaw(), 5.0f, 1e-3f);
  rotator->Rotate(-30.0f);
  EXPECT_NEAR(Yaw(), 350.0f, 1e-3f);
}

// From 180, 120 units add 60 and land on 240. The -240 units then cross the whole window to 120,
// and the last step would reach 119, so it is undone.
TEST_F(CharacterRotatorTest, TheWindowAllowsItsEndsAndUndoesStepsBeyond) {
  Show(180.0f);
  rotator->m_BlockSpin = true;
  rotator->Rotate(120.0f);
  EXPECT_NEAR(Yaw(), 240.0f, 1e-3f) << "the end itself is allowed";
  rotator->Rotate(2.0f);
  EXPECT_NEAR(Yaw(), 240.0f, 1e-3f) << "241 is undone";
  rotator->Rotate(-240.0f);
  EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
  rotator->Rotate(-2.0f);
  EXPECT_NEAR(Yaw(), 120.0f, 1e-3f);
}

// From 30 the three drags would end at 35, 25 and 80, all outside, so each is undone, even the
// ones that move towards the window.
TEST_F(CharacterRotatorTest, OutsideTheWindowNoStepThatEndsOutsideIsTaken) {
  Show(30.0f);
  rotator->m_BlockSpin = true;
  for (const float drag : {10.0f, -10.0f, 100.0f}) {
    rotator->Rotate(drag);
    EXPECT_NEAR(Yaw(), 30.0f, 1e-3f) << drag;
  }
  rotator->Rotate(200.0f);  // ends at 130, inside
  EXPECT_NEAR(Yaw(), 130.0f, 1e-3f);
}

// The frame time of 0.1 s gives a share of 0.3 per step, so the first step leaves roughly 70 % of
// the 30 degrees, and after 61 steps the rest is below the tolerance.
TEST_F(CharacterRotatorTest, EasesBackUntilTheNextDrag) {
  Show(90.0f);
  h.SetFrameTime(0.1f);
  rotator->Rotate(60.0f);  // 120
  rotator->ReturnToOriginalRotation();
  h.Step();
  const float first = Yaw();
  EXPECT_LT(first, 120.0f);
  EXPECT_GT(first, 90.0f);
  h.Step(60);
  EXPECT_NEAR(Yaw(), 90.0f, 1e-2f);
  EXPECT_TRUE(rotator->IsReturning()) << "reaching the pose does not clear the flag";
  rotator->Rotate(20.0f);
  EXPECT_FALSE(rotator->IsReturning());
  h.Step(5);
  EXPECT_NEAR(Yaw(), 100.0f, 1e-3f) << "no easing without the flag";
}

// The first disable drops the 25 degrees of drag. The yaw of 200 is set while disabled, so the
// next enable stores it and the second disable undoes only the 5 degrees added since.
TEST_F(CharacterRotatorTest, DisablingSnapsBackToThePoseOfTheLastEnable) {
  Show(45.0f);
  rotator->Rotate(50.0f);
  rotator->SetEnabled(false);
  EXPECT_NEAR(Yaw(), 45.0f, 1e-3f);
  hero->GetTransform().SetEulerAngles({0.0f, 200.0f, 0.0f});
  rotator->SetEnabled(true);
  rotator->Rotate(10.0f);
  rotator->SetEnabled(false);
  EXPECT_NEAR(Yaw(), 200.0f, 1e-3f);
}

// Yaws 10 and 350 are 20 degrees apart through 0, so the midpoint is 0 and not 180; factors 2 and
// -1 are held to the two ends.
TEST(LerpRotationTest, TakesTheShorterWayAndClamps) {
  const engine::Quat a = engine::Quat::Euler({0.0f, 10.0f, 0.0f});
  const engine::Quat b = engine::Quat::Euler({0.0f, 350.0f, 0.0f});
  EXPECT_NEAR(LerpRotation(a, b, 0.5f).EulerAngles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(LerpRotation(a, b, 2.0f).EulerAngles().y, 350.0f, 1e-3f);
  EXPECT_NEAR(LerpRotation(a, b, -1.0f).EulerAngles().y, 10.0f, 1e-3f);
}

}  // namespace

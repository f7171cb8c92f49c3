#include "core/utils/geometry.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/testing/recording_slots.h"
#include "engine/render/camera.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/rect_node.h"

namespace {

class GeometryTest : public ::testing::Test {
 protected:
  GeometryTest() {
    stand_ins.FillAll(ui.e);
    engine::Object& cameraObject = ui.e.CreateObject("Main Camera");
    cameraObject.SetTag(engine::Camera::kMainTag);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    stand_ins.cameras.main = &cameraObject.Add<engine::Camera>();
    // Sharing one camera makes the world-to-UI conversion a round trip, so a point must come back
    // unchanged within rounding.
    stand_ins.cameras.ui = stand_ins.cameras.main;
  }

  engine::testing::UiFixture ui;
  core_testing::RecordingSlots stand_ins;
};

TEST_F(GeometryTest, AWorldObjectSeenAtTheScreenCentreLandsAtTheCanvasCentre) {
  engine::Object& hero = ui.e.CreateObject("Hero");
  engine::RectNode& canvasNode = *ui.canvasObject->Get<engine::RectNode>();
  engine::RectNode& label = engine::testing::MakeNode(*ui.canvasObject, "Name");
  GameUtils::PlaceOverWorldObject(hero, label, canvasNode, false, 40.0f, false);
  // The hero projects to the canvas centre, so the whole y of 40 comes from the offset.
  const engine::Vec3 centred = label.GetObject().GetTransform().LocalPosition();
  EXPECT_NEAR(centred.x, 0.0f, 0.01f);
  EXPECT_NEAR(centred.y, 40.0f, 0.01f);

  hero.GetTransform().SetPosition({2, 0, 0});
  GameUtils::PlaceOverWorldObject(hero, label, canvasNode, false, 0.0f, false);
  EXPECT_GT(label.GetObject().GetTransform().LocalPosition().x, 1.0f);
  // The hero still stands at x 2, so an exact 0 here can come only from zeroX.
  GameUtils::PlaceOverWorldObject(hero, label, canvasNode, true, 0.0f, false);
  EXPECT_EQ(label.GetObject().GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(GeometryTest, OneCameraForWorldAndUiGivesThePointBack) {
  const engine::Vec3 point = GameUtils::WorldToUIWorldPoint({1, 2, 5});
  EXPECT_NEAR(point.x, 1.0f, 0.001f);
  EXPECT_NEAR(point.y, 2.0f, 0.001f);
  EXPECT_NEAR(point.z, 5.0f, 0.001f);

  GameUtils::ShakeCamera(0.5f, 0.2f);
  EXPECT_EQ(stand_ins.cameras.shakes, (std::vector<std::pair<float, float>>{{0.5f, 0.2f}}));
}

TEST_F(GeometryTest, SortsByScreenX) {
  engine::Object& right = ui.e.CreateObject("Right");
  right.GetTransform().SetPosition({3, 0, 0});
  engine::Object& left = ui.e.CreateObject("Left");
  left.GetTransform().SetPosition({-3, 0, 0});
  engine::Object& middle = ui.e.CreateObject("Middle");
  EXPECT_EQ(GameUtils::SortByScreenX({&right, &left, &middle}), (std::vector<engine::Object*>{&left, &middle, &right}));
}

}  // namespace

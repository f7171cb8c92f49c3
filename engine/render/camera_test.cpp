/*
 * Checks the camera's projection maths, the choice of the main camera, and virtual cameras driving
 * a real one through a brain. The fixture supplies a tagged camera at z = -10 on a 1920 by 1080
 * screen, so a point at z = 0 is 10 units away and the screen centre is (960, 540). Virtual camera
 * cases advance the harness by a step before looking, because the brain refreshes during the step.
 */
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/testing/vector_expectations.h"

namespace engine {
namespace {

// Screen coordinates run to a thousand and more.
constexpr float kTolerance = 1e-3f;

class Cameras : public ::testing::Test {
 protected:
  Cameras() {
    h.SetScreen(1920, 1080);
    cameraObject.SetTag(Camera::kMainTag);
    cameraObject.GetTransform().SetPosition({0, 0, -10});
  }

  // The later members are built from the earlier ones, so the harness must come first; the camera
  // exists before the constructor body positions it.
  Harness h;
  Engine& e = h.GetEngine();
  Object& cameraObject = e.CreateObject("Main Camera");
  Camera& camera = cameraObject.Add<Camera>();
};

TEST_F(Cameras, PerspectiveProjectionPutsPointsWhereTheFieldOfViewSays) {
  // A 90-degree field: at 10 units the view is 20 high and 20 × 16/9 wide.
  camera.fieldOfView = 90.0f;
  testing::ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {960, 540, 10}, kTolerance);
  testing::ExpectNear(camera.WorldToScreenPoint({0, 10, 0}), {960, 1080, 10}, kTolerance);
  testing::ExpectNear(camera.WorldToScreenPoint({10.0f * 16.0f / 9.0f, -10, 0}), {1920, 0, 10}, kTolerance);
  // At distance 20 the half height is 20, so y = 5 is a quarter of the way from the centre to the
  // top: 540 + 135 = 675.
  testing::ExpectNear(camera.WorldToScreenPoint({0, 5, 10}), {960, 540 + 270 / 2.0f, 20}, kTolerance);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1.7777778f);
}

TEST_F(Cameras, ScreenPointsRoundTripAndRaysLeaveFromTheNearPlane) {
  // Turning on two axes makes the round trip depend on the rotation, not just on the offset.
  cameraObject.GetTransform().SetEulerAngles({10, 30, 0});
  for (bool ortho : {false, true}) {
    camera.orthographic = ortho;
    const Vec3 world{1.5f, -2, 4};
    const Vec3 screen = camera.WorldToScreenPoint(world);
    testing::ExpectNear(camera.ScreenToWorldPoint(screen), world, kTolerance);
    const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    // Screen z is distance along the forward axis, so it equals nearClip for a ray start anywhere
    // on the near plane, even off centre.
    EXPECT_NEAR(camera.WorldToScreenPoint(ray.origin).z, camera.nearClip, 1e-3f) << "ortho " << ortho;
    // The point lies on the ray.
    const float along = Vec3::Dot(world - ray.origin, ray.direction);
    testing::ExpectNear(ray.GetPoint(along), world, kTolerance);
  }
}

TEST_F(Cameras, OrthographicSizeIsHalfTheViewHeight) {
  camera.orthographic = true;
  camera.orthographicSize = 5.0f;
  // The point is 13 units away, yet y = 5 still meets the top edge, since orthographic size
  // ignores distance.
  testing::ExpectNear(camera.WorldToScreenPoint({0, 5, 3}), {960, 1080, 13}, kTolerance);
  testing::ExpectNear(camera.WorldToViewportPoint({-5.0f * 16.0f / 9.0f, 0, 0}), {0, 0.5f, 10}, kTolerance);
}

TEST_F(Cameras, ViewportMapsToItsPartOfTheScreen) {
  camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};
  testing::ExpectNear(camera.ViewportToScreenPoint({0, 0, 1}), {960, 0, 1}, kTolerance);
  testing::ExpectNear(camera.ViewportToScreenPoint({1, 1, 1}), {1920, 1080, 1}, kTolerance);
  // Half the screen's width at full height is 960 by 1080, so the aspect follows the viewport, not
  // the screen.
  EXPECT_FLOAT_EQ(camera.Aspect(), 960.0f / 1080.0f);
}

TEST_F(Cameras, MainCameraIsTheFirstEnabledOneTaggedMain) {
  Object& other = e.CreateObject("Other");
  other.SetTag(Camera::kMainTag);
  Camera& second = other.Add<Camera>();
  EXPECT_EQ(Camera::Main(e), &camera);
  // Both cameras carry the tag, so disabling the first passes the role to the second; removing the
  // tag from that one leaves none.
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(e), &second);
  second.GetObject().SetTag("Untagged");
  EXPECT_EQ(Camera::Main(e), nullptr);
}

TEST_F(Cameras, BrainTakesTheTopPriorityVirtualCameraAtOnceAndTiesGoToTheLatest) {
  CameraBrain& brain = cameraObject.Add<CameraBrain>();
  Object& low = e.CreateObject("Low");
  low.Add<VirtualCamera>().priority = 5;
  Object& high = e.CreateObject("High");
  high.GetTransform().SetPosition({3, 4, 5});
  VirtualCamera& highCam = high.Add<VirtualCamera>();
  highCam.priority = 15;
  highCam.fieldOfView = 40.0f;
  h.Step();
  // The higher priority wins, and the brain copies its position and field of view onto the real
  // camera.
  EXPECT_EQ(brain.ActiveVirtualCamera(), &highCam);
  EXPECT_EQ(cameraObject.GetTransform().Position(), (Vec3{3, 4, 5}));
  EXPECT_EQ(camera.fieldOfView, 40.0f);

  Object& tie = e.CreateObject("Tie");
  VirtualCamera& tieCam = tie.Add<VirtualCamera>();
  // With equal priorities the camera enabled later takes over, and deactivating it hands the view
  // back.
  tieCam.priority = 15;
  h.Step();
  EXPECT_EQ(brain.ActiveVirtualCamera(), &tieCam);
  tie.SetActive(false);
  h.Step();
  EXPECT_EQ(brain.ActiveVirtualCamera(), &highCam);
  // The three activations are the high one, the tie, and the high one again; the low one never
  // becomes active.
  EXPECT_EQ(h.GetJournal().Count("camera", "Virtual camera activated"), 3u);
}

TEST_F(Cameras, VirtualCameraFollowsAndLooksAtItsTargets) {
  cameraObject.Add<CameraBrain>();
  Object& hero = e.CreateObject("Hero");
  hero.GetTransform().SetPosition({2, 0, 0});
  Object& rig = e.CreateObject("Rig");
  VirtualCamera& v = rig.Add<VirtualCamera>();
  v.follow = &hero;
  v.followOffset = {0, 0, -5};
  v.lookAt = &hero;
  NoiseStage& noise = v.AddNoise();
  noise.amplitudeGain = 1.5f;
  h.Step();
  // The hero at (2, 0, 0) plus the offset gives (2, 0, -5), from where the hero lies straight
  // along positive z. Adding noise must not move this result.
  testing::ExpectNear(cameraObject.GetTransform().Position(), {2, 0, -5}, kTolerance);
  testing::ExpectNear(cameraObject.GetTransform().Forward(), {0, 0, 1}, kTolerance);
  ASSERT_NE(v.Noise(), nullptr);
  EXPECT_EQ(v.Noise()->amplitudeGain, 1.5f);
}

}  // namespace
}  // namespace engine

/*
 * Checks which colliders a screen point reaches through a camera's raycaster, and in what order.
 * The fixture sets up the camera, raycaster and pointer module; the tests place spheres and
 * compare the object names that HitsAt returns. The point {960, 540} used throughout is the middle
 * of the screen, so with the full viewport its ray runs along the camera's axis, where x and y are
 * 0. A shared log records the events of a simulated tap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/physics_raycaster.h"
#include "engine/input/pointer_module.h"
#include "engine/input/ui_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes each pointer event with its object's name to a log shared with the fixture, so a test can
// check both the order of events and their target.
class Clicks : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  explicit Clicks(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void OnPointerDown(PointerEvent&) override { log_->push_back("down " + GetObject().Name()); }
  void OnPointerUp(PointerEvent&) override { log_->push_back("up " + GetObject().Name()); }
  void OnPointerClick(PointerEvent&) override { log_->push_back("click " + GetObject().Name()); }

 private:
  std::shared_ptr<Log> log_;
};

// A camera at z = -10 looking down +z over the 1920 x 1080 screen, with a
// raycaster, and an overlay canvas.
class PhysicsRaycasts : public ::testing::Test, protected testing::UiFixture {
 protected:
  PhysicsRaycasts() {
    // The members declared below are initialized before this body runs, so the camera and
    // raycaster are already on the object when it is moved.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    h.Step();
  }
  Object& Sphere(const char* name, Vec3 position, int layer = 0) {
    Object& o = e.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.SetLayer(layer);
    o.Add<SphereCollider>();
    return o;
  }
  // Drops the depth from the projected point, leaving the pixel at which a tap would meet the
  // world position.
  Vec2 ScreenOf(Vec3 world) const {
    const Vec3 s = camera.WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Keeps the order of HitsAt, so comparing two logs checks the order of the hits as well as their
  // names.
  Log NamesAt(Vec2 point) {
    Log found;
    for (const PointerHit& hit : pointers.HitsAt(point)) found.push_back(hit.object->Name());
    return found;
  }

  // Must stay ahead of camera and raycaster, which are added to this object; members are
  // initialized in order of declaration.
  Object& cameraObject = e.CreateObject("Main Camera");
  Camera& camera = cameraObject.Add<Camera>();
  PhysicsRaycaster& raycaster = cameraObject.Add<PhysicsRaycaster>();
  PointerModule& pointers = e.Facility<UiInput>().Pointers();
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(PhysicsRaycasts, GraphicsComeFirstThenCollidersNearestFirstAndAPressReachesTheCollider) {
  Object& panel = testing::MakeNode(*canvasObject, "Panel", {100, 100}).GetObject();
  panel.Add<Image>();
  // Created before the nearer sphere, so hits listed in order of creation would fail the test.
  Sphere("Far", {0, 0, 5});
  Sphere("Near", {0, 0, 0});
  const Vec3 aside{4, 0, 0};
  // Four units to the side, the sphere is off the centre ray and clear of the panel, so the tap
  // below can reach it.
  Sphere("Aside", aside).Add<Clicks>(log);

  const std::vector<PointerHit> hits = pointers.HitsAt({960, 540});
  ASSERT_EQ(NamesAt({960, 540}), (Log{"Panel", "Near", "Far"}));
  EXPECT_TRUE(hits[0].graphic);
  EXPECT_FALSE(hits[1].graphic);
  // The sphere is centred on z = 0 with a radius of 0.5, and the ray comes from -z, so it enters
  // at -0.5.
  EXPECT_NEAR(hits[1].worldPoint.z, -0.5f, 1e-3f) << "the sphere's near surface";
  EXPECT_LT(hits[1].distance, hits[2].distance);

  h.Tap(ScreenOf(aside));
  EXPECT_EQ(*log, (Log{"down Aside", "up Aside", "click Aside"})) << "no UI over it";
}

TEST_F(PhysicsRaycasts, OnlyEventLayersInsideTheViewportAndClipRangeAreHit) {
  Sphere("Default", {0, 0, 0}, 0);
  Sphere("Targeting", {0, 0, 5}, 8);
  // From the camera at z = -10 the centres of the three spheres are 10, 15 and 70 units away, and
  // the wall's is 110. A far plane at 50 therefore cuts off the last sphere and the wall.
  Sphere("Distant", {0, 0, 60}, 8);
  // Any ray ahead of the camera meets it.
  Object& wall = e.CreateObject("Wall");
  wall.GetTransform().SetPosition({0, 0, 100});
  // Wide enough to be met by a slanted ray too. With the viewport starting at 0.4 and 0.6 wide,
  // its middle is pixel 1344, so pixel 960 looks to the left, past the spheres, and meets the wall
  // alone.
  wall.Add<BoxCollider>().size = {10000, 10000, 1};
  struct Case {
    const char* name;
    int mask;
    ViewportRect viewport;
    float farClip;
    Log expected;
  };
  const Case cases[] = {
      {"all layers", kAllLayers, {}, 1000.0f, {"Default", "Targeting", "Distant", "Wall"}},
      {"one layer", 1 << 8, {}, 1000.0f, {"Targeting", "Distant"}},
      {"no layer", 0, {}, 1000.0f, {}},
      {"beyond the far plane", kAllLayers, {}, 50.0f, {"Default", "Targeting"}},
      {"inside the viewport", kAllLayers, {0.4f, 0.0f, 0.6f, 1.0f}, 1000.0f, {"Wall"}},
      {"outside the viewport", kAllLayers, {0.0f, 0.0f, 0.4f, 1.0f}, 1000.0f, {}},
  };
  // Every case sets all three values, so none inherits a setting from the case before it.
  for (const Case& c : cases) {
    raycaster.eventMask = c.mask;
    camera.farClip = c.farClip;
    camera.viewport = c.viewport;
    EXPECT_EQ(NamesAt({960, 540}), c.expected) << c.name;
  }
}

TEST_F(PhysicsRaycasts, ARaycasterCountsOnlyWhileEnabledAndAlive) {
  Sphere("Target", {0, 0, 0});
  const Log hit{"Target"};
  EXPECT_EQ(NamesAt({960, 540}), hit);
  raycaster.SetEnabled(false);
  EXPECT_EQ(NamesAt({960, 540}), Log{});
  raycaster.SetEnabled(true);
  EXPECT_EQ(NamesAt({960, 540}), hit);
  // The raycaster itself stays enabled here; CollectHits returns early because its camera is not
  // active and enabled.
  camera.SetEnabled(false);
  EXPECT_EQ(NamesAt({960, 540}), Log{}) << "a disabled camera casts no rays";
  camera.SetEnabled(true);

  // A second camera's raycaster adds its own hits; destroying it takes them away.
  Object& second = e.CreateObject("Second Camera");
  // Ten units further back on the same axis, this camera sees the same sphere at the same pixel.
  // Hits from different raycasters are not merged, so the name appears twice.
  second.GetTransform().SetPosition({0, 0, -20});
  second.Add<Camera>();
  second.Add<PhysicsRaycaster>();
  EXPECT_EQ(NamesAt({960, 540}), (Log{"Target", "Target"}));
  e.Destroy(second);
  h.Step();
  EXPECT_EQ(NamesAt({960, 540}), hit);
}

}  // namespace
}  // namespace engine

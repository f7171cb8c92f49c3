// Screen orientation: the scaler widening by aspect ratio, portrait and
// landscape from the reference canvas, the mobile flag and a controller in
// a scene without the persistent root.
#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "shell/orientation/orientation_controller.h"
#include "shell/orientation/orientation_manager.h"

namespace shell {
namespace {

using Type = OrientationManager::OrientationType;

// Starts the scaler at 1920x1080, so that a width of 2000 can only come from the widening.
engine::UiScaler& AddCanvas(engine::Engine& engine, const char* name) {
  engine::Object& object = engine.CreateObject(name);
  object.Add<engine::Canvas>();
  engine::UiScaler& scaler = object.Add<engine::UiScaler>();
  scaler.SetReferenceResolution({1920.0f, 1080.0f});
  return scaler;
}

TEST(Orientation, ScreensNarrowerThanSixteenByNineWidenEveryScaler) {
  struct Case {
    int width, height;
    float expectedWidth;
  };
  // The ratios are 1.33, 1.6, 1.78 and 2.22. The third equals the limit exactly and must stay at
  // 1920, since only a smaller ratio widens.
  const Case cases[] = {{1024, 768, 2000.0f}, {1920, 1200, 2000.0f}, {1920, 1080, 1920.0f}, {2400, 1080, 1920.0f}};
  for (const Case& c : cases) {
    engine::Harness harness;
    harness.SetScreen(c.width, c.height);
    engine::UiScaler& first = AddCanvas(harness.GetEngine(), "a");
    // A second scaler shows that the manager goes through all it finds and does not stop at the
    // first.
    engine::UiScaler& second = AddCanvas(harness.GetEngine(), "b");
    auto& manager = harness->CreateObject("orientation").Add<OrientationManager>();
    manager.Initialize();
    EXPECT_EQ(first.ReferenceResolution().x, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(second.ReferenceResolution().x, c.expectedWidth) << c.width << "x" << c.height;
    EXPECT_EQ(first.ReferenceResolution().y, 1080.0f);
  }
}

// Widening goes one way: SetCanvasScalers returns early for a wide screen and does not restore the
// old resolution.
TEST(Orientation, AnAspectChangeWidensAndAWiderScreenLeavesScalersWide) {
  engine::Harness harness;
  engine::UiScaler& scaler = AddCanvas(harness.GetEngine(), "a");
  auto& manager = harness->CreateObject("orientation").Add<OrientationManager>();
  manager.Initialize();
  // Rests on the harness's default screen being no narrower than 16:9.
  EXPECT_EQ(scaler.ReferenceResolution().x, 1920.0f);
  harness.SetScreen(1024, 768);
  // The manager is not called here; its OnUpdate has to notice that the ratio differs from the one
  // Initialize stored.
  ASSERT_TRUE(harness.Step());
  EXPECT_EQ(scaler.ReferenceResolution().x, 2000.0f);
  harness.SetScreen(1920, 1080);
  ASSERT_TRUE(harness.Step());
  // The ratio went from 1.33 back to 1.78, so OnUpdate did react, yet 2000 remains.
  EXPECT_EQ(scaler.ReferenceResolution().x, 2000.0f);
}

// Portrait needs a height strictly greater than the width, so 1000x1000 counts as landscape.
TEST(Orientation, TheReferenceCanvasDecidesPortraitAndASquareIsLandscape) {
  struct Case {
    int width, height;
    Type expected;
  };
  const Case cases[] = {{1080, 1920, Type::PORTRAIT}, {1920, 1080, Type::LANDSCAPE}, {1000, 1000, Type::LANDSCAPE}};
  for (const Case& c : cases) {
    engine::Harness harness;
    harness.SetScreen(c.width, c.height);
    engine::Object& canvasObject = harness->CreateObject("canvas");
    auto& canvas = canvasObject.Add<engine::Canvas>();
    // The frame comes before Initialize, which reads the canvas size only once; by then the
    // rectangle must match the screen, as the width check below expects.
    ASSERT_TRUE(harness.Step());
    auto& manager = harness->CreateObject("orientation").Add<OrientationManager>();
    manager.m_ReferenceCanvas = engine::Ref<engine::Canvas>(&canvas);
    manager.Initialize();
    EXPECT_EQ(manager.m_Orientation, c.expected) << c.width << "x" << c.height;
    EXPECT_EQ(manager.m_Width, static_cast<float>(c.width));
  }
}

TEST(Orientation, TheMobileFlagFollowsThePlatformUnlessForced) {
  struct Case {
    const char* platform;
    OrientationManager::ForcedPlatform forced;
    bool mobile;
  };
  using Forced = OrientationManager::ForcedPlatform;
  // Both editor platforms count as mobile while the desktop players do not. The last two rows
  // force the flag against the platform, one in each direction.
  const Case cases[] = {{"Android", Forced::NONE, true},       {"IPhonePlayer", Forced::NONE, true},
                        {"WindowsEditor", Forced::NONE, true}, {"OSXEditor", Forced::NONE, true},
                        {"LinuxPlayer", Forced::NONE, false},  {"WindowsPlayer", Forced::NONE, false},
                        {"Android", Forced::DESKTOP, false},   {"LinuxPlayer", Forced::MOBILE, true}};
  for (const Case& c : cases) {
    engine::Harness harness;
    engine::DeviceProfile device;
    device.platform = c.platform;
    harness.SetDevice(device);
    auto& manager = harness->CreateObject("orientation").Add<OrientationManager>();
    // Set before Initialize, because the flag is computed there and IsMobile only returns the
    // stored result.
    manager.m_DebugForcePlatform = c.forced;
    manager.Initialize();
    EXPECT_EQ(manager.IsMobile(), c.mobile) << c.platform;
  }
}

TEST(Orientation, AControllerWithoutTheRootLaysItselfOutAndLeavesNoManager) {
  engine::Harness harness;
  harness.SetScreen(1080, 1920);
  engine::Object& canvasObject = harness->CreateObject("canvas");
  canvasObject.Add<engine::Canvas>();
  engine::UiScaler& scaler = canvasObject.Add<engine::UiScaler>();
  engine::Object& portrait = harness->CreateObject("portrait", &canvasObject);
  engine::Object& landscape = harness->CreateObject("landscape", &canvasObject);
  auto& controller = canvasObject.Add<OrientationController>();
  controller.m_PortraitCanvases = {engine::Ref<engine::Object>(&portrait)};
  controller.m_LandscapeCanvases = {engine::Ref<engine::Object>(&landscape)};
  ASSERT_TRUE(harness.Step());
  // No manager exists, so this takes the temporary one. At 1080x1920 the ratio is 0.56, so its
  // Initialize first widens the scaler to 2000x1080; ApplyOrientation then overwrites that with
  // the portrait 1080x1920 expected below.
  controller.ForceRefreshCanvas();
  EXPECT_TRUE(portrait.ActiveSelf());
  EXPECT_FALSE(landscape.ActiveSelf());
  EXPECT_EQ(scaler.ReferenceResolution().x, 1080.0f);
  EXPECT_EQ(scaler.ReferenceResolution().y, 1920.0f);
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
  // Checked without another step, so the temporary object has to be gone by the time the refresh
  // returns.
  EXPECT_EQ(harness->FindFirst<OrientationManager>(), nullptr);
  EXPECT_EQ(harness->FindByName(OrientationController::kTemporaryObjectName), nullptr);
}

TEST(Orientation, AControllerFollowsTheRootsManagerOnceItExists) {
  engine::Harness harness;
  engine::Object& canvasObject = harness->CreateObject("canvas");
  canvasObject.Add<engine::Canvas>();
  engine::UiScaler& scaler = canvasObject.Add<engine::UiScaler>();
  canvasObject.Add<OrientationController>();
  ASSERT_TRUE(harness.Step(2));
  // Two frames without a manager leave the scaler alone, because the controller is still waiting
  // and its size check has not been opened.
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.0f);
  auto& manager = harness->CreateObject("orientation").Add<OrientationManager>();
  // Differs from the default 1920x1080, so the 1600 below proves that the values came from this
  // manager. It has no reference canvas, so its orientation stays at the initial LANDSCAPE and
  // this resolution is the one chosen.
  manager.m_LandscapeRefReso = {1600.0f, 900.0f};
  manager.Initialize();
  ASSERT_TRUE(harness.Step());
  EXPECT_EQ(scaler.ReferenceResolution().x, 1600.0f);
  EXPECT_EQ(scaler.MatchWidthOrHeight(), 1.0f);
}

}  // namespace
}  // namespace shell

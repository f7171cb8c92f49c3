#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/scene/activate_scene_objects.h"
#include "core/scene/camera_facing.h"
#include "core/scene/conditional_visibility.h"
#include "core/scene/grow_on_enable.h"
#include "core/scene/rotators.h"
#include "core/scene/scene_notifiers.h"
#include "core/scene/transform_rect_utils.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/render/camera.h"
#include "engine/render/particle.h"
#include "engine/testing/ui_test_support.h"

namespace {

using engine::Vec3;

// Four frames of 0.5 s at 10 degrees per second make 20 degrees. The wheel's yaw of 0 shows that
// it turns about Z alone.
TEST(AutoRotatorTest, SpinsAboutItsOwnAxisByGameTime) {
  engine::Harness h;
  h.SetFrameTime(0.5f);
  engine::Object& prop = h->CreateObject("Prop");
  prop.Add<AutoRotator>().m_Speed = 10.0f;
  engine::Object& wheel = h->CreateObject("Wheel");
  wheel.Add<AutoRotatorZ>().m_Speed = 10.0f;
  h.Step(4);
  EXPECT_NEAR(prop.GetTransform().EulerAngles().y, 20.0f, 1e-3f);
  EXPECT_NEAR(wheel.GetTransform().EulerAngles().z, 20.0f, 1e-3f);
  EXPECT_NEAR(wheel.GetTransform().EulerAngles().y, 0.0f, 1e-3f);
}

TEST(BillboardTest, LooksTheWayTheMainCameraLooks) {
  engine::Harness h;
  engine::Object& eye = h->CreateObject("Camera");
  // The tag makes this the main camera. It has to exist before the sign, which looks it up when
  // enabled.
  eye.SetTag(engine::Camera::kMainTag);
  eye.Add<engine::Camera>();
  eye.GetTransform().SetEulerAngles({0.0f, 90.0f, 0.0f});
  engine::Object& sign = h->CreateObject("Sign");
  sign.GetTransform().SetPosition({5.0f, 0.0f, 3.0f});
  sign.Add<Billboard>();
  h.Step();
  // A yaw of 90 looks along +X. Had the sign turned towards the camera's position instead, it
  // would point from (5, 0, 3) back to the origin, with negative x and z.
  const Vec3 forward = sign.GetTransform().Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
}

class CameraRectTest : public ::testing::Test {
 protected:
  CameraRectTest() {
    engine::Object& eye = h->CreateObject("Camera");
    camera = &eye.Add<engine::Camera>();
    // No camera reference is given, so the controller has to find the one on its own object.
    eye.Add<CameraRectController>();
  }
  engine::Harness h;
  engine::Camera* camera = nullptr;
};

// 4:3 over 50:27 is 0.72, which leaves 0.28 of the height to share between two bars of 0.14.
TEST_F(CameraRectTest, NarrowScreensGetBarsMeasuredAgainstTheLetterboxAspect) {
  h.SetScreen(1024, 768);
  h.Step();
  const float bar = (1.0f - (4.0f / 3.0f) / (50.0f / 27.0f)) / 2.0f;
  EXPECT_NEAR(camera->viewport.y, 0.1400f, 5e-5f);
  EXPECT_FLOAT_EQ(camera->viewport.y, bar);
  EXPECT_FLOAT_EQ(camera->viewport.height, 1.0f - 2.0f * bar);
  EXPECT_FLOAT_EQ(camera->viewport.x, 0.0f);
  EXPECT_FLOAT_EQ(camera->viewport.width, 1.0f);
}

// Three frames at 1024x768 give one entry and two at 1280x1024 a second. The latter has aspect
// 1.25; over 1.85185 that is 0.675, so the bars are 0.1625 each.
TEST_F(CameraRectTest, TheHeadlessJournalShowsTheLetterboxOncePerChange) {
  h.SetScreen(1024, 768);
  h.Step(3);
  h.SetScreen(1280, 1024);
  h.Step(2);
  const std::vector<engine::JournalEntry> lines = h.GetJournal().Find("camera", "Viewport letterboxed");
  ASSERT_EQ(lines.size(), 2u) << "a viewport already letterboxed is not journalled again";
  std::vector<std::string> shown;
  for (const engine::JournalEntry& line : lines) {
    for (const engine::JournalField& field : line.fields) {
      if (field.key == "viewport") shown.push_back(field.value);
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"0.0000,0.1400 1.0000x0.7200", "0.0000,0.1625 1.0000x0.6750"}));
}

// The first wide screen follows a narrow one and keeps its bars. The viewport is then reset by
// hand to show that a wider screen does not add bars to a full view either.
TEST_F(CameraRectTest, AtOrAbove16To9TheViewportIsLeftAsItIs) {
  h.SetScreen(1024, 768);
  h.Step();
  const float narrowBar = camera->viewport.y;
  h.SetScreen(1920, 1080);
  h.Step();
  EXPECT_FLOAT_EQ(camera->viewport.y, narrowBar) << "not restored";
  camera->viewport = {};
  h.SetScreen(2400, 1080);
  h.Step();
  EXPECT_FLOAT_EQ(camera->viewport.height, 1.0f);
}

// A holder with a single lamp in its list; `calls` collects the id passed at each activation
// callback, here 7.
class ActivateSceneObjectsTest : public ::testing::Test {
 protected:
  ActivateSceneObjectsTest() {
    // Configured before it goes live, as a scene load does.
    holder = &h->CreateObject("Holder");
    holder->SetActive(false);
    lamp = &h->CreateObject("Lamp");
    activator = &holder->Add<ActivateSceneObjects>();
    activator->m_Objects = std::vector<engine::Ref<engine::Object>>{engine::Ref<engine::Object>(lamp)};
    activator->SetActivationCallback(7, [this](std::int32_t id) { calls.push_back(id); });
    holder->SetActive(true);
  }
  engine::Harness h;
  engine::Object* holder = nullptr;
  engine::Object* lamp = nullptr;
  ActivateSceneObjects* activator = nullptr;
  std::vector<std::int32_t> calls;
};

// The lamp goes off when the holder goes live, on by the explicit call, and off again at
// re-enabling. The single entry in `calls` comes from the explicit call, so switching off at an
// enabling reports nothing.
TEST_F(ActivateSceneObjectsTest, EachEnablingFollowsTheStartSettingUntilBlocked) {
  EXPECT_FALSE(lamp->ActiveSelf());
  activator->ActivateObjects(true, false);
  EXPECT_TRUE(lamp->ActiveSelf());
  activator->SetEnabled(false);
  activator->SetEnabled(true);
  EXPECT_FALSE(lamp->ActiveSelf()) << "switched off again at the enabling";
  EXPECT_EQ(calls, std::vector<std::int32_t>{7});
}

// With 0.1 s frames a delay of 0.3 s is still running after two steps and over after four. From
// then on a particle collision, a re-enabling and an explicit switch-off each leave the lamp on.
TEST_F(ActivateSceneObjectsTest, ABlockedListStaysAsItIs) {
  activator->m_ActivateOnParticleCollision = true;
  h.SetFrameTime(0.1f);
  engine::StartTask(*activator, activator->ActivateObjectsWithDelay(0.3f));
  h.Step(2);
  EXPECT_FALSE(lamp->ActiveSelf());
  h.Step(2);
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_TRUE(activator->IsActivated());
  activator->OnParticleCollision(*lamp);
  activator->SetEnabled(false);
  activator->SetEnabled(true);
  activator->ActivateObjects(false, false);
  EXPECT_TRUE(lamp->ActiveSelf());
  EXPECT_EQ(calls, std::vector<std::int32_t>{7}) << "called once";
}

TEST_F(ActivateSceneObjectsTest, WithoutAListNothingHappens) {
  // The list is optional, and resetting it differs from leaving it empty: the call that follows
  // must neither set the blocked flag nor report an activation.
  activator->m_Objects.reset();
  activator->ActivateObjects(true, true);
  EXPECT_FALSE(activator->m_Blocked);
  EXPECT_TRUE(calls.empty());
}

class GrowOnEnableTest : public ::testing::Test {
 protected:
  GrowOnEnableTest() {
    engine::RectNode& node = engine::testing::MakeNode(*ui.canvasObject, "Panel");
    // Inactive until the scale and timer are set, because the growth reads both from the moment of
    // enabling. The uneven scale (2, 2, 1) lets the tests see each axis grow in proportion.
    node.GetObject().SetActive(false);
    node.GetObject().GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    grow = &node.GetObject().Add<GrowOnEnable>();
    grow->m_RectTransform = node;
    grow->m_Timer = 1.0f;
    transform = &node.GetObject().GetTransform();
    ui.h.SetFrameTime(0.25f);
    node.GetObject().SetActive(true);
  }
  engine::testing::UiFixture ui;
  GrowOnEnable* grow = nullptr;
  engine::Transform* transform = nullptr;
};

// Activation alone already writes the zero scale, before a frame has passed. Two frames of 0.25 s
// reach half of the 1 s timer, so (2, 2, 1) stands at (1, 1, 0.5); three more go past the end.
TEST_F(GrowOnEnableTest, GrowsFromNothingToItsScale) {
  EXPECT_EQ(transform->LocalScale(), Vec3::Zero()) << "the first frame shows nothing";
  ui.h.Step(2);
  EXPECT_FLOAT_EQ(transform->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(transform->LocalScale().z, 0.5f);
  ui.h.Step(3);
  EXPECT_EQ(transform->LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
}

// At the disabling the node stands at half size. If that were left in place, the second growth
// would take (1, 1, 0.5) as its target and end too small.
TEST_F(GrowOnEnableTest, DisabledHalfWayRestoresTheFullScaleAndGrowsAgain) {
  ui.h.Step(2);
  grow->SetEnabled(false);
  EXPECT_EQ(transform->LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
  grow->SetEnabled(true);
  EXPECT_EQ(transform->LocalScale(), Vec3::Zero());
  ui.h.Step(5);
  EXPECT_EQ(transform->LocalScale(), (Vec3{2.0f, 2.0f, 1.0f}));
}

// Covers each kind against both layouts; `NONE` never hides. A new engine per case keeps the
// orientation slot and the object's start from carrying over.
TEST(HideDependingOnPlatformTest, HidesOnlyOnTheNamedLayout) {
  struct Case {
    PlatformKind hide;
    bool mobile;
    bool shown;
  };
  const Case cases[] = {{PlatformKind::NONE, true, true},    {PlatformKind::NONE, false, true},
                        {PlatformKind::MOBILE, true, false}, {PlatformKind::MOBILE, false, true},
                        {PlatformKind::DESKTOP, true, true}, {PlatformKind::DESKTOP, false, false}};
  for (const Case& c : cases) {
    engine::Harness h;
    core_testing::RecordingOrientation orientation;
    orientation.mobile = c.mobile;
    SlotsOf(h.GetEngine()).orientation.Fill(orientation);
    engine::Object& o = h->CreateObject("Hint");
    o.Add<HideDependingOnPlatform>().m_PlatformToHide = c.hide;
    // The decision falls in the component's start, which needs a frame to run.
    h.Step();
    EXPECT_EQ(o.ActiveSelf(), c.shown) << static_cast<int>(c.hide) << " mobile " << c.mobile;
  }
}

class HideDependingOnSettingTest : public ::testing::Test {
 protected:
  HideDependingOnSettingTest() { SlotsOf(h.GetEngine()).settings.Fill(settings); }
  // Members are destroyed after this body, the settings before the engine. Emptying the slot first
  // means that components destroyed with the engine find no manager, rather than one that is
  // already gone.
  ~HideDependingOnSettingTest() override { SlotsOf(h.GetEngine()).settings.Clear(); }

  // Steps one frame so that the component starts and reads the setting; a test must therefore
  // store its value before calling this.
  engine::Object& Make() {
    engine::Object& o = h->CreateObject("Predictions");
    o.Add<HideDependingOnSetting>().m_RequiredSetting = SettingId::SHOW_PREDICTION;
    h.Step();
    return o;
  }

  engine::Harness h;
  core_testing::RecordingSettings settings;
};

// The object is already inactive when the changes arrive, so this also shows that the subscription
// works on a hidden object.
TEST_F(HideDependingOnSettingTest, HiddenAtStartReappearsWhenSwitchedOn) {
  settings.values[SettingId::SHOW_PREDICTION] = false;
  engine::Object& o = Make();
  EXPECT_FALSE(o.ActiveSelf());
  settings.SetSettings(SettingId::EMOTES, true, nullptr, false);
  EXPECT_FALSE(o.ActiveSelf()) << "other settings are ignored";
  settings.SetSettings(SettingId::SHOW_PREDICTION, true, nullptr, false);
  EXPECT_TRUE(o.ActiveSelf());
  settings.SetSettings(SettingId::SHOW_PREDICTION, false, nullptr, false);
  EXPECT_FALSE(o.ActiveSelf());
}

// The settings slot is left empty. The lookup happens once at start, so three frames still give a
// single "core" entry, and no value means no hiding.
TEST(HideDependingOnSettingWithoutManagerTest, WarnsOnceAndStaysShown) {
  engine::Harness h;
  engine::Object& o = h->CreateObject("Predictions");
  o.Add<HideDependingOnSetting>().m_RequiredSetting = SettingId::SHOW_PREDICTION;
  h.Step(3);
  EXPECT_TRUE(o.ActiveSelf());
  EXPECT_EQ(h.GetJournal().Count("core"), 1u);
}

// The system runs once for 0.5 s: at about 0.4 s it is still going, at about 0.7 s it has stopped,
// and the event has come exactly once.
TEST(ParticleSystemStoppedNotifierTest, RaisesItsEventWhenTheSystemStops) {
  engine::Harness h;
  engine::Object& burst = h->CreateObject("Burst");
  auto& particles = burst.Add<engine::ParticleSystem>();
  particles.loop = false;
  particles.duration = 0.5f;
  int raised = 0;
  burst.Add<ParticleSystemStoppedNotifier>().m_Callback.AddListener([&] { ++raised; });
  h.StepFor(0.4f);
  EXPECT_EQ(raised, 0);
  h.StepFor(0.3f);
  EXPECT_EQ(raised, 1);
}

// The corner (1, 1) maps to (10 + 2 x 1, 20 + 3 x 1) = (12, 23), and the size (4, 2) scales to (8,
// 6). The way back must return the local rectangle, within rounding.
TEST(TransformRectUtilsTest, CarriesTheCornersBetweenSpaces) {
  engine::Harness h;
  engine::Transform& t = h->CreateObject("Node").GetTransform();
  t.SetPosition({10.0f, 20.0f, 5.0f});
  t.SetLocalScale({2.0f, 3.0f, 1.0f});
  const engine::Rect local{1.0f, 1.0f, 4.0f, 2.0f};
  const engine::Rect world = TransformRectUtils::TransformRect(t, local);
  EXPECT_FLOAT_EQ(world.x, 12.0f);
  EXPECT_FLOAT_EQ(world.y, 23.0f);
  EXPECT_FLOAT_EQ(world.width, 8.0f);
  EXPECT_FLOAT_EQ(world.height, 6.0f);
  const engine::Rect back = TransformRectUtils::InverseTransformRect(t, world);
  EXPECT_NEAR(back.x, local.x, 1e-5f);
  EXPECT_NEAR(back.y, local.y, 1e-5f);
  EXPECT_NEAR(back.width, local.width, 1e-5f);
  EXPECT_NEAR(back.height, local.height, 1e-5f);
}

}  // namespace

/*
 * Checks the device-dependent components by giving a test engine a chosen layout and device
 * profile, stepping frames and reading back the images, labels and objects. DeviceFixture supplies
 * the layout and BatteryFixture adds a fully bound gauge on top of it. Cases in a table each get a
 * fixture of their own, so nothing carries over from one to the next. The last test needs no
 * layout and drives an event list by name.
 */
#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/toolkit/animation/animation_events_holder.h"
#include "ui/toolkit/device/battery_visual_handler.h"
#include "ui/toolkit/device/connection_visual_handler.h"
#include "ui/toolkit/device/device_tid_handler.h"

namespace ui {

namespace {

using engine::testing::MakeNode;

// Fills the orientation slot in its constructor, so components that a test adds afterwards find
// the chosen layout when they are first enabled.
struct DeviceFixture : engine::testing::UiFixture {
  explicit DeviceFixture(bool mobile = true) {
    orientation.mobile = mobile;
    SlotsOf(e).orientation.Fill(orientation);
  }
  void SetBattery(float level, engine::BatteryStatus status) {
    // Starts from a new profile on each call, so the fields not set here return to their defaults.
    engine::DeviceProfile device;
    device.batteryLevel = level;
    device.batteryStatus = status;
    h.SetDevice(device);
  }
  core_testing::RecordingOrientation orientation;
};

// Builds the gauge as two siblings: a container with the bar and the charging symbol, and a
// separate owner for the handler. Hiding the container therefore does not disable the handler that
// controls it.
struct BatteryFixture : DeviceFixture {
  explicit BatteryFixture(bool mobile = true) : DeviceFixture(mobile) {
    engine::Object& container = MakeNode(*canvasObject, "Battery").GetObject();
    bar = &MakeNode(container, "Bar").GetObject().Add<engine::Image>();
    bar->SetType(engine::ImageType::Filled);
    // This fill and the colour below match nothing the tests expect the handler to write, so an
    // untouched bar can be told from an updated one.
    bar->SetFillAmount(0.7f);
    bar->SetColor({0.1f, 0.2f, 0.3f, 1.0f});
    charging = &MakeNode(container, "Charging").GetObject();
    charging->SetActive(false);
    engine::Object& owner = MakeNode(*canvasObject, "Gauge").GetObject();
    // Kept inactive until the handles are bound: OnEnabled reads the container, and with an unset
    // handle it would skip hiding it. Activating the owner at the end runs OnEnabled with
    // everything in place.
    owner.SetActive(false);
    handler = &owner.Add<BatteryVisualHandler>();
    handler->m_ProgressBar = bar;
    handler->m_ChargingImage = charging;
    handler->m_ContainerBatteryVisuals = &container;
    owner.SetActive(true);
  }
  engine::Image* bar = nullptr;
  engine::Object* charging = nullptr;
  BatteryVisualHandler* handler = nullptr;
};

// The level serves just to label a failure. Alpha is not compared.
void ExpectColor(const engine::Color& got, const engine::Color& expected, float level) {
  EXPECT_FLOAT_EQ(got.r, expected.r) << level;
  EXPECT_FLOAT_EQ(got.g, expected.g) << level;
  EXPECT_FLOAT_EQ(got.b, expected.b) << level;
}

TEST(BatteryVisualHandler, LevelGivesFillAndColour) {
  struct Case {
    float level;
    float fill;
    engine::Color color;
  };
  const engine::Color untouched{0.1f, 0.2f, 0.3f, 1.0f};
  const Case cases[] = {
      {1.0f, 1.0f, BatteryVisualHandler::kGreen},  {0.51f, 0.51f, BatteryVisualHandler::kGreen},
      {0.5f, 0.5f, BatteryVisualHandler::kYellow}, {0.25f, 0.25f, BatteryVisualHandler::kRed},
      {0.0f, 0.0f, BatteryVisualHandler::kRed},    {-1.0f, 0.7f, untouched},
  };
  for (const Case& c : cases) {
    BatteryFixture f;
    f.SetBattery(c.level, engine::BatteryStatus::Unknown);
    f.h.Step();
    EXPECT_FLOAT_EQ(f.bar->FillAmount(), c.fill) << c.level;
    ExpectColor(f.bar->GetColor(), c.color, c.level);
  }
  // Ties the decimal constant to its 8-bit value: 235 / 255 = 0.92156863.
  EXPECT_FLOAT_EQ(BatteryVisualHandler::kYellow.g, 235.0f / 255.0f);
}

// The three steps share one fixture, because the last checks that a return to Unknown leaves the
// symbol as the second step set it.
TEST(BatteryVisualHandler, ChargingSymbolIsShownAndStaysShown) {
  BatteryFixture f;
  f.SetBattery(0.5f, engine::BatteryStatus::Unknown);
  f.h.Step();
  EXPECT_FALSE(f.charging->ActiveSelf());
  f.SetBattery(0.5f, engine::BatteryStatus::Discharging);
  f.h.Step();
  EXPECT_TRUE(f.charging->ActiveSelf());
  f.SetBattery(0.5f, engine::BatteryStatus::Unknown);
  f.h.Step();
  EXPECT_TRUE(f.charging->ActiveSelf());
}

TEST(DeviceStatus, DesktopHidesTheGaugeAndTheConnectionIcon) {
  BatteryFixture f(false);
  // A level of 0.1 would set the fill to 0.1 and a known status would show the symbol, so the
  // unchanged 0.7 and the hidden symbol below prove that the update returned early.
  f.SetBattery(0.1f, engine::BatteryStatus::Charging);
  engine::Object& icon = MakeNode(*f.canvasObject, "Connection").GetObject();
  icon.Add<ConnectionVisualHandler>();
  f.h.Step();
  // The bar is hidden through its parent container, hence the check on the whole tree and not on
  // its own flag.
  EXPECT_FALSE(f.bar->GetObject().ActiveInTree());
  EXPECT_FALSE(icon.ActiveSelf());
  EXPECT_FLOAT_EQ(f.bar->FillAmount(), 0.7f);
  EXPECT_FALSE(f.charging->ActiveSelf());
}

TEST(ConnectionVisualHandler, ShowsReachability) {
  struct Case {
    engine::Reachability reachability;
    const char* sprite;
  };
  const Case cases[] = {{engine::Reachability::NotReachable, "none"},
                        {engine::Reachability::ViaCarrier, "strong"},
                        {engine::Reachability::ViaLocalArea, "strong"}};
  for (const Case& c : cases) {
    DeviceFixture f;
    engine::DeviceProfile device;
    device.reachability = c.reachability;
    f.h.SetDevice(device);
    engine::Object& o = MakeNode(*f.canvasObject, "Connection").GetObject();
    engine::Image& icon = o.Add<engine::Image>();
    // Can be added to an active object before its handles are set, since OnEnabled touches none of
    // them; they are first read in the update during the step below.
    ConnectionVisualHandler& handler = o.Add<ConnectionVisualHandler>();
    handler.m_ConnectionIndicator = &icon;
    handler.m_ConnectionStrong = engine::Sprite::Make("strong", 10, 10);
    handler.m_ConnectionWeak = engine::Sprite::Make("weak", 10, 10);
    handler.m_NoConnection = engine::Sprite::Make("none", 10, 10);
    f.h.Step();
    // Stops the test before the next line would dereference a null sprite.
    ASSERT_NE(icon.GetSprite(), nullptr);
    EXPECT_EQ(icon.GetSprite()->name, c.sprite);
  }
}

// Enables the hint twice before checking the scale: a factor of 3 applied on both occasions would
// give 9, while the expected value is 3. The desktop case keeps scale 1 although enlarging is
// switched on.
TEST(DeviceTidHandler, TranslatesPerLayoutAndEnlargesOnce) {
  struct Case {
    bool mobile;
    const char* text;
    float scale;
  };
  const Case cases[] = {{true, "Tap", 3.0f}, {false, "Click", 1.0f}};
  for (const Case& c : cases) {
    DeviceFixture f(c.mobile);
    ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
        R"({"languages": [{"name": "English", "code": "en"}],
            "terms": {"HINT/TID_TAP": {"en": "Tap"}, "HINT/TID_CLICK": {"en": "Click"}}})",
        "test table"));
    engine::Object& o = MakeNode(*f.canvasObject, "Hint").GetObject();
    // Inactive while the ids are filled in, so that the first OnEnabled already sees them. The
    // target label is left unset, which exercises the lookup on the own object.
    o.SetActive(false);
    engine::Label& label = o.Add<engine::Label>();
    DeviceTidHandler& handler = o.Add<DeviceTidHandler>();
    handler.m_MobileTid = "HINT/TID_TAP";
    handler.m_DesktopTid = "HINT/TID_CLICK";
    handler.m_IncreaseMobileSize = true;
    handler.m_MobileSizeMultiplier = 3.0f;
    o.SetActive(true);
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(label.Text(), c.text);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, c.scale);
    EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().z, c.scale);

    // An id that is not in the table must clear the label, not leave the earlier text standing.
    handler.m_MobileTid = "HINT/TID_MISSING";
    handler.m_DesktopTid = "HINT/TID_MISSING";
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(label.Text(), "");
  }
}

TEST(AnimationEventsHolder, TriggersOnlyIndicesInTheList) {
  engine::Harness h;
  engine::Object& o = h.GetEngine().CreateObject("Chest");
  AnimationEventsHolder& holder = o.Add<AnimationEventsHolder>();
  int fired[2] = {0, 0};
  holder.m_Events.resize(2);
  holder.m_Events[0].AddListener([&] { ++fired[0]; });
  holder.m_Events[1].AddListener([&] { ++fired[1]; });
  // With two events in the list, -1 and 2 fall just outside on either side and 1 is the last valid
  // index. The named call still reports true for the outside ones.
  const float indices[] = {-1.0f, 2.0f, 1.0f};
  for (float index : indices) EXPECT_TRUE(holder.CallByName("TriggerEvent", index));
  EXPECT_EQ(fired[0], 0);
  EXPECT_EQ(fired[1], 1);
}

}  // namespace

}  // namespace ui

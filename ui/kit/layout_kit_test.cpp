/*
 * Builds the kit's controls on an engine harness and checks what reaches the handler, the journal
 * and the object tree. The fixture loads a small two-language text table, and the tests build
 * under one `Screen` root that also carries the handler. Clicks and value changes are raised by
 * invoking the widgets' events directly, so binding and dispatch are checked without simulated
 * input. Misspelt call names such as `Pikc` are deliberate: they take the path where the handler
 * lacks the call.
 */
#include "ui/kit/layout_kit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/shipped_files.h"
#include "core/text/text_table.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "ui/kit/controls.h"

namespace ui {

namespace kit {
namespace {

using engine::testing::The;

// Records what the bound calls deliver. The calls are registered in the constructor, so they can
// be looked up by name as soon as `Add<Handler>()` returns.
class Handler : public engine::Component {
 public:
  Handler() {
    RegisterCall("Open", &Handler::Open);
    RegisterCall("Pick", &Handler::Pick);
  }
  void Open() { ++opened; }
  // Appending keeps the order of the calls as well as their values, which the row test relies on.
  void Pick(float slot) { picked.push_back(slot); }
  int opened = 0;
  std::vector<float> picked;
};

class LayoutKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest constructs the fixture's members before `SetUp` runs, so the harness already exists
    // here. A table that fails to load ends the test before its body.
    ASSERT_TRUE(core::CurrentTextTable()->Table().LoadJson(
        R"({"languages": [{"name": "English", "code": "en"}, {"name": "Spanish", "code": "es"}],
            "terms": {"TEST/TID_OPEN": {"en": "Open", "es": "Abrir"},
                      "TEST/TID_NAME": {"en": "Your name", "es": "Tu nombre"}}})",
        "test table"));
  }

  // The order of these three matters: members are initialised as declared, and each one is made
  // from the one above it.
  engine::Harness harness_{core_testing::WithShippedFiles()};
  engine::Object& root_ = harness_.GetEngine().CreateObject("Screen");
  Handler& handler_ = root_.Add<Handler>();
};

TEST_F(LayoutKitTest, AButtonCallsItsHandlersRegisteredCall) {
  engine::Button& button = Button(root_, "OpenButton", "TEST/TID_OPEN", {0.0f, 0.0f});
  EXPECT_TRUE(OnClick(button, handler_, "Open"));
  button.OnClick().Invoke();
  EXPECT_EQ(handler_.opened, 1);
  EXPECT_EQ(harness_.GetJournal().CountAtLeast(engine::Level::Warning), 0u);
}

TEST_F(LayoutKitTest, EachButtonOfARowPassesItsOwnArgument) {
  engine::Button& first = Button(root_, "First", "", {0.0f, 0.0f});
  engine::Button& second = Button(root_, "Second", "", {0.0f, 100.0f});
  EXPECT_TRUE(OnClick(first, handler_, "Pick", 0.0f));
  EXPECT_TRUE(OnClick(second, handler_, "Pick", 1.0f));
  // The refused binding must leave the button's earlier one alone: `second` still delivers a
  // single 1.0 below.
  EXPECT_FALSE(OnClick(second, handler_, "Pikc", 1.0f));
  // Invoked in reverse order of creation, so {1, 0} shows that each value came from its own button
  // and not from the build order.
  second.OnClick().Invoke();
  first.OnClick().Invoke();
  EXPECT_EQ(handler_.picked, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(LayoutKitTest, ACallTheHandlerLacksIsAnErrorLineWhenTheLayoutIsBuilt) {
  engine::Button& button = Button(root_, "OpenButton", "TEST/TID_OPEN", {0.0f, 0.0f});
  EXPECT_FALSE(OnClick(button, handler_, "Opne"));
  const auto errors = harness_.GetJournal().AtLeast(engine::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].channel, "ui.kit");
  // The handler sits on the root, so its path is just `Screen`, while the button's path includes
  // its parent.
  EXPECT_EQ(errors[0].text, "Screen/OpenButton calls 'Opne', which Screen lacks");
  EXPECT_EQ(button.OnClick().CallCount(), 0u);
}

// A widget's value change is checked as a click is: the value reaches a
// registered call, and a call the handler lacks is the same error line
// with nothing bound.
TEST_F(LayoutKitTest, AValueChangeCallsTheHandlerOnlyThroughACallItHas) {
  engine::Slider& volume = Slider(root_, "Volume", {0.0f, 0.0f});
  engine::Slider& music = Slider(root_, "Music", {0.0f, 100.0f});
  EXPECT_TRUE(OnValueChanged(volume, handler_, "Pick"));
  EXPECT_FALSE(OnValueChanged(music, handler_, "Pikc"));
  // The value goes straight into the event, so 0.25 must arrive at `Pick` unchanged; the slider
  // itself is not moved.
  volume.OnValueChanged().Invoke(0.25f);
  EXPECT_EQ(handler_.picked, (std::vector<float>{0.25f}));
  const auto errors = harness_.GetJournal().AtLeast(engine::Level::Error);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].channel, "ui.kit");
  EXPECT_EQ(errors[0].text, "Screen/Music calls 'Pikc', which Screen lacks");
  EXPECT_EQ(music.OnValueChanged().CallCount(), 0u);
}

TEST_F(LayoutKitTest, CaptionsShowTheirTextIdsTranslationAndKeepATextCodeWrote) {
  engine::Button& open = Button(root_, "OpenButton", "TEST/TID_OPEN", {0.0f, 0.0f});
  engine::Button& other = Button(root_, "OtherButton", "TEST/TID_OPEN", {0.0f, 0.0f});
  engine::TextInput& field = Field(root_, "Name", "TEST/TID_NAME", {0.0f, 0.0f});
  harness_.Step();
  EXPECT_EQ(LabelOf(open), "Open");
  const engine::Object& placeholder = engine::testing::The(field.GetObject().FindChild("Placeholder"));
  EXPECT_EQ(engine::testing::The(placeholder.Get<engine::Label>()).Text(), "Your name");

  // This text differs from the translation the caption last wrote, which is how `Translate` knows
  // to leave it alone.
  SetLabel(other, "Busy");
  ASSERT_TRUE(core::CurrentTextTable()->Table().SetCurrentLanguage("Spanish"));
  // Switching the root off and on enables the labels under it again, and that is when captions
  // translate: `open` goes from "Open" to "Abrir", while `other` keeps "Busy".
  root_.SetActive(false);
  root_.SetActive(true);
  EXPECT_EQ(LabelOf(open), "Abrir");
  EXPECT_EQ(LabelOf(other), "Busy");
}

TEST_F(LayoutKitTest, ControlWritesSkipAMissingOrDestroyedControl) {
  engine::Label& label = Label(root_, "Alert", "", {0.0f, 0.0f});
  // The handle is taken while the label is alive. After `DestroyNow` the plain reference `label`
  // must not be used, but the handle can still be passed on.
  const engine::Ref<engine::Label> ref(label);
  harness_.GetEngine().DestroyNow(label.GetObject());
  SetText(ref, "gone");
  SetShown(ref, false);
  // These handles never pointed at a control, the other case the writes must skip. The four writes
  // have no expectation of their own: getting past them is the check.
  SetLabel(engine::Ref<engine::Button>(), "none");
  SetInteractable(engine::Ref<engine::Button>(), false);
  EXPECT_EQ(LabelOf(engine::Ref<engine::Button>()), "");
}

// A screen places a widget from its template: the copy is the screen's
// own child, named as the screen names it, where the screen puts it; a
// scene object keeps its template's pose.
TEST_F(LayoutKitTest, APlacedCopyIsNamedAndPositionedAsTheScreenAsks) {
  engine::Templates& templates = harness_.GetEngine().GetTemplates();
  templates.Register("Widgets/Badge", [](engine::Object& root) {
    // Gives this template's root a rectangle, so its copies take the anchored position; the marker
    // below gets none.
    SizeNode(root, {40.0f, 30.0f});
    root.Add<Handler>();
  });
  templates.Register("Widgets/Marker", [](engine::Object& root) {
    root.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
  });

  Handler* shown = Place<Handler>(root_, "Widgets/Badge", "Badge", {120.0f, -40.0f});
  const engine::Object& badge = The(shown).GetObject();
  EXPECT_EQ(badge.Parent(), &root_);
  EXPECT_EQ(badge.Name(), "Badge");
  EXPECT_TRUE(badge.ActiveSelf());
  const engine::RectNode& node = The(badge.Get<engine::RectNode>());
  EXPECT_EQ(node.AnchoredPosition(), (engine::Vec2{120.0f, -40.0f}));
  EXPECT_EQ(node.SizeDelta(), (engine::Vec2{40.0f, 30.0f}));
  // Both pointers are to a `Handler` from the same template, so only their addresses tell the copy
  // from the original.
  EXPECT_NE(shown, templates.Get("Widgets/Badge")->Get<Handler>()) << "a copy, not the template";

  const engine::Object& hidden = The(Place(root_, "Widgets/Badge", "Spare", {0.0f, 0.0f}, false));
  EXPECT_FALSE(hidden.ActiveSelf());
  // Without a rectangle there is nothing for {5, 5} to apply to; the scale of 2 shows that the
  // template's pose came through.
  const engine::Object& marker = The(Place(root_, "Widgets/Marker", "Marker", {5.0f, 5.0f}));
  EXPECT_EQ(marker.Get<engine::RectNode>(), nullptr) << "no rectangle added to a scene object";
  EXPECT_EQ(marker.GetTransform().LocalScale(), (engine::Vec3{2.0f, 2.0f, 2.0f}));

  // Counted first so that the later check measures this one `Place` call: exactly one new line.
  const std::size_t before = harness_.GetJournal().Count("engine", "Widgets/Missing");
  EXPECT_EQ(Place<Handler>(root_, "Widgets/Missing", "Missing", {0.0f, 0.0f}), nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("engine", "Widgets/Missing"), before + 1) << "the missing template is said";
  // A failed placement must not leave an empty child behind under the requested name.
  EXPECT_EQ(root_.FindChild("Missing"), nullptr);
}

}  // namespace
}  // namespace kit

}  // namespace ui

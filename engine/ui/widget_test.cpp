/*
 * Drives buttons, toggles, sliders and dropdowns with taps and keys, and checks their values,
 * their events and what they draw. Make puts a widget and an image on a new node of the canvas; a
 * test then acts through h, steps frames and reads the result. Events are gathered in counters or
 * vectors, which shows both that a change was reported and that nothing extra was. The last test
 * runs tweens and a sequencer side by side and follows their colours into the draw list.
 */
#include <gtest/gtest.h>

#include "engine/anim/sequencer.h"
#include "engine/anim/tween.h"
#include "engine/input/ui_input.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_group.h"

namespace engine {
namespace {

using testing::MakeNode;

class Widgets : public ::testing::Test, protected testing::UiFixture {
 protected:
  Widgets() { h.Step(); }
  // The image is added before W, so it is already on the object when the widget joins it.
  template <class W>
  W& Make(const std::string& name, Vec2 size = {200, 80}, Vec2 at = {}) {
    RectNode& node = MakeNode(*canvasObject, name, size);
    node.SetAnchoredPosition(at);
    node.GetObject().Add<Image>();
    return node.GetObject().Add<W>();
  }
};

TEST_F(Widgets, ButtonsClickWhenInteractableAndTheirGroupsAllowIt) {
  auto& button = Make<Button>("Play");
  int clicks = 0;
  button.OnClick().AddListener([&] { ++clicks; });
  h.Tap(button.GetObject());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button.IsSelected()) << "a press selects it";

  // Each way of blocking the button is lifted again before the next one, so each is tested alone.
  button.SetInteractable(false);
  h.Tap(button.GetObject());
  EXPECT_EQ(clicks, 1);
  button.SetInteractable(true);
  auto& group = canvasObject->Add<UiGroup>();
  group.SetInteractable(false);
  h.Tap(button.GetObject());
  EXPECT_EQ(clicks, 1) << "a group above turns it off";
  EXPECT_EQ(button.State(), FocusState::Disabled);
  group.SetInteractable(true);

  button.Select();
  h.KeyDown(Key::Enter);
  h.Step();
  h.KeyUp(Key::Enter);
  EXPECT_EQ(clicks, 2) << "submitted while selected";
  button.OnClick().RemoveAllListeners();
  button.Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, TogglesFlipOnClickAndShowTheirCheck) {
  auto& toggle = Make<Toggle>("Sound");
  Image& check = MakeNode(toggle.GetObject(), "Check").GetObject().Add<Image>();
  toggle.SetCheckGraphic(&check);
  std::vector<bool> changes;
  toggle.OnValueChanged().AddListener([&](const bool& on) { changes.push_back(on); });
  EXPECT_EQ(check.RendererColor().a, 0.0f);
  h.Tap(toggle.GetObject());
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_EQ(check.RendererColor().a, 1.0f);
  // The tap left the toggle on. This turns it off silently, and SetIsOn(false) then finds nothing
  // to change, so the list holds only the tap's true.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{true})) << "no event without a change or when asked not to";
}

TEST_F(Widgets, SlidersClampAndRoundWholeNumbersHalfToEven) {
  auto& slider = Make<Slider>("Volume");
  slider.SetMinValue(0.0f);
  slider.SetMaxValue(10.0f);
  slider.SetWholeNumbers(true);
  std::vector<float> changes;
  slider.OnValueChanged().AddListener([&](const float& v) { changes.push_back(v); });
  struct Case {
    float set;
    float expected;
  };
  // 2.5 lies midway and goes to the even 2; 12 and -1 stop at the ends of the range 0 to 10. Each
  // expected value differs from the one before it, so every set raises exactly one event.
  for (const Case c : {Case{3.4f, 3.0f}, Case{3.6f, 4.0f}, Case{2.5f, 2.0f}, Case{12.0f, 10.0f}, Case{-1.0f, 0.0f}}) {
    slider.SetValue(c.set);
    EXPECT_EQ(slider.Value(), c.expected) << c.set;
  }
  EXPECT_EQ(changes, (std::vector<float>{3.0f, 4.0f, 2.0f, 10.0f, 0.0f}));
  slider.SetValueWithoutNotify(5.0f);
  EXPECT_EQ(changes.size(), 5u);
  EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.5f);
}

TEST_F(Widgets, SlidersDriveTheirFillAndFollowThePointer) {
  auto& slider = Make<Slider>("Volume", {200, 20});
  RectNode& fill = MakeNode(slider.GetObject(), "Fill");
  fill.Stretch();
  slider.SetFillRect(&fill);
  slider.SetValue(0.25f);
  // The fill is sized by its anchors: at 0.25 it covers the left quarter of the slider.
  EXPECT_EQ(fill.AnchorMax(), (Vec2{0.25f, 1.0f}));
  // The slider spans x 860..1060: a press at 1010 is three quarters along.
  h.Tap(Vec2{1010.0f, 540.0f});
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  slider.SetDirection(SliderDirection::RightToLeft);
  // The value is still 0.75, but the fill now grows from the right edge, so it starts at 1 - 0.75
  // = 0.25.
  EXPECT_FLOAT_EQ(fill.AnchorMin().x, 0.25f);
  slider.Select();
  h.KeyDown(Key::LeftArrow);
  h.Step();
  h.KeyUp(Key::LeftArrow);
  h.Step();
  EXPECT_FLOAT_EQ(slider.Value(), 0.85f) << "left grows a right-to-left slider by a tenth";
}

TEST_F(Widgets, DropdownsShowAListAndTakeTheTappedOption) {
  auto& dropdown = Make<Dropdown>("Language");
  Label& caption = MakeNode(dropdown.GetObject(), "Caption").GetObject().Add<Label>();
  dropdown.SetCaptionText(&caption);
  dropdown.AddOptions({"English", "Español", "Français"});
  std::vector<int> changes;
  dropdown.OnValueChanged().AddListener([&](const int& v) { changes.push_back(v); });
  EXPECT_EQ(caption.Text(), "English");

  h.Tap(dropdown.GetObject());
  ASSERT_TRUE(dropdown.IsExpanded());
  // The open list has to be drawn in a frame before its items can be found in the draw list.
  h.Step();
  // Items are numbered from 0, so the third option is item 2 and choosing it gives the value 2.
  const DrawItem* item = e.Facility<UiScreen>().LastDrawList().First("Item 2: Français");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->sortingOrder, Dropdown::kListSortingOrder);
  h.Tap(item->screen.Center());
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(caption.Text(), "Français");
  EXPECT_EQ(changes, (std::vector<int>{2}));

  h.Tap(dropdown.GetObject());
  ASSERT_TRUE(dropdown.IsExpanded());
  // The dropdown covers x 860..1060 and y 500..580, so this point is well outside it.
  h.Tap(Vec2{50.0f, 50.0f});
  EXPECT_FALSE(dropdown.IsExpanded()) << "a tap on the blocker closes it";
  EXPECT_EQ(dropdown.Value(), 2);

  dropdown.SetValue(7);
  EXPECT_EQ(dropdown.Value(), 2) << "clamped to the last option";
  dropdown.ClearOptions();
  EXPECT_EQ(caption.Text(), "");
}

TEST_F(Widgets, AlphaAndColourTweensOnGroupsImagesAndLabelsReachTheDrawList) {
  Object& panel = MakeNode(*canvasObject, "Panel", {400, 400}).GetObject();
  UiGroup& group = panel.Add<UiGroup>();
  Image& icon = MakeNode(panel, "Icon").GetObject().Add<Image>();
  Label& title = MakeNode(panel, "Title", {300, 40}).GetObject().Add<Label>();
  title.SetText("Hello");
  Image& badge = MakeNode(panel, "Badge").GetObject().Add<Image>();
  // The sequencer finds its targets by their kind alone.
  Sequencer& sequencer = panel.Add<Sequencer>();
  // This step fades the badge to 0 over one second, alongside the tweens started below.
  SequencerStep step;
  step.kind = SequencerStep::Kind::Fade;
  step.component = Ref<Component>(badge);
  step.value = 0.0f;
  step.duration = 1.0f;
  step.ease = Ease::Linear;
  sequencer.steps.push_back(step);

  // Five frames of 0.1 s make one stage of half a second; the second stage goes on from the first
  // and ends at 1 s.
  h.SetFrameTime(0.1f);
  // Halfway, the group is at 0.75. Title and badge have then faded to 0.5 themselves, so they show
  // 0.5 x 0.75 = 0.375, while the icon keeps its own alpha of 1 and shows 0.75.
  Fade(group, 0.5f, 1.0f).SetEase(Ease::Linear);
  ColorTo(icon, Color{1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
  Fade(title, 0.0f, 1.0f).SetEase(Ease::Linear);
  sequencer.Play();

  struct Case {
    const char* path;
    Color half;  // after 0.5 s: group alpha 0.75 multiplied in
    Color done;  // after 1 s: group alpha 0.5
  };
  const Case cases[] = {
      {"Icon", {1.0f, 0.5f, 0.5f, 0.75f}, {1.0f, 0.0f, 0.0f, 0.5f}},
      {"Title", {1.0f, 1.0f, 1.0f, 0.375f}, {1.0f, 1.0f, 1.0f, 0.0f}},
      {"Badge", {1.0f, 1.0f, 1.0f, 0.375f}, {1.0f, 1.0f, 1.0f, 0.0f}},
  };
  for (int stage = 0; stage < 2; ++stage) {
    h.Step(5);
    for (const Case& c : cases) {
      const DrawItem* item = Draw().First(c.path);
      ASSERT_NE(item, nullptr) << c.path;
      const Color expected = stage == 0 ? c.half : c.done;
      // Near and not equal: 0.1 has no exact float, so summed frame times can be slightly off.
      EXPECT_NEAR(item->color.r, expected.r, 1e-4f) << c.path << " stage " << stage;
      EXPECT_NEAR(item->color.g, expected.g, 1e-4f) << c.path << " stage " << stage;
      EXPECT_NEAR(item->color.b, expected.b, 1e-4f) << c.path << " stage " << stage;
      EXPECT_NEAR(item->color.a, expected.a, 1e-4f) << c.path << " stage " << stage;
    }
  }
  EXPECT_FLOAT_EQ(group.GetAlpha(), 0.5f);
}

}  // namespace
}  // namespace engine

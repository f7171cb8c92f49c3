// The credits' scroll bar on a bare canvas: no menus, only the widgets.
#include "menus/credits/credits_scrollbar.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/harness.h"
#include "engine/ui/rect_node.h"

namespace menus {
namespace {

// Gives each test one canvas; `Make` hangs an object with a `RectNode` under it, or under the
// given parent.
class CreditsScrollbarTest : public ::testing::Test {
 protected:
  engine::Object& Make(const std::string& name, engine::Object* parent = nullptr) {
    engine::Object& object = harness_->CreateObject(name, parent != nullptr ? parent : canvas_);
    object.Add<engine::RectNode>();
    return object;
  }

  // Must stay declared before `canvas_`, whose initialiser uses it: members are initialised in the
  // order of declaration.
  engine::Harness harness_;
  engine::Object* canvas_ = &harness_->CreateObject("Canvas");
};

TEST_F(CreditsScrollbarTest, TheScrollBarShowsOnlyForOverflowingContentAndNeverEchoes) {
  engine::Object& viewObject = Make("View");
  engine::ScrollView& view = viewObject.Add<engine::ScrollView>();
  engine::RectNode::Of(viewObject).SetSizeDelta({300.0f, 400.0f});
  engine::Object& content = Make("Content", &viewObject);
  view.SetContent(&engine::RectNode::Of(content));
  view.SetVertical(true);
  engine::Object& barObject = Make("Bar");
  engine::Slider& slider = barObject.Add<engine::Slider>();
  engine::Image& handle = Make("Handle", &barObject).Add<engine::Image>();
  engine::Object& background = Make("Background", &barObject);
  auto& bar = barObject.Add<SliderScrollbar>();
  bar.m_ScrollRect = view;
  bar.m_Handle = handle;
  bar.m_ContainerBackground = background;
  // Counts the slider's own events; it has to stay 0 while the bar mirrors the view.
  int sliderEvents = 0;
  slider.OnValueChanged().AddListener([&](float) { ++sliderEvents; });

  // The view is 400 high, so 400 is the last height that fits and 401 the first that overflows.
  // The second round leaves the content at 401, which gives the view something to scroll below.
  for (const auto& [height, shown] : {std::pair{400.0f, false}, {401.0f, true}}) {
    engine::RectNode::Of(content).SetSizeDelta({300.0f, height});
    bar.UpdateVisibility();
    EXPECT_EQ(handle.Enabled(), shown) << height;
    EXPECT_EQ(background.ActiveSelf(), shown) << height;
  }
  // Lets the bar's delayed jump to the top pass first; coming later, it would overwrite the 0.5
  // set next.
  harness_.Step(2);
  view.SetVerticalNormalizedPosition(0.5f);
  // Nothing binds the view to the bar in this test, so the handler is called by hand.
  bar.OnScrollRectValueChanged();
  EXPECT_FLOAT_EQ(slider.Value(), view.VerticalNormalizedPosition());
  EXPECT_EQ(sliderEvents, 0);
  // Shown again: back at the top.
  barObject.SetActive(false);
  barObject.SetActive(true);
  // Two steps cover the frame `RefreshAfterFrame` waits for.
  harness_.Step(2);
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1.0f);
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
}

TEST_F(CreditsScrollbarTest, ABarShowsItsValueAsAWholePercentage) {
  engine::Object& object = Make("Bar");
  engine::Slider& slider = object.Add<engine::Slider>();
  auto& number = object.Add<EditableBarNumberValue>();
  engine::Label& label = Make("Label").Add<engine::Label>();
  number.m_Text = label;
  for (const auto& [value, text] : {std::pair{0.456f, "45%"}, {1.0f, "100%"}, {0.0f, "0%"}}) {
    // Nothing listens to the slider here, so the text changes only through the direct call below.
    // 0.456 tells rounding down from rounding to the nearest, which would give 46%.
    slider.SetValueWithoutNotify(value);
    number.UpdateTextNumber();
    EXPECT_EQ(label.Text(), text) << value;
  }
}

}  // namespace
}  // namespace menus

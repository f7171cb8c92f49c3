/*
 * Drives keyboard and gamepad navigation over a grid of real buttons and checks which object ends
 * up selected. Simulated keys take effect only when the harness steps a frame, so each key test
 * steps before it reads the selection. Direct calls such as Select and FindOnRight are checked
 * without a step.
 */
#include <gtest/gtest.h>

#include "engine/input/ui_input.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

using testing::MakeNode;
using Log = std::vector<std::string>;

// Sits beside a Button on the same object. Probes share one log, so it shows the order of hooks
// across objects.
class SelectProbe : public Component {
 public:
  explicit SelectProbe(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  void OnSelected() override { log_->push_back("select " + GetObject().Name()); }
  void OnDeselected() override { log_->push_back("deselect " + GetObject().Name()); }

 private:
  std::shared_ptr<Log> log_;
};

// A 3 x 3 grid of buttons 200 apart, named by row and column ("B11" is the
// centre).
class SelectionNavigation : public ::testing::Test, protected testing::UiFixture {
 protected:
  SelectionNavigation() {
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const char name[] = {'B', static_cast<char>('0' + row), static_cast<char>('0' + col), '\0'};
        RectNode& node = MakeNode(*canvasObject, name, {100, 100});
        // Row 0 is the top row: B00 lies at (-200, 200) and B12 at (200, 0).
        node.SetAnchoredPosition({200.0f * static_cast<float>(col - 1), -200.0f * static_cast<float>(row - 1)});
        node.GetObject().Add<Image>();
        buttons[row][col] = &node.GetObject().Add<Button>();
      }
    }
    // At 0.05 s a frame, the 0.5 s repeat delay takes ten frames.
    h.SetFrameTime(0.05f);
    h.Step();
  }
  std::string Selected() {
    Object* o = e.Facility<UiInput>().GetSelection().Current();
    return o != nullptr ? o->Name() : "none";
  }
  // The release gets its own frame. Without it, DownArrow followed by S would look like one
  // direction still held, and S would not move.
  void Press(Key key) {
    h.KeyDown(key);
    h.Step();
    h.KeyUp(key);
    h.Step();
  }
  Button* buttons[3][3] = {};
};

TEST_F(SelectionNavigation, DirectionalSearchPicksTheBestScoredNeighbour) {
  buttons[1][1]->Select();
  struct Case {
    Key key;
    const char* expected;
  };
  for (const Case c : {Case{Key::RightArrow, "B12"}, Case{Key::UpArrow, "B02"}, Case{Key::LeftArrow, "B01"},
                       Case{Key::DownArrow, "B11"}, Case{Key::S, "B21"}}) {
    Press(c.key);
    EXPECT_EQ(Selected(), c.expected);
  }
  buttons[2][0]->SetInteractable(false);
  // From B21's left edge at (-50, -200), B10 scores 150 / (150² + 200²) = 0.0024 and B00 only 150
  // / (150² + 400²), about 0.0008.
  Press(Key::LeftArrow);
  EXPECT_EQ(Selected(), "B10") << "the disabled one is skipped for the best one left, up the diagonal";
}

TEST_F(SelectionNavigation, ExplicitNeighboursAndModesLimitTheSearch) {
  Navigation explicitNav;
  explicitNav.mode = NavigationMode::Explicit;
  explicitNav.right = Ref<Focusable>(buttons[2][2]);
  buttons[0][0]->SetNavigation(explicitNav);
  EXPECT_EQ(buttons[0][0]->FindOnRight(), buttons[2][2]);
  // Explicit mode does not fall back to the search when a neighbour is unset.
  EXPECT_EQ(buttons[0][0]->FindOnDown(), nullptr);

  Navigation horizontal;
  horizontal.mode = NavigationMode::Horizontal;
  buttons[1][1]->SetNavigation(horizontal);
  EXPECT_EQ(buttons[1][1]->FindOnUp(), nullptr);
  EXPECT_EQ(buttons[1][1]->FindOnLeft(), buttons[1][0]);

  Navigation none;
  none.mode = NavigationMode::None;
  buttons[1][2]->SetNavigation(none);
  // B02 and B22 mirror each other about the middle row and score alike; the expected one is the
  // one created first.
  EXPECT_EQ(buttons[1][1]->FindOnRight(), buttons[0][2]) << "a focusable without navigation is never picked";
}

TEST_F(SelectionNavigation, SelectingCallsTheHooksAndAHeldKeyRepeatsAfterADelay) {
  auto log = std::make_shared<Log>();
  buttons[1][0]->GetObject().Add<SelectProbe>(log);
  buttons[1][1]->GetObject().Add<SelectProbe>(log);
  buttons[1][0]->Select();
  buttons[1][1]->Select();
  EXPECT_EQ(*log, (Log{"select B10", "deselect B10", "select B11"}));

  buttons[1][0]->Select();
  h.KeyDown(Key::RightArrow);
  h.Step();
  EXPECT_EQ(Selected(), "B11") << "at once";
  h.Step(9);
  EXPECT_EQ(Selected(), "B11") << "held, still within the 0.5 s delay";
  h.Step();
  EXPECT_EQ(Selected(), "B12") << "repeated after the delay";
  // Were the arrow still held, its +1 would work against the d-pad's left below.
  h.KeyUp(Key::RightArrow);
  h.Step();

  int clicks = 0;
  buttons[1][2]->OnClick().AddListener([&] { ++clicks; });
  h.GamepadDown(GamepadButton::South);
  h.Step();
  EXPECT_EQ(clicks, 1) << "the gamepad's south button submits";
  h.GamepadUp(GamepadButton::South);
  h.GamepadDown(GamepadButton::DpadLeft);
  h.Step();
  EXPECT_EQ(Selected(), "B11");
}

}  // namespace
}  // namespace engine

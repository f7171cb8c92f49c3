/*
 * Checks two parts of the menu's navigation: MenuHeaderButtonHandler, which passes selection,
 * greying and clickability on to the parts of a header button, and TabNavigation, which moves the
 * selection between buttons with the Tab key. HeaderButton builds one fully bound header button
 * for the first group, and Grid lays out four buttons for the second. The header tests mostly
 * check straight after a call, while the Tab tests need a frame for each key change.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/slots/manager_slots.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "engine/render/material.h"
#include "engine/testing/ui_test_support.h"
#include "ui/toolkit/buttons/menu_header_button_handler.h"
#include "ui/toolkit/buttons/tab_navigation.h"

namespace ui {

namespace {

// Hands out one shared material, so a test can compare pointers to tell whether the icon received
// exactly this one.
class GreyUi : public PersistentUi {
 public:
  std::shared_ptr<engine::Material> material = std::make_shared<engine::Material>(nullptr, "Desaturate");
  std::shared_ptr<engine::Material> GetDesaturateMaterial() const override { return material; }
  engine::Vec2 GetResolution() const override { return {1920.0f, 1080.0f}; }
  engine::Event<engine::Vec2>* GetScreenSizeChangeEvent() override { return nullptr; }
};

struct HeaderButton {
  explicit HeaderButton(engine::testing::UiFixture& f) {
    engine::Object& o = engine::testing::MakeNode(*f.canvasObject, "Shop").GetObject();
    button = &o.Add<engine::Button>();
    o.Add<engine::Image>();
    visuals = &o.Add<ButtonVisuals>();
    icon = &f.e.CreateObject("Icon", &o).Add<engine::Image>();
    animatorObject = &f.e.CreateObject("Anim", &o);
    auto controller = std::make_shared<engine::AnimatorController>();
    // The handler reports selection through this integer, so the controller has to declare it for
    // the tests to read it back.
    controller->parameters.push_back({"Clicked", engine::ParameterType::Int});
    animator = &animatorObject->Add<engine::Animator>();
    animator->SetController(controller);
    handler = &o.Add<MenuHeaderButtonHandler>();
    handler->m_Animator = animator;
    handler->m_Button = button;
    handler->m_ButtonVisuals = visuals;
    handler->m_Icon = icon;
  }
  engine::Button* button = nullptr;
  ButtonVisuals* visuals = nullptr;
  engine::Image* icon = nullptr;
  engine::Object* animatorObject = nullptr;
  engine::Animator* animator = nullptr;
  MenuHeaderButtonHandler* handler = nullptr;
};

TEST(MenuHeaderButtonHandler, SelectionOnAnInactiveAnimatorIsDropped) {
  engine::testing::UiFixture f;
  HeaderButton b(f);
  b.animatorObject->SetActive(false);
  b.handler->SetButtonSelected(true);
  // Switching the animator on must not replay the earlier selection: the value stays 0 until
  // SetButtonSelected is called again and sets it to 1.
  b.animatorObject->SetActive(true);
  f.h.Step();
  EXPECT_EQ(b.animator->GetInteger("Clicked"), 0);
  b.handler->SetButtonSelected(true);
  EXPECT_EQ(b.animator->GetInteger("Clicked"), 1);
}

TEST(MenuHeaderButtonHandler, InactiveSectionGreysTheIconAndStaysClickable) {
  for (const bool withMaterial : {true, false}) {
    engine::testing::UiFixture f;
    GreyUi grey;
    // Left empty in the second round, where there is no grey material to fetch and the icon must
    // keep its own.
    if (withMaterial) SlotsOf(f.e).persistentUi.Fill(grey);
    HeaderButton b(f);
    const auto own = std::make_shared<engine::Material>(nullptr, "Own");
    b.icon->SetMaterial(own);
    b.handler->SetActive(false);
    EXPECT_EQ(b.icon->Material(), withMaterial ? grey.material : own);
    // An inactive section only looks grey, and its button still takes clicks.
    EXPECT_TRUE(b.button->Interactable());
    b.handler->SetActive(true);
    // Activating clears the material to null, so the icon's own one does not come back in either
    // round.
    EXPECT_EQ(b.icon->Material(), nullptr);
    // The slot is emptied while grey is still alive, since grey is declared after the fixture and
    // is destroyed before it.
    SlotsOf(f.e).persistentUi.Clear();
  }
}

TEST(MenuHeaderButtonHandler, ForwardsToItsButton) {
  engine::testing::UiFixture f;
  HeaderButton b(f);
  engine::Object& highlight = f.e.CreateObject("Highlight", &b.handler->GetObject());
  highlight.SetActive(false);
  b.visuals->m_TutorialHighlight = &highlight;
  b.handler->SetTutorialHighlightActive(true);
  EXPECT_TRUE(highlight.ActiveSelf());
  b.handler->SetInteractuable(false);
  EXPECT_FALSE(b.button->Interactable());
  b.handler->ChangeSelectedState(ButtonVisualState::CLICKED);
  EXPECT_EQ(b.visuals->m_CurrentState, ButtonVisualState::CLICKED);
  EXPECT_EQ(b.handler->GetRectTransform(), b.handler->GetObject().Get<engine::RectNode>());
}

// A bare object with nothing bound: each call must return normally and leave one journal entry
// naming the field it lacked.
TEST(MenuHeaderButtonHandler, UnsetFieldsAreReportedByName) {
  engine::Harness h;
  auto& handler = h.GetEngine().CreateObject("Home").Add<MenuHeaderButtonHandler>();
  handler.SetActive(true);
  handler.SetInteractuable(true);
  EXPECT_EQ(h.GetJournal().Count("ui", "m_Icon is not set"), 1u);
  EXPECT_EQ(h.GetJournal().Count("ui", "m_Button is not set"), 1u);
}

// A grid of buttons: Top at (0, 200), Left and Right side by side at y 0,
// Below at (0, -200).
struct Grid {
  // TabNavigation sits on the canvas object, the parent of the four buttons, and picks its targets
  // by their positions.
  Grid() {
    f.canvasObject->Add<TabNavigation>();
    top = Make("Top", {0, 200});
    left = Make("Left", {-150, 0});
    right = Make("Right", {150, 0});
    below = Make("Below", {-20, -200});
    f.h.Step();
  }
  engine::Button* Make(const char* name, engine::Vec2 at) {
    engine::RectNode& node = engine::testing::MakeNode(*f.canvasObject, name, {100, 60});
    node.SetAnchoredPosition(at);
    node.GetObject().Add<engine::Image>();
    return &node.GetObject().Add<engine::Button>();
  }
  engine::Selection& Selection() { return f.e.Facility<engine::UiInput>().GetSelection(); }
  // Shift goes down before Tab and comes up after it, so it is held in the frame that sees the
  // press. The last step lets the release register, so a following call counts as a new press.
  void Tab(bool shift) {
    if (shift) f.h.KeyDown(engine::Key::LeftShift);
    f.h.KeyDown(engine::Key::Tab);
    f.h.Step();
    f.h.KeyUp(engine::Key::Tab);
    if (shift) f.h.KeyUp(engine::Key::LeftShift);
    f.h.Step();
  }

  engine::testing::UiFixture f;
  engine::Button* top = nullptr;
  engine::Button* left = nullptr;
  engine::Button* right = nullptr;
  engine::Button* below = nullptr;
};

TEST(TabNavigation, MovesRightThenDownAndBackLeftThenUp) {
  // Member pointers let the table name buttons before a Grid exists. Each case then applies them
  // to its own fresh Grid.
  struct Case {
    const char* name;
    engine::Button* Grid::*from;
    bool shift;
    engine::Button* Grid::*to;
  };
  const Case cases[] = {
      {"tab to the right neighbour", &Grid::left, false, &Grid::right},
      {"tab without a right neighbour goes down", &Grid::right, false, &Grid::below},
      {"shift+tab to the left neighbour", &Grid::right, true, &Grid::left},
      {"shift+tab without a left neighbour goes up", &Grid::left, true, &Grid::top},
  };
  for (const Case& c : cases) {
    Grid g;
    g.Selection().SetSelected(&(g.*c.from)->GetObject());
    g.Tab(c.shift);
    EXPECT_EQ(g.Selection().Current(), &(g.*c.to)->GetObject()) << c.name;
  }
}

TEST(TabNavigation, NothingSelectedTakesTheFirstSelected) {
  Grid g;
  g.Tab(false);
  // With no current and no first selected object, Tab has nothing to choose and the selection
  // stays empty.
  EXPECT_EQ(g.Selection().Current(), nullptr);
  g.Selection().SetFirstSelected(&g.below->GetObject());
  g.Tab(false);
  EXPECT_EQ(g.Selection().Current(), &g.below->GetObject());
}

TEST(TabNavigation, HeldTabOrShiftAloneDoNothing) {
  Grid g;
  g.Selection().SetSelected(&g.left->GetObject());
  g.f.h.KeyDown(engine::Key::Tab);
  g.f.h.Step();
  ASSERT_EQ(g.Selection().Current(), &g.right->GetObject());
  // If a held key repeated, the selection would move on from Right to Below during these frames.
  g.f.h.Step(5);  // still held
  EXPECT_EQ(g.Selection().Current(), &g.right->GetObject());
  g.f.h.KeyUp(engine::Key::Tab);
  g.f.h.KeyDown(engine::Key::LeftShift);
  // Shift only changes the direction of a Tab press, so holding it alone must leave the selection
  // on Right.
  g.f.h.Step(3);
  EXPECT_EQ(g.Selection().Current(), &g.right->GetObject());
}

}  // namespace

}  // namespace ui

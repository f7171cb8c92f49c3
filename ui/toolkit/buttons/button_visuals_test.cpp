/*
 * Drives ButtonVisuals through hover, click, forcing, loading and re-enabling, and reads the
 * result back as a sprite name, a scale or a label colour. The Tabs fixture builds its buttons
 * under an inactive parent, so a test can set fields first and then call Start. Most tests call
 * the pointer handlers directly, and one sends real mouse input through the harness. Steps matter
 * throughout: some effects are checked straight after a call, others only after the next frame.
 * The last test covers HeaderButtonHandler on its own.
 */
#include "ui/toolkit/buttons/button_visuals.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/testing/recording_slots.h"
#include "engine/testing/the.h"
#include "engine/testing/ui_test_support.h"

namespace ui {

namespace {

using engine::testing::The;

using State = ButtonVisualState;

// A row of tab buttons under one parent, each with a background, a label, a
// button control and ButtonVisuals that swap sprites and label colours.
struct Tabs {
  Tabs() {
    // Filled before any button exists, because clicks depend on the input slot: with canProcess
    // false they are ignored.
    slots.FillAll(f.e);
    tabs = &engine::testing::MakeNode(*f.canvasObject, "Tabs", {600, 100}).GetObject();
    // Keeps the buttons from being enabled while they are built, so their sprites, colours and
    // flags are in place when Start activates the row.
    tabs->SetActive(false);
    for (int i = 0; i < 3; ++i) buttons[i] = &MakeButton(*tabs, "Tab" + std::to_string(i));
    // A grandchild group: never reset by a sibling's click.
    engine::Object& nested = engine::testing::MakeNode(*tabs, "Nested").GetObject();
    grandchild = &MakeButton(nested, "Inner");
  }

  // Leaves m_Button unbound. Tests read it after Start and rely on the component having found the
  // Button on its own object by then.
  ButtonVisuals& MakeButton(engine::Object& parent, const std::string& name) {
    engine::Object& o = engine::testing::MakeNode(parent, name).GetObject();
    o.Add<engine::Image>();
    auto& label = f.e.CreateObject("Label", &o).Add<engine::Label>();
    o.Add<engine::Button>();
    auto& v = o.Add<ButtonVisuals>();
    v.m_ButtonBackground = o.Get<engine::Image>();
    v.m_ButtonText = &label;
    v.m_ChangeSprites = true;
    v.m_ChangeTextColor = true;
    v.m_EnableClickedVisuals = true;
    v.m_BaseSprite = base;
    v.m_ClickedSprite = clicked;
    v.m_HoveredSprite = hovered;
    v.m_DisabledSprite = disabled;
    // The colours differ per state so that a single channel can tell them apart: clicked is the
    // only one of the four with blue at 0.
    v.m_BaseColorText = engine::Color{1, 1, 1, 1};
    v.m_ClickedColorText = engine::Color{1, 1, 0, 1};
    v.m_HoveredColorText = engine::Color{0, 1, 1, 1};
    v.m_DisabledColorText = engine::Color{0.5f, 0.5f, 0.5f, 1};
    return v;
  }

  // Activation enables the components, and the step then runs their start code. A test that needs
  // the moment between the two activates the row itself.
  void Start() {
    tabs->SetActive(true);
    f.h.Step();
  }

  // Sprite names stand for looks, so a failed check prints a readable word. A background without a
  // sprite reads as "none".
  static std::string Look(const ButtonVisuals& v) {
    const engine::SpritePtr& sprite = The(v.m_ButtonBackground.Get()).GetSprite();
    return sprite ? sprite->name : "none";
  }
  // Reading x alone is enough, since the base and grown scales are the same on all three axes.
  static float Scale(const ButtonVisuals& v) { return v.GetObject().GetTransform().LocalScale().x; }
  // Calls the handler directly, so no hit testing or button control is involved and only the rules
  // of ButtonVisuals decide the outcome.
  static void Click(ButtonVisuals& v, engine::PointerButton button = engine::PointerButton::Left) {
    engine::PointerEvent event;
    event.button = button;
    v.OnPointerClick(event);
  }
  static void Enter(ButtonVisuals& v) {
    engine::PointerEvent event;
    v.OnPointerEnter(event);
  }
  static void Exit(ButtonVisuals& v) {
    engine::PointerEvent event;
    v.OnPointerExit(event);
  }

  engine::testing::UiFixture f;
  core_testing::RecordingSlots slots;
  // Default member initialisers run before the constructor body, so the sprites exist by the time
  // MakeButton copies them into each button.
  engine::SpritePtr base = engine::Sprite::Make("base", 10, 10);
  engine::SpritePtr clicked = engine::Sprite::Make("clicked", 10, 10);
  engine::SpritePtr hovered = engine::Sprite::Make("hovered", 10, 10);
  engine::SpritePtr disabled = engine::Sprite::Make("disabled", 10, 10);
  engine::Object* tabs = nullptr;
  ButtonVisuals* buttons[3] = {};
  ButtonVisuals* grandchild = nullptr;
};

TEST(ButtonVisuals, LooksFollowTheirTransitions) {
  Tabs t;
  t.Start();
  ButtonVisuals& a = *t.buttons[0];
  ButtonVisuals& b = *t.buttons[1];
  EXPECT_EQ(Tabs::Look(a), "base");
  Tabs::Enter(a);
  EXPECT_EQ(Tabs::Look(a), "hovered");
  // 0.3 seconds is longer than the default growing time of 0.2, so the growth has finished at 1.1.
  t.f.h.StepFor(0.3f);
  EXPECT_FLOAT_EQ(Tabs::Scale(a), 1.1f);
  // No step follows, so both the look and the size must be back within the exit call itself.
  Tabs::Exit(a);
  EXPECT_EQ(Tabs::Look(a), "base");
  EXPECT_FLOAT_EQ(Tabs::Scale(a), 1.0f);

  Tabs::Click(a);
  EXPECT_EQ(Tabs::Look(a), "clicked");
  EXPECT_TRUE(a.m_IsSelected);
  // Selecting b must also deselect a, because the two share a parent.
  Tabs::Click(b);
  EXPECT_EQ(Tabs::Look(a), "base");
  EXPECT_EQ(Tabs::Look(b), "clicked");
  EXPECT_FLOAT_EQ(The(b.m_ButtonText.Get()).GetColor().g, 1.0f);
  // Blue is the telling channel: the clicked colour has 0, while the base and hovered colours both
  // have 1. Green is 1 in all three.
  EXPECT_FLOAT_EQ(The(b.m_ButtonText.Get()).GetColor().b, 0.0f);
}

TEST(ButtonVisuals, HoverOnASelectedButtonGrowsAndKeepsTheClickedLook) {
  Tabs t;
  t.Start();
  ButtonVisuals& a = *t.buttons[0];
  Tabs::Click(a);
  Tabs::Enter(a);
  // Half of the 0.2 second growing time, so the button is caught while still growing and the exit
  // below has to cut the growth short.
  t.f.h.StepFor(0.1f);
  EXPECT_EQ(Tabs::Look(a), "clicked");
  EXPECT_GT(Tabs::Scale(a), 1.0f);
  Tabs::Exit(a);
  EXPECT_EQ(Tabs::Look(a), "clicked");
  EXPECT_FLOAT_EQ(Tabs::Scale(a), 1.0f);
}

TEST(ButtonVisuals, HoverOnANonInteractableButtonOnlyMarksIt) {
  Tabs t;
  t.Start();
  ButtonVisuals& a = *t.buttons[0];
  The(a.m_Button.Get()).SetInteractable(false);
  // The component notices the changed button on its next update, so the disabled look needs a
  // frame.
  t.f.h.Step();
  EXPECT_EQ(Tabs::Look(a), "disabled");
  Tabs::Enter(a);
  EXPECT_TRUE(a.m_IsHovered);
  // Long enough for a full growth, which shows that none was started.
  t.f.h.StepFor(0.3f);
  EXPECT_EQ(Tabs::Look(a), "disabled");
  EXPECT_FLOAT_EQ(Tabs::Scale(a), 1.0f);
  Tabs::Exit(a);
  EXPECT_FALSE(a.m_IsHovered);
  EXPECT_EQ(Tabs::Look(a), "disabled");
}

TEST(ButtonVisuals, IgnoredClicksChangeNothing) {
  enum class How { SelectedAgain, RightButton, InputBlocked, ManagedByCode };
  for (const How how : {How::SelectedAgain, How::RightButton, How::InputBlocked, How::ManagedByCode}) {
    // A fresh row for each case, so a blocked slot or a changed flag cannot leak into the next
    // one.
    Tabs t;
    t.Start();
    ButtonVisuals& a = *t.buttons[0];
    ButtonVisuals& b = *t.buttons[1];
    b.ChangeSelectedState(State::HOVERED);  // a sibling look a reset would undo
    ButtonVisuals* target = &a;
    switch (how) {
      case How::SelectedAgain:
        a.ChangeSelectedState(State::CLICKED);
        // Set again after a was selected, so the check on b holds whatever that selection did to
        // its siblings.
        b.ChangeSelectedState(State::HOVERED);
        break;
      case How::RightButton:
        break;
      case How::InputBlocked:
        t.slots.input.canProcess = false;
        break;
      case How::ManagedByCode:
        a.m_ManageClickByCode = true;
        break;
    }
    Tabs::Click(*target, how == How::RightButton ? engine::PointerButton::Right : engine::PointerButton::Left);
    // Had the click gone through, the sibling reset would have put b back to "base".
    EXPECT_EQ(Tabs::Look(b), "hovered") << static_cast<int>(how);
    EXPECT_EQ(Tabs::Look(a), how == How::SelectedAgain ? "clicked" : "base") << static_cast<int>(how);
  }
}

TEST(ButtonVisuals, ClickBehaviourResetsSiblingsButNotGrandchildren) {
  Tabs t;
  t.Start();
  // Shows that the flag stops pointer clicks only: the direct call below still selects.
  t.buttons[0]->m_ManageClickByCode = true;
  t.grandchild->ChangeSelectedState(State::CLICKED);
  t.buttons[1]->ChangeSelectedState(State::CLICKED);
  t.buttons[0]->ClickBehaviour();
  EXPECT_EQ(Tabs::Look(*t.buttons[0]), "clicked");
  EXPECT_EQ(Tabs::Look(*t.buttons[1]), "base");
  // The inner button hangs under "Nested", not directly under the tabs, so the reset passes it by.
  EXPECT_EQ(Tabs::Look(*t.grandchild), "clicked");
}

TEST(ButtonVisuals, ForcingResetsTheSizeAtOnceAndTheLookOnTheNextFrame) {
  for (const bool selected : {false, true}) {
    Tabs t;
    t.Start();
    ButtonVisuals& a = *t.buttons[0];
    if (selected) Tabs::Click(a);
    Tabs::Enter(a);
    t.f.h.StepFor(0.3f);
    a.ForceNonInteractableVisuals(true);
    // Checked before any step: the size drops within the call, while the look read next is still
    // the old one.
    EXPECT_FLOAT_EQ(Tabs::Scale(a), 1.0f);
    const std::string before = Tabs::Look(a);
    EXPECT_EQ(before, selected ? "clicked" : "hovered");
    t.f.h.Step();
    // Selection outranks forcing, so only the unselected button turns to the disabled look.
    EXPECT_EQ(Tabs::Look(a), selected ? "clicked" : "disabled");
    a.ForceNonInteractableVisuals(false);
    t.f.h.Step();
    EXPECT_EQ(Tabs::Look(a), selected ? "clicked" : "base");
  }
}

// No step runs between the enter and the check, so the growth has to begin inside the handler and
// cope with a duration of 0.
TEST(ButtonVisuals, ZeroGrowingTimeGrowsInTheFirstStep) {
  Tabs t;
  t.Start();
  t.buttons[0]->m_TimeGrowing = 0.0f;
  Tabs::Enter(*t.buttons[0]);
  EXPECT_FLOAT_EQ(Tabs::Scale(*t.buttons[0]), 1.1f);
}

// The "forced" row separates the two ways of being unusable: its button is still interactable, so
// no loading swap appears although the visuals are forced.
TEST(ButtonVisuals, LoadingSwapShowsOnlyInTheNonInteractableDefaultLook) {
  struct Case {
    const char* name;
    bool interactable;
    bool forced;
    State state;
    bool loadingShown;
  };
  const Case cases[] = {
      {"usable default", true, false, State::DEFAULT, false},
      {"unusable default", false, false, State::DEFAULT, true},
      {"unusable clicked", false, false, State::CLICKED, false},
      {"forced", true, true, State::DEFAULT, false},
  };
  for (const Case& c : cases) {
    Tabs t;
    ButtonVisuals& a = *t.buttons[0];
    engine::Object& loading = t.f.e.CreateObject("Loading", &a.GetObject());
    // Starts hidden, so a case that expects no swap also proves that nothing switched the object
    // on.
    loading.SetActive(false);
    a.m_ShowLoadingWhileDisabled = true;
    a.m_Loading = &loading;
    t.Start();
    The(a.m_Button.Get()).SetInteractable(c.interactable);
    if (c.forced) a.ForceNonInteractableVisuals(true);
    // Lets the component take in the new interactable state first, so the state change below is
    // judged against it.
    t.f.h.Step();
    a.ChangeSelectedState(c.state);
    EXPECT_EQ(loading.ActiveSelf(), c.loadingShown) << c.name;
    // The label is the exact opposite of the loading object, so one of the two is showing in every
    // case.
    EXPECT_EQ(The(a.m_ButtonText.Get()).GetObject().ActiveSelf(), !c.loadingShown) << c.name;
  }
}

TEST(ButtonVisuals, HoverNeverTellsTheHeaderCompanion) {
  Tabs t;
  ButtonVisuals& a = *t.buttons[0];
  auto& icon = t.f.e.CreateObject("Icon", &a.GetObject()).Add<engine::Image>();
  auto& header = a.GetObject().Add<HeaderButtonHandler>();
  header.m_Image = &icon;
  // The tab sprites double as header sprites: "clicked" means on and "base" means off.
  header.m_SpriteOn = t.clicked;
  header.m_SpriteOff = t.base;
  t.Start();
  EXPECT_EQ(icon.GetSprite(), t.base);
  a.ChangeSelectedState(State::CLICKED);
  EXPECT_EQ(icon.GetSprite(), t.clicked);
  a.ChangeSelectedState(State::HOVERED);
  // Still on, although the look went from clicked to hovered. Only the clicked and default states
  // reach the icon.
  EXPECT_EQ(icon.GetSprite(), t.clicked);
  a.ChangeSelectedState(State::DEFAULT);
  EXPECT_EQ(icon.GetSprite(), t.base);
}

TEST(ButtonVisuals, ClickedBeforeStartIsKeptAndLostOnReEnable) {
  for (const bool startSelected : {false, true}) {
    Tabs t;
    t.tabs->SetActive(true);  // enabled, not yet started
    ButtonVisuals& a = *t.buttons[0];
    a.m_StartSelected = startSelected;
    a.ChangeSelectedState(State::CLICKED);
    // Runs the start code, which must not replace the clicked look set before it, even when
    // m_StartSelected is false.
    t.f.h.Step();
    EXPECT_EQ(Tabs::Look(a), "clicked");
    a.GetObject().SetActive(false);
    // No step follows, so the reset and the start selection must both take effect during the
    // switch off and on.
    a.GetObject().SetActive(true);
    EXPECT_EQ(Tabs::Look(a), startSelected ? "clicked" : "base") << startSelected;
  }
}

TEST(ButtonVisuals, MouseClicksSelectOnlyWithTheLeftButton) {
  Tabs t;
  engine::DeviceProfile desktop;
  desktop.platform = "WindowsPlayer";
  desktop.touch = false;
  t.f.h.SetDevice(desktop);
  ButtonVisuals& a = *t.buttons[0];
  engine::RectNode& node = The(a.GetObject().Get<engine::RectNode>());
  node.SetAnchoredPosition({-500, 0});  // apart from the other tabs
  t.Start();
  const engine::Vec2 centre = node.ScreenRect().Center();
  // Right comes first on purpose: after a left click the button would already be selected and the
  // right click could not be seen to do nothing.
  for (const engine::PointerButton button : {engine::PointerButton::Right, engine::PointerButton::Left}) {
    t.f.h.PointerDown(0, centre, button);
    // Press and release each get their own frame, so the input code sees them as separate events.
    t.f.h.Step();
    t.f.h.PointerUp(0, button);
    t.f.h.Step();
    EXPECT_EQ(a.m_IsSelected, button == engine::PointerButton::Left);
  }
  EXPECT_EQ(Tabs::Look(a), "clicked");
}

// The object has no Image to find, so the sprite change asked for has no target. The frame must
// still complete and name the field exactly once.
TEST(ButtonVisuals, AnUnsetBackgroundIsReportedAndSkipped) {
  engine::Harness h;
  auto& visuals = h.GetEngine().CreateObject("Lonely").Add<ButtonVisuals>();
  visuals.m_ChangeSprites = true;
  h.Step();
  EXPECT_EQ(h.GetJournal().Count("ui", "ButtonVisuals: m_ButtonBackground is not set"), 1u);
}

TEST(HeaderButtonHandler, DisabledKeepsItsSpriteAndReEnablingShowsOff) {
  engine::Harness h;
  engine::Object& o = h.GetEngine().CreateObject("HeaderTab");
  auto& button = o.Add<engine::Button>();
  auto& icon = h.GetEngine().CreateObject("Icon", &o).Add<engine::Image>();
  auto& label = h.GetEngine().CreateObject("Label", &o).Add<engine::Label>();
  auto& header = o.Add<HeaderButtonHandler>();
  header.m_Button = &button;
  header.m_Image = &icon;
  header.m_Label = &label;
  header.m_SpriteOn = engine::Sprite::Make("on", 1, 1);
  header.m_SpriteOff = engine::Sprite::Make("off", 1, 1);
  header.m_SpriteDisabled = engine::Sprite::Make("disabled", 1, 1);
  header.SetDisabled(true);
  // Must change nothing visible: while disabled, the on state does not replace the disabled
  // sprite.
  header.SetState(true);
  EXPECT_EQ(The(icon.GetSprite().get()).name, "disabled");
  EXPECT_FALSE(button.Interactable());
  EXPECT_EQ(engine::Color32::From(label.GetColor()).r, 142);
  header.SetDisabled(false);
  // The earlier SetState(true) is not remembered, so enabling shows "off" until SetState is called
  // again.
  EXPECT_EQ(The(icon.GetSprite().get()).name, "off");
  EXPECT_EQ(engine::Color32::From(label.GetColor()).r, 157);
  EXPECT_EQ(engine::Color32::From(label.GetColor()).g, 213);
  EXPECT_EQ(engine::Color32::From(label.GetColor()).b, 248);
}

}  // namespace

}  // namespace ui

/*
 * Checks input actions from the asset text to the callbacks, driving simulated devices instead of
 * real ones. The fixture loads the shared controls asset, enables it and runs one baseline frame;
 * a test then changes device state, calls Frame to publish it and compares the recorded callbacks
 * as text. Because the comparison covers the whole list, an extra, missing or reordered callback
 * fails a test just as a wrong value does. The parser tests at the end use small inline assets and
 * need no fixture.
 */
#include "engine/input/input_actions.h"

#include "engine/core/journal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace engine {
namespace {

std::string ReadControls() {
  // If the file cannot be opened the result is an empty text, which then shows up as a JSON error
  // from Parse.
  std::ifstream file(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "engine/testdata/controls.json");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a phase is added; "?" covers values outside the enum.
const char* PhaseName(InputPhase phase) {
  switch (phase) {
    case InputPhase::Disabled:
      return "disabled";
    case InputPhase::Waiting:
      return "waiting";
    case InputPhase::Started:
      return "started";
    case InputPhase::Performed:
      return "performed";
    case InputPhase::Canceled:
      return "canceled";
  }
  return "?";
}

// Produces the strings the tests compare: "performed 1.00" for a scalar action, "performed
// (0.707,0.707)" for a vector one. Changing the precision here breaks the expectations throughout.
std::string Describe(const InputContext& context) {
  char text[96];
  const Vec2 v = context.ReadVector2();
  // Adding 0.0 turns a negative zero into a positive one; otherwise a released axis could print as
  // "-0.000" and fail the comparison.
  if (context.action().vectorValued()) {
    std::snprintf(text, sizeof text, "%s (%.3f,%.3f)", PhaseName(context.phase()), static_cast<double>(v.x) + 0.0,
                  static_cast<double>(v.y) + 0.0);
  } else {
    std::snprintf(text, sizeof text, "%s %.2f", PhaseName(context.phase()), static_cast<double>(context.ReadValue()));
  }
  return text;
}

using Calls = std::vector<std::string>;

class InputActionsTest : public ::testing::Test {
 protected:
  // Devices are connected before the first Frame so that the baseline already includes them.
  // Without that frame, a control pressed by a test would be part of the baseline and Back, which
  // has no initial state check, would ignore it.
  void SetUp() override {
    controls = InputActions::Parse(ReadControls());
    controls->Enable();
    devices.SetGamepadConnected(true);
    devices.SetTouchscreenPresent(true);
    Frame();  // the first update after enabling sets the baseline
  }

  // Records every callback of an action.
  Calls& Record(const std::string& action) {
    // The handler keeps this reference for the rest of the test. That works because std::map does
    // not move its elements when others are added; a vector or an unordered rehash-prone layout of
    // values would need more care.
    Calls& calls = recorded[action];
    controls->FindAction(action).Subscribe(
        [&calls](const InputContext& context) { calls.push_back(Describe(context)); });
    return calls;
  }

  // BeginFrame must come before Update: it makes the device calls since the last frame visible in
  // State(). Everything a test does between two calls of Frame therefore counts as happening in
  // one frame.
  void Frame() {
    devices.BeginFrame();
    controls->Update(devices.State());
  }

  std::unique_ptr<InputActions> controls;
  Devices devices;
  std::map<std::string, Calls> recorded;
};

TEST_F(InputActionsTest, ReadsTheControlsAsset) {
  EXPECT_EQ(controls->name(), "Controls");
  ASSERT_EQ(controls->maps().size(), 2U);
  EXPECT_EQ(controls->maps()[0]->name(), "MenuNavigations");
  EXPECT_EQ(controls->maps()[1]->name(), "UI Event System");
  EXPECT_EQ(controls->maps()[0]->actions().size(), 4U);
  EXPECT_EQ(controls->maps()[1]->actions().size(), 10U);
  EXPECT_EQ(controls->Actions().size(), 14U);
  EXPECT_EQ(controls->Bindings().size(), 44U);
  EXPECT_TRUE(controls->controlSchemes().empty());
  // Pen, joystick and XR bindings are inert, not faults.
  EXPECT_TRUE(controls->Problems().empty()) << controls->Problems().front();

  const InputAction& navigate = controls->FindAction("MenuNavigations/Navigate");
  EXPECT_EQ(navigate.type(), InputActionType::PassThrough);
  EXPECT_EQ(navigate.processors(), "NormalizeVector2");
  EXPECT_TRUE(navigate.vectorValued());
  // The indices run over the whole asset. Index 4 is a composite, and its parts are listed
  // alongside it.
  EXPECT_EQ(navigate.bindingIndices(), (std::vector<std::size_t>{3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(controls->FindAction("Scroll").initialStateCheck());
  EXPECT_EQ(controls->Bindings()[4].interactions, "Press");
  EXPECT_TRUE(controls->Bindings()[4].isComposite);
  // The group text is kept exactly as written, leading separator included.
  EXPECT_EQ(controls->Bindings()[10 + 1].groups, ";Gamepad");
  EXPECT_TRUE(controls->Contains(navigate));
  EXPECT_TRUE(controls->maps()[0]->enabled());

  auto fresh = InputActions::Parse(ReadControls());
  EXPECT_FALSE(fresh->FindAction("Back").enabled());  // actions start disabled
  EXPECT_EQ(fresh->FindAction("Back").phase(), InputPhase::Disabled);
  // Contains goes by object, not by name: the second asset has an action of the same name and
  // still answers false.
  EXPECT_FALSE(fresh->Contains(navigate));
}

// A name qualified with a map is looked up in that map alone: Submit exists in the other map, yet
// "MenuNavigations/Submit" must throw. A lookup through a map reports the qualified name, so
// "Point" comes back as "MenuNavigations/Point".
TEST_F(InputActionsTest, AMissingMapOrActionThrowsWithItsName) {
  const struct {
    std::function<void()> lookUp;
    const char* name;
  } cases[] = {
      {[this] { controls->FindMap("Gameplay"); }, "Gameplay"},
      {[this] { controls->FindAction("Jump"); }, "Jump"},
      {[this] { controls->FindAction("MenuNavigations/Submit"); }, "MenuNavigations/Submit"},
      {[this] { controls->FindAction("Nowhere/Back"); }, "Nowhere/Back"},
      {[this] { controls->FindMap("MenuNavigations").FindAction("Point"); }, "MenuNavigations/Point"},
  };
  for (const auto& c : cases) {
    try {
      c.lookUp();
      // Reached when nothing was thrown. It records a failure without ending the test, so the
      // remaining cases still run.
      ADD_FAILURE() << c.name << " was found";
    } catch (const InputActionNotFound& error) {
      EXPECT_EQ(error.name(), c.name);
      EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
    }
  }
  // The Try variant reports the same miss as null instead of throwing.
  EXPECT_EQ(controls->TryFindAction("Jump"), nullptr);
  // Lookup ignores case and returns the same object, hence the comparison of addresses.
  EXPECT_EQ(&controls->FindAction("menunavigations/back"), &controls->FindAction("MenuNavigations/Back"));
  EXPECT_EQ(&controls->FindAction("Navigate").map(), controls->maps()[0].get());  // the first map's
}

TEST_F(InputActionsTest, EscapeAndTheEastButtonBothPerformBack) {
  Calls& back = Record("Back");
  Calls& enter = Record("Enter");
  devices.KeyDown(Key::Escape);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00"}));
  EXPECT_EQ(controls->FindAction("Back").phase(), InputPhase::Performed);
  Frame();  // held: nothing new
  devices.KeyUp(Key::Escape);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00", "canceled 0.00"}));
  EXPECT_EQ(controls->FindAction("Back").phase(), InputPhase::Waiting);

  // Second half: two bindings overlap. The action stays performed while either control is down, so
  // letting go of the east button gives no cancel until Escape is released too.
  back.clear();
  devices.GamepadButtonDown(GamepadButton::East);
  Frame();
  devices.KeyDown(Key::Escape);  // a second binding while the first holds adds nothing
  Frame();
  devices.GamepadButtonUp(GamepadButton::East);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00"}));
  devices.KeyUp(Key::Escape);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00", "canceled 0.00"}));
  // Guards against a press leaking into a neighbouring action of the same map.
  EXPECT_TRUE(enter.empty());
}

TEST_F(InputActionsTest, EnterHasOnlyTheEnterKey) {
  Calls& enter = Record("MenuNavigations/Enter");
  // Both maps are enabled, so one press can reach actions in each; the south button must reach
  // this one and leave Enter alone.
  Calls& submit = Record("UI Event System/Submit");
  devices.GamepadButtonDown(GamepadButton::South);
  Frame();
  EXPECT_TRUE(enter.empty());
  EXPECT_EQ(submit, (Calls{"started 1.00", "performed 1.00"}));  // the south button is a submit control
  devices.KeyDown(Key::Enter);
  Frame();
  EXPECT_EQ(enter, (Calls{"started 1.00", "performed 1.00"}));
}

TEST_F(InputActionsTest, APressAndReleaseBetweenFramesGivesAllThreePhases) {
  Calls& back = Record("Back");
  devices.KeyDown(Key::Escape);
  devices.KeyUp(Key::Escape);
  // One Update has to deliver all three callbacks, since the key is already up when the frame is
  // read. Reading the current state alone would lose the press.
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00", "canceled 0.00"}));
}

TEST_F(InputActionsTest, NavigateIsNormalisedAndPassesEveryChange) {
  Calls& navigate = Record("MenuNavigations/Navigate");
  devices.GamepadButtonDown(GamepadButton::DpadUp);
  devices.GamepadButtonDown(GamepadButton::DpadRight);
  Frame();
  devices.GamepadButtonUp(GamepadButton::DpadUp);
  Frame();
  devices.GamepadButtonUp(GamepadButton::DpadRight);
  Frame();
  // Up and right together are (1,1), which normalises to 1/√2 = 0.707 per axis. The action is
  // pass-through, so the return to zero arrives as performed, not canceled.
  EXPECT_EQ(navigate, (Calls{"performed (0.707,0.707)", "performed (1.000,0.000)", "performed (0.000,0.000)"}));
}

TEST_F(InputActionsTest, TheLeftStickNavigatesOncePerPress) {
  Calls& navigate = Record("MenuNavigations/Navigate");
  devices.SetStick(Stick::Left, {0.0F, 0.3F});  // below the press point of its parts
  Frame();
  EXPECT_TRUE(navigate.empty());
  devices.SetStick(Stick::Left, {0.0F, 0.8F});
  Frame();
  devices.SetStick(Stick::Left, {0.6F, 0.8F});  // still pressed: the Press interaction stays quiet
  Frame();
  devices.SetStick(Stick::Left, {0.0F, 0.0F});
  Frame();
  // Although the action is pass-through, its Press composite reports started, performed and
  // canceled. The value is (0,1) and not (0,0.8), because the result is a unit vector. The move to
  // (0.6,0.8) adds no entry.
  EXPECT_EQ(navigate, (Calls{"started (0.000,1.000)", "performed (0.000,1.000)", "canceled (0.000,0.000)"}));
}

TEST_F(InputActionsTest, ScrollIsNormalisedAndReportsTheRelease) {
  Calls& scroll = Record("Scroll");
  // Unlike the Navigate stick, a deflection of 0.3 is enough here, since no press point holds it
  // back; normalising makes it a full -1.
  devices.SetStick(Stick::Right, {0.0F, -0.3F});
  Frame();
  devices.SetStick(Stick::Right, {0.3F, -0.3F});
  Frame();
  devices.SetStick(Stick::Right, {0.6F, -0.6F});  // same direction: same normalised value, no call
  Frame();
  devices.SetStick(Stick::Right, {0.0F, 0.0F});
  Frame();
  EXPECT_EQ(scroll, (Calls{"started (0.000,-1.000)", "performed (0.000,-1.000)", "performed (0.707,-0.707)",
                           "canceled (0.000,0.000)"}));
}

// Both controls are already held when the actions are enabled. Scroll has the initial state check
// and starts at once; Back does not, so the held key is ignored until it has been released.
TEST_F(InputActionsTest, InitialStateCheckDecidesWhatHappensToControlsHeldAtEnable) {
  controls->Disable();
  devices.SetStick(Stick::Right, {0.0F, 1.0F});
  devices.KeyDown(Key::Escape);
  // Runs while everything is disabled, so that at enable time the key is simply held and was not
  // pressed in that same frame.
  Frame();
  Calls& scroll = Record("Scroll");
  Calls& back = Record("Back");
  controls->Enable();
  Frame();
  EXPECT_EQ(scroll, (Calls{"started (0.000,1.000)", "performed (0.000,1.000)"}));  // checks the initial state
  EXPECT_TRUE(back.empty());                                                       // waits for a change
  Frame();
  EXPECT_TRUE(back.empty());
  devices.KeyUp(Key::Escape);
  Frame();
  // The release ends the ignoring but is not itself reported: nothing had started, so there is
  // nothing to cancel.
  EXPECT_TRUE(back.empty());
  devices.KeyDown(Key::Escape);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00"}));
}

TEST_F(InputActionsTest, DisablingCancelsAndSilences) {
  Calls& back = Record("Back");
  InputAction& action = controls->FindAction("Back");
  devices.KeyDown(Key::Escape);
  Frame();
  controls->FindMap("MenuNavigations").Disable();
  // No Frame has run since the disable: the cancel is delivered from within Disable itself.
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00", "canceled 0.00"}));
  EXPECT_EQ(action.phase(), InputPhase::Disabled);
  EXPECT_FALSE(controls->maps()[0]->enabled());
  devices.KeyUp(Key::Escape);
  Frame();
  devices.KeyDown(Key::Escape);
  Frame();
  // Still the three calls from before; a release and a new press while disabled leave no trace.
  EXPECT_EQ(back.size(), 3U);
  action.Disable();  // twice is harmless
  // Enables the one action while its map was disabled as a whole. Escape is held at this moment,
  // so the next frame ignores it.
  action.Enable();
  Frame();
  devices.KeyUp(Key::Escape);
  Frame();
  devices.KeyDown(Key::Escape);
  Frame();
  // Three earlier calls plus started and performed from the fresh press; the release of the
  // ignored key adds none.
  EXPECT_EQ(back.size(), 5U);
}

TEST_F(InputActionsTest, ADisableFromACallbackStopsTheRest) {
  InputAction& back = controls->FindAction("Back");
  Calls calls;
  back.Subscribe([&](const InputContext& context) {
    calls.push_back(Describe(context));
    // Disable calls this same handler again with the canceled phase before it returns. The phase
    // test keeps that inner call from disabling once more.
    if (context.phase() == InputPhase::Started) back.Disable();
  });
  devices.KeyDown(Key::Escape);
  Frame();
  // Performed would have followed started in the same update, but the action is disabled by then
  // and the callback must not arrive.
  EXPECT_EQ(calls, (Calls{"started 1.00", "canceled 0.00"}));
}

TEST_F(InputActionsTest, ContextsReadValuesAsTheActionHasThem) {
  std::vector<bool> buttons;
  std::vector<float> values;
  controls->FindAction("Back").Subscribe([&](const InputContext& context) {
    buttons.push_back(context.ReadButton());
    values.push_back(context.ReadValue());
    // Holds for the canceled call as well: the context still names the binding that had driven the
    // action, although its control is back at zero.
    EXPECT_EQ(context.bindingIndex(), 1);  // the east button's binding
    EXPECT_EQ(&context.action(), &controls->FindAction("Back"));
  });
  devices.GamepadButtonDown(GamepadButton::East);
  Frame();
  EXPECT_TRUE(controls->FindAction("Back").IsPressed());
  devices.GamepadButtonUp(GamepadButton::East);
  Frame();
  // One entry per phase: started and performed read as pressed, canceled as released.
  EXPECT_EQ(buttons, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(values, (std::vector<float>{1.0F, 1.0F, 0.0F}));
  EXPECT_FALSE(controls->FindAction("Back").IsPressed());
}

// A listener bundles handlers for several actions of one map under their names. Adding it again
// must not double the calls, and the return values tell whether the list changed.
TEST_F(InputActionsTest, MapListenersGetEveryPhaseOnce) {
  Calls calls;
  InputMapListener listener;
  listener.Set("Back", [&calls](const InputContext& context) { calls.push_back("back " + Describe(context)); });
  listener.Set("Scroll", [&calls](const InputContext& context) { calls.push_back("scroll " + Describe(context)); });
  InputActionMap& menu = controls->FindMap("MenuNavigations");
  EXPECT_TRUE(menu.AddListener(&listener));
  EXPECT_FALSE(menu.AddListener(&listener));  // repeated: ignored
  EXPECT_FALSE(menu.AddListener(nullptr));
  devices.KeyDown(Key::Escape);
  devices.SetStick(Stick::Right, {1.0F, 0.0F});
  Frame();
  devices.KeyUp(Key::Escape);
  devices.SetStick(Stick::Right, {0.0F, 0.0F});
  Frame();
  // Within a frame, Back's calls come before Scroll's, and an action finishes its phases before
  // the next one begins.
  EXPECT_EQ(calls, (Calls{"back started 1.00", "back performed 1.00", "scroll started (1.000,0.000)",
                          "scroll performed (1.000,0.000)", "back canceled 0.00", "scroll canceled (0.000,0.000)"}));

  EXPECT_TRUE(menu.RemoveListener(&listener));
  EXPECT_FALSE(menu.RemoveListener(&listener));
  devices.KeyDown(Key::Escape);
  Frame();
  // The press happened while the listener was off the list, so the count stays at the six calls
  // above.
  EXPECT_EQ(calls.size(), 6U);
  EXPECT_TRUE(menu.AddListener(&listener));  // can come back after removal
  devices.KeyUp(Key::Escape);
  Frame();
  // Rejoining in the middle of a press, the listener gets the cancel without having seen the
  // start.
  EXPECT_EQ(calls.back(), "back canceled 0.00");
}

TEST_F(InputActionsTest, AHandlerRemovedDuringACallbackIsSkipped) {
  InputAction& back = controls->FindAction("Back");
  int second = 0;
  int secondCalls = 0;
  // Captures second by reference, because its id is known only after the next line. Started and
  // performed both run this handler, so it also removes an id that is already gone.
  back.Subscribe([&](const InputContext&) { back.Unsubscribe(second); });
  second = back.Subscribe([&](const InputContext&) { ++secondCalls; });
  devices.KeyDown(Key::Escape);
  Frame();
  // Zero even for started: the removal takes effect within the round of calls in progress, not
  // from the next one.
  EXPECT_EQ(secondCalls, 0);
}

TEST_F(InputActionsTest, BindingMaskAndDevicesChooseBindings) {
  Calls& back = Record("Back");
  Calls& navigate = Record("UI Event System/Navigate");
  // A mask narrows the bindings that act without disabling any action. Here W passes, while the
  // d-pad, in another group, does not.
  controls->SetBindingMask(BindingMask::ByGroup("Keyboard&Mouse"));
  ASSERT_TRUE(controls->bindingMask());
  EXPECT_EQ(controls->bindingMask()->groups, "Keyboard&Mouse");
  devices.KeyDown(Key::W);
  devices.GamepadButtonDown(GamepadButton::DpadDown);
  devices.KeyDown(Key::Escape);  // Back's bindings carry no group
  Frame();
  EXPECT_EQ(navigate, (Calls{"performed (0.000,1.000)"}));
  EXPECT_TRUE(back.empty());
  controls->SetBindingMask(std::nullopt);
  Frame();
  // Escape has been down since before the mask was lifted and still starts Back; this differs from
  // enabling, where a held key is ignored.
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00"}));
  // The d-pad binding now acts on its own; pass-through reports each binding's change.
  EXPECT_EQ(navigate, (Calls{"performed (0.000,1.000)", "performed (0.000,-1.000)"}));

  // Releases everything first, so that the device filter below is tested from rest.
  devices.KeyUp(Key::Escape);
  devices.KeyUp(Key::W);
  devices.GamepadButtonUp(GamepadButton::DpadDown);
  Frame();
  back.clear();
  // Filters by device instead of by group: the east button goes quiet, while Escape on the
  // keyboard still performs the same action.
  controls->SetDevices(std::vector<std::string>{"Keyboard"});
  ASSERT_TRUE(controls->devices());
  EXPECT_EQ(controls->devices()->front(), "Keyboard");
  devices.GamepadButtonDown(GamepadButton::East);
  Frame();
  EXPECT_TRUE(back.empty());
  devices.KeyDown(Key::Escape);
  Frame();
  EXPECT_EQ(back, (Calls{"started 1.00", "performed 1.00"}));
}

// The pair holds the asset-wide binding index and its action. Fields left unset in the mask do not
// restrict the search, so path, name or group can each be used alone.
TEST_F(InputActionsTest, FindBindingGivesIndexAndAction) {
  BindingMask byPath;
  byPath.path = "<Gamepad>/buttonEast";
  const auto east = controls->FindBinding(byPath);
  ASSERT_TRUE(east);
  EXPECT_EQ(east->first, 1U);
  EXPECT_EQ(east->second, &controls->FindAction("Back"));
  const auto touch = controls->FindBinding(BindingMask::ByGroup("Touch"));
  ASSERT_TRUE(touch);
  EXPECT_EQ(touch->first, 30U);  // Submit's, whose groups list every label
  EXPECT_EQ(touch->second, &controls->FindAction("Submit"));
  BindingMask byName;
  byName.name = "Analog";
  EXPECT_EQ(controls->FindBinding(byName)->first, 4U);
  // No match gives an empty optional, not an exception as FindAction does.
  EXPECT_FALSE(controls->FindBinding(BindingMask::ByGroup("Wheel")));
}

TEST_F(InputActionsTest, PointerActionsPassEveryChange) {
  Calls& point = Record("Point");
  Calls& click = Record("Click");
  Calls& wheel = Record("ScrollWheel");
  devices.MouseMoveTo({100.0F, 50.0F});
  devices.MouseButtonDown(MouseButton::Left);
  devices.MouseScroll({0.0F, 120.0F});
  Frame();
  devices.MouseButtonUp(MouseButton::Left);
  Frame();
  // One entry for two frames: the pointer did not move in the second, and an unchanged value is
  // not reported.
  EXPECT_EQ(point, (Calls{"performed (100.000,50.000)"}));
  EXPECT_EQ(click, (Calls{"performed 1.00", "performed 0.00"}));
  // Scroll is an amount per frame, so it falls back to zero in the next frame without any device
  // call, and that change is reported.
  EXPECT_EQ(wheel, (Calls{"performed (0.000,120.000)", "performed (0.000,0.000)"}));
  click.clear();
  // Click also has a touch binding that covers touches other than the first, here id 2.
  devices.TouchDown(2, {10.0F, 10.0F});
  Frame();
  devices.TouchUp(2);
  Frame();
  EXPECT_EQ(click, (Calls{"performed 1.00", "performed 0.00"}));
}

TEST(InputActionsParseTest, UnreadableAssetsThrow) {
  const std::string controls = ReadControls();
  // Ten thousand nested arrays: the document must parse without exhausting the stack and then fail
  // on structure, since the first entry of "maps" is an array and not an object.
  const std::string deep = std::string(10000, '[') + std::string(10000, ']');
  // Pairs a broken text with a piece of the expected message. Matching a fragment leaves the JSON
  // library free to word the rest as it likes.
  const struct {
    std::string json;
    const char* fragment;
  } cases[] = {
      {"{", "not valid JSON"},
      {controls.substr(0, controls.size() / 2), "not valid JSON"},
      {R"({"maps": [], "scale": 1e400})", "number overflow"},
      {R"({"maps": [{"name": "A", "actions": [{"name": "X", "id": -2e308}]}]})", "number overflow"},
      {R"({"maps": )" + deep + "}", "a map is not an object"},
      {"[]", "not a JSON object"},
      {"{}", "no \"maps\" list"},
      {R"({"maps": {}})", "no \"maps\" list"},
      {R"({"maps": [5]})", "a map is not an object"},
      {R"({"maps": [{"actions": []}]})", "a map has no name"},
      {R"({"maps": [{"name": "A"}, {"name": "a"}]})", "map \"a\" twice"},
      {R"({"maps": [{"name": "A", "actions": [{"type": "Button"}]}]})", "has no name"},
      {R"({"maps": [{"name": "A", "actions": [{"name": "X"}, {"name": "X"}]}]})", "\"A/X\" twice"},
  };
  for (const auto& c : cases) {
    try {
      // The result is dropped on purpose: the call is expected to throw before there is one.
      InputActions::Parse(c.json);
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const InputActionsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << c.json << ": " << error.what();
    }
  }
}

// Many faults in one asset, none of which may stop the load. Bindings are numbered from 0, so
// "hyperspace" is binding 1. The 2DVector composite is sound and is there to let its "forward"
// part be rejected by name rather than for lacking a composite.
TEST(InputActionsParseTest, LesserFaultsAreListedAndInert) {
  Journal journal;
  const auto asset = InputActions::Parse(R"json({"name": "Broken", "maps": [{"name": "M",
    "actions": [{"name": "Fire", "type": "Button", "processors": "Invert", "interactions": "Hold"},
                {"name": "Odd", "type": "Sometimes", "interactions": "Press(behavior=2"}],
    "bindings": [
      {"action": "Fire", "path": "<Keyboard>/space"},
      {"action": "Fire", "path": "<Keyboard>/hyperspace"},
      {"action": "Fire", "path": "<Steering>/wheel"},
      {"action": "Fire", "path": "space"},
      {"action": "Fire", "path": "<Gamepad>/buttonSouth", "processors": "Clamp(min=0,max=1)"},
      {"action": "Jump", "path": "<Keyboard>/j"},
      {"action": "Fire", "path": "<Keyboard>/k", "name": "up", "isPartOfComposite": true},
      {"action": "Fire", "path": "1DAxis", "isComposite": true},
      {"action": "Fire", "path": "2DVector", "isComposite": true},
      {"action": "Fire", "path": "<Keyboard>/k", "name": "forward", "isPartOfComposite": true},
      {"action": "Fire", "path": "*/{Jump}"},
      {"action": "Fire", "path": "<Keyboard>/f", "isComposite": "yes"}
    ]}]})json",
                                         &journal);
  const char* expected[] = {
      "unknown processor \"Invert\"",
      "unknown interaction \"Hold\"",
      "unknown type \"Sometimes\"",
      "interactions \"Press(behavior=2\" cannot be read",
      "unknown control \"hyperspace\"",
      "unknown device \"Steering\"",
      "not a control path",
      "unknown processor \"Clamp\"",
      "unknown action \"Jump\"",
      "a composite part without its composite",
      "unknown composite",
      "\"forward\" is not a part of a 2D vector",
      "no control has the usage \"Jump\"",
      "\"isComposite\" is not true or false",
  };
  const std::vector<std::string>& problems = asset->Problems();
  for (const char* fragment : expected) {
    const bool found = std::any_of(problems.begin(), problems.end(),
                                   [fragment](const std::string& p) { return p.find(fragment) != std::string::npos; });
    EXPECT_TRUE(found) << fragment;
  }
  // Together with the search above, this shows that the faults give one problem apiece and that
  // the sound entries give none.
  EXPECT_EQ(problems.size(), std::size(expected));
  // Index 4 follows from the reading order: two problems from action Fire, two from Odd, then the
  // first faulty binding.
  EXPECT_NE(problems[4].find("binding 1 of map \"M\" (\"<Keyboard>/hyperspace\")"), std::string::npos) << problems[4];
  const auto entries = journal.Find("input");
  // The journal receives the same problems in the same order, with the asset's name in front.
  ASSERT_EQ(entries.size(), problems.size());
  EXPECT_EQ(entries[4].level, Level::Warning);
  EXPECT_EQ(entries[4].text, "Input actions \"Broken\": " + problems[4]);

  // The sound bindings still work.
  asset->Enable();
  Devices devices;
  devices.BeginFrame();
  // Baseline update before the press, as in the fixture; the space key must go down after it to
  // count as a change.
  asset->Update(devices.State());
  int performed = 0;
  // The comparison adds 1 for performed and 0 for the other phases.
  asset->FindAction("Fire").Subscribe([&](const InputContext& c) { performed += c.phase() == InputPhase::Performed; });
  devices.KeyDown(Key::Space);
  devices.BeginFrame();
  asset->Update(devices.State());
  EXPECT_EQ(performed, 1);
}

// The press point is given on the action, not the binding, so this also covers the binding falling
// back to its action's value.
TEST(InputActionsParseTest, PressInteractionWithItsOwnPressPoint) {
  const auto asset = InputActions::Parse(R"json({"maps": [{"name": "M",
    "actions": [{"name": "Aim", "type": "Button", "interactions": "Press(pressPoint=0.8)"}],
    "bindings": [{"action": "Aim", "path": "<Gamepad>/leftTrigger"}]}]})json");
  ASSERT_TRUE(asset->Problems().empty()) << asset->Problems().front();
  asset->Enable();
  Devices devices;
  devices.SetGamepadConnected(true);
  Calls calls;
  asset->FindAction("Aim").Subscribe([&calls](const InputContext& c) { calls.push_back(Describe(c)); });
  EXPECT_FLOAT_EQ(asset->FindAction("Aim").pressPoint(), 0.8F);
  // The leading 0.0 is the baseline after enabling. 0.7 stays below 0.8 and gives nothing; 0.65
  // would not start a press but does keep one going.
  for (float trigger : {0.0F, 0.7F, 0.9F, 0.65F, 0.55F, 0.0F}) {
    devices.SetTrigger(Stick::Left, trigger);
    devices.BeginFrame();
    asset->Update(devices.State());
  }
  // Pressed at 0.9, held above 0.6 (three quarters of the press point), released at 0.55.
  EXPECT_EQ(calls, (Calls{"started 0.90", "performed 0.90", "canceled 0.55"}));
}

}  // namespace
}  // namespace engine

// The start-up with the UI layer's managers in place of the shell's: they
// are set up at their steps, the placeholders they replace are gone, the
// tooltips are instantiated without a missing template, and what the
// persistent canvases hold stays through a scene change.
#include "ui/register_managers.h"

#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "net/session/session_slots.h"
#include "shell/input/input_manager.h"
#include "shell/root/loading_screen_control.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/persistent_ui_input.h"
#include "shell/testing/named_stand_in.h"
#include "shell/testing/recording_loading_screen.h"
#include "shell/testing/recording_persistent_ui.h"
#include "shell/testing/startup_fixture.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/card_stand_ins.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/toolkit_slots.h"
#include "ui/tooltips/info_tooltip_handler.h"
#include "ui/tooltips/info_tooltip_manager.h"
#include "ui/tooltips/invalid_action_message_handler.h"
#include "ui/tooltips/tolk_tooltip_manager.h"

namespace ui {

namespace {

using engine::testing::The;

// Adds nothing to the shell's start-up fixture but a suite name. What sets these tests apart is
// that each passes RegisterManagers to Start, which puts the UI layer's managers on the root.
class RegisteredStartup : public shell_testing::StartupTest {};

TEST_F(RegisteredStartup, TheRealManagersAreSetUpOnTheWayToTheLogInScene) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  // The step counter moves beyond kLastStep only when the last step is finished, hence the strict
  // comparison; equality would stop while that step is still running.
  const bool reached = StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; });
  // Printed before the assertion, because a failed ASSERT leaves the test at once and by itself
  // names only the step that got stuck.
  if (!reached) harness_.GetJournal().Print(std::cerr);
  ASSERT_TRUE(reached) << root.CurrentStep() << " " << root.CurrentStepName();

  const auto* info = dynamic_cast<const InfoTooltipManager*>(root.m_InfoTooltipManager.Get());
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->m_IsLoaded);
  // Registration fills the slot and the root's reference in separate calls, so this checks that
  // both lead to the same object.
  EXPECT_EQ(InfoTooltipManagerSlot(harness_.GetEngine()).Get(), info);
  EXPECT_NE(info->m_InfoTooltip.Get(), nullptr);
  EXPECT_NE(info->m_InfoTooltip_Black.Get(), nullptr);
  EXPECT_NE(info->m_InfoTooltip_CameraSpace.Get(), nullptr);
  EXPECT_EQ(harness_.GetJournal().Count("ui.tooltips", "template missing"), 0u);

  EXPECT_NE(dynamic_cast<const TolkTooltipManager*>(root.m_TooltipManager.Get()), nullptr);
  EXPECT_NE(dynamic_cast<const shell::PersistentUiInput*>(root.m_PersistentUIManager.Get()), nullptr);
  EXPECT_EQ(dynamic_cast<const shell_testing::RecordingPersistentUi*>(root.m_PersistentUIManager.Get()), nullptr);
  const engine::Object& object = root.GetObject();
  EXPECT_NE(object.Get<AnimatedFlyingItemsManager>(), nullptr);
  // The one left stands for the persistent authentication, the accounts layer's.
  const auto* left = object.Get<shell_testing::NamedStandIn>();
  EXPECT_TRUE(left == nullptr || left == root.m_PersistentAuthManager.Get());
  EXPECT_EQ(object.Get<shell_testing::RecordingPersistentUi>(), nullptr);
  EXPECT_EQ(object.Get<shell_testing::RecordingLoadingScreen>(), nullptr);
  // The splash at start-up, the plain screen around the log-in scene's load.
  EXPECT_NE(dynamic_cast<const LoadingScreenManager*>(shell::CurrentLoadingScreen(harness_.GetEngine())), nullptr);
  // The splash must come up exactly once, while the screen may be taken down several times on the
  // way, so the second count is only a lower bound.
  EXPECT_EQ(harness_.GetJournal().Count("loading", "TurnOnScreen splash"), 1u);
  EXPECT_GE(harness_.GetJournal().Count("loading", "TurnOffScreen"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("startup", "13_InfoTooltipManager start"), 0u);
  // Every routine of the real managers could start.
  EXPECT_EQ(harness_.GetJournal().Count("tasks", "StartTask refused"), 0u);
}

// Checks the wiring as other layers see it, through the slots, and compares it with what the root
// holds. A slot left empty would otherwise show up only when some layer first calls through it.
TEST_F(RegisteredStartup, TheUiLayerFillsEverySlotItOwns) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  engine::Engine& engine = harness_.GetEngine();
  const ManagerSlots& slots = SlotsOf(engine);
  const auto* popups = dynamic_cast<const PopupsManager*>(root.m_PopupsManager.Get());
  ASSERT_NE(popups, nullptr);
  EXPECT_EQ(slots.popups.Get(), popups);
  // The slot and the root hold the manager under different base types, so the root's pointer is
  // cast to the slot's type before the two are compared.
  EXPECT_EQ(slots.persistentUi.Get(), dynamic_cast<const PersistentUi*>(root.m_PersistentUIManager.Get()));
  // Needed beside the equality above: an empty slot and a failed cast are both null and would
  // compare equal.
  EXPECT_NE(slots.persistentUi.Get(), nullptr);
  EXPECT_NE(dynamic_cast<const LoadingScreenManager*>(LoadingScreenSlot(engine).Get()), nullptr);
  EXPECT_NE(InfoTooltipManagerSlot(engine).Get(), nullptr);
  EXPECT_NE(TolkTooltipManagerSlot(engine).Get(), nullptr);
  EXPECT_NE(net::SessionSlotsOf(engine).screens.Get(), nullptr);
  const ToolkitSlots& toolkit = engine.Facility<ToolkitSlots>();
  // RegisterManagers only adds the ToolkitLinks component and sets its two references. It does not
  // touch these two slots itself, so they show that the component has done its part by the end of
  // the start-up.
  EXPECT_NE(toolkit.popups.Get(), nullptr);
  EXPECT_NE(toolkit.inputBlock.Get(), nullptr);
  EXPECT_NE(popups->m_SceneState.Get(), nullptr);
  const auto* persistentUi = dynamic_cast<const PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  // Both slots must lead to the single ShellSceneState that the registration adds.
  EXPECT_EQ(persistentUi->m_SceneState.Get(), popups->m_SceneState.Get());
  EXPECT_NE(root.m_AnimatedFlyingItemsManager.Get(), nullptr);
  EXPECT_NE(dynamic_cast<const InvalidActionMessageHandler*>(persistentUi->m_InvalidActionMessage.Get()), nullptr);
}

// Reads stacking from the draw list: items are listed in drawing order, so a higher index lies on
// top. A confirmation popup and a refusal are put up together, and the positions of their labels
// are compared.
TEST_F(RegisteredStartup, TheInvalidActionBannerShowsAboveEveryPopupForItsTime) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  auto* persistentUi = dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  InvalidActionBannerSlot* banner = persistentUi->m_InvalidActionMessage.Get();
  ASSERT_NE(banner, nullptr);
  auto* popups = dynamic_cast<PopupsManager*>(root.m_PopupsManager.Get());
  ASSERT_NE(popups, nullptr);
  popups->ShowPopupConfirmation({.title = "Quit?", .text = "Leave the game", .confirmText = "Yes"});
  banner->ShowMessage("Not now", 2.5f);
  harness_.Step();
  const auto& items = harness_->Facility<engine::UiScreen>().LastDrawList().items;
  // Both indices start at the item count, which means not found. With 40 items a missing label
  // stays at 40 and fails the ASSERT_LT below, so two absent labels are never compared as if they
  // were drawn.
  std::size_t question = items.size();
  std::size_t refusal = items.size();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].kind != "Label") continue;
    if (items[i].text == "Leave the game") question = i;
    if (items[i].text == "Not now") refusal = i;
  }
  ASSERT_LT(question, items.size());
  ASSERT_LT(refusal, items.size()) << "the banner is drawn";
  // The banner canvas has sorting order 30 and the popups canvas 10, so the refusal has to come
  // later in the list.
  EXPECT_GT(refusal, question) << "the banner is drawn over the popup";
  // The message was given 2.5 seconds; 2.6 goes just past its end.
  harness_.StepFor(2.6f);
  EXPECT_FALSE(dynamic_cast<InvalidActionMessageHandler&>(*banner).IsShown());
}

// Closing a popup by a tap blocks input for a short while, so that a double tap doesn't also hit
// whatever comes up next. The test taps once with input free, once inside the block and once after
// it.
TEST_F(RegisteredStartup, AClickOnAnInformationPopupClosesItAndASecondOneSoonAfterDoesNothing) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  auto* popups = dynamic_cast<PopupsManager*>(root.m_PopupsManager.Get());
  ASSERT_NE(popups, nullptr);
  // The start-up can leave input blocked for a time. A tap made before it is free would be
  // ignored, and the first expectation would fail for the wrong reason.
  ASSERT_TRUE(StepUntil([] { return GameUtils::CanProcessInput(); }));
  harness_.StepFor(1.0f);
  // Returns false when the popup never came up, so the caller can tell that apart from a popup
  // that is up but ignored the tap. The step between showing and tapping gives the popup a frame
  // first.
  const auto showAndTap = [&] {
    popups->Show<ui::PopupGenericInfoHandler>(ui::PopupKind::GENERIC_INFO, "News", "Patch notes");
    harness_.Step();
    engine::Object* info = popups->GetPopupByType(PopupKind::GENERIC_INFO);
    if (info == nullptr || !popups->IsPopupShown(PopupKind::GENERIC_INFO)) return false;
    harness_.Tap(*info);
    return true;
  };
  ASSERT_TRUE(showAndTap());
  EXPECT_FALSE(popups->IsPopupShown(PopupKind::GENERIC_INFO));
  ASSERT_TRUE(showAndTap());
  EXPECT_TRUE(popups->IsPopupShown(PopupKind::GENERIC_INFO)) << "input stays blocked for 0.2 s";
  // 0.25 seconds outlasts the 0.2 second block. The third tap goes to the same popup that ignored
  // the second, so its closing shows that the block, not the popup, had swallowed that tap.
  harness_.StepFor(0.25f);
  harness_.Tap(*popups->GetPopupByType(PopupKind::GENERIC_INFO));
  EXPECT_FALSE(popups->IsPopupShown(PopupKind::GENERIC_INFO));
}

// The two tooltip cards stand on the persistent root's own canvas, above
// the popups: loading another scene takes the log-in scene's objects and
// leaves the cards.
TEST_F(RegisteredStartup, TheCardTooltipsOutliveASceneChangeOnTheirOwnCanvas) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  engine::Engine& engine = harness_.GetEngine();
  // The templates go in before the set-up runs, because the cards checked below are made during
  // Setup.
  ui_testing::FillCardTooltipTemplates(engine);
  TolkTooltipManager& tooltips = The(TolkTooltipManagerSlot(engine).Get());
  engine::StartTask(tooltips, tooltips.Setup());
  harness_.Step(2);
  ASSERT_TRUE(tooltips.m_IsLoaded);

  const engine::Object& container = The(tooltips.m_TooltipContainer);
  // Being a child of the persistent root is what keeps the container, and the cards under it, out
  // of the scene that is unloaded below.
  EXPECT_EQ(container.Parent(), &root.GetObject());
  // Strictly greater: with equal sorting orders nothing here would settle whether a card lies over
  // an open popup.
  EXPECT_GT(The(container.Get<engine::Canvas>()).SortingOrder(),
            The(dynamic_cast<const PopupsManager*>(root.m_PopupsManager.Get())->m_PersistentCanvas).SortingOrder());
  for (const engine::Ref<engine::Object>* card : {&tooltips.m_Card, &tooltips.m_PowerCard}) {
    EXPECT_EQ(The(*card).Parent(), &container);
  }

  engine::Scenes& scenes = engine.GetScenes();
  engine::Scene& login = The(scenes.Active());
  // A control object in the log-in scene. Its reference turns null once the object is destroyed,
  // which proves that the unload really took objects away; without it, surviving cards would prove
  // little.
  engine::Ref<engine::Object> inTheScene(&login.CreateRoot("LoginProbe"));
  // The next scene becomes active before the old one is unloaded, so the engine is not left
  // without an active scene.
  scenes.SetActive(scenes.CreateEmpty("Next"));
  scenes.Unload(login);
  harness_.Step(3);
  EXPECT_EQ(inTheScene.Get(), nullptr) << "the scene change took the scene's objects";
  EXPECT_NE(tooltips.m_Card.Get(), nullptr);
  EXPECT_NE(tooltips.m_PowerCard.Get(), nullptr);
  EXPECT_NE(tooltips.Card(), nullptr);
}

// The persistent UI's arrow and debug text, as the start-up lays them out:
// hidden at first; the arrow points at a target from above or below it,
// drawn over the popups; the debug text is emptied and hidden by its clear.
TEST_F(RegisteredStartup, ThePersistentArrowAndDebugTextDoWhatTheyAreAsked) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  auto& persistentUi = The(dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get()));
  engine::Object& arrow = The(persistentUi.m_HighlightArrow).GetObject();
  EXPECT_FALSE(arrow.ActiveSelf());

  auto& popups = The(dynamic_cast<PopupsManager*>(root.m_PopupsManager.Get()));
  popups.ShowPopupConfirmation({.title = "Quit?", .text = "Leave the game", .confirmText = "Yes"});
  // The target sits on the popups canvas because the arrow must also be able to point at a control
  // inside a popup.
  engine::Object& target = harness_->CreateObject("Target", &The(popups.m_PersistentCanvas).GetObject());
  engine::RectNode& node = target.Add<engine::RectNode>();
  node.SetSizeDelta({100.0f, 50.0f});
  // The arrow stands 45 units from the target's position: at 300 it goes to 300 + 45 = 345 and is
  // not turned, at 800 it goes to 800 - 45 = 755 and is turned by 180 degrees. The two heights lie
  // on either side of 540, the middle of the 1080 reference height, so both placements are
  // covered.
  const struct {
    engine::Vec3 target;
    float arrowY;
    float turn;
  } cases[] = {{{960.0f, 300.0f, 0.0f}, 345.0f, 0.0f}, {{960.0f, 800.0f, 0.0f}, 755.0f, 180.0f}};
  for (const auto& c : cases) {
    target.GetTransform().SetPosition(c.target);
    // In the second round the arrow is already visible, so this also checks that a repeated call
    // moves and turns it instead of leaving it where it was.
    persistentUi.ShowHighlightArrow(true, &node);
    harness_.Step();
    EXPECT_TRUE(arrow.ActiveSelf());
    EXPECT_FLOAT_EQ(arrow.GetTransform().Position().y, c.arrowY);
    EXPECT_NEAR(arrow.GetTransform().EulerAngles().z, c.turn, 0.01f);
    const auto& items = harness_->Facility<engine::UiScreen>().LastDrawList().items;
    std::size_t question = items.size();
    std::size_t pointer = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].text == "Leave the game") question = i;
      // The arrow is an image without text, so it is found by its object and not by a label.
      if (items[i].object.Get() == &arrow) pointer = i;
    }
    ASSERT_LT(pointer, items.size()) << "the arrow is drawn";
    // The arrow shares the banner's canvas, sorting order 30, and so is drawn after the popup's
    // label on order 10.
    EXPECT_GT(pointer, question) << "over the popup";
  }
  // Hiding needs no target, so null is a valid argument here.
  persistentUi.ShowHighlightArrow(false, nullptr);
  EXPECT_FALSE(arrow.ActiveSelf());

  engine::Object& debug = The(persistentUi.m_ContainerDebugMessages);
  engine::Label& text = The(persistentUi.m_TextFlowOrder);
  EXPECT_FALSE(debug.ActiveSelf());
  // The container, the label and the stored text are all set by hand, since DebugUIMessage adds
  // nothing. That gives DebugUIClear three separate things to reset, each of which is checked
  // below.
  debug.SetActive(true);
  text.SetText("round 3: ready");
  persistentUi.m_DebugText = "round 3: ready";
  persistentUi.DebugUIMessage("ignored");
  EXPECT_EQ(text.VisibleText(), "round 3: ready") << "a message adds nothing";
  persistentUi.DebugUIClear();
  EXPECT_FALSE(debug.ActiveSelf());
  EXPECT_EQ(text.VisibleText(), "");
  EXPECT_EQ(persistentUi.m_DebugText, "");
}

// The index of the first drawn item showing the sprite, or the item count.
std::size_t FirstWithSprite(const std::vector<engine::DrawItem>& items, const std::string& sprite) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].sprite == sprite) return i;
  }
  return items.size();
}

// Index 0 in the draw list means drawn before everything else. The background's canvas has sorting
// order -100, so its picture must take that place whenever it is enabled and be missing from the
// list when it is not.
TEST_F(RegisteredStartup, TheCameraBackgroundIsDrawnBehindEverythingOnlyWhileEnabled) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  auto* persistentUi = dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  ASSERT_NE(persistentUi->m_CameraBackgroundImage.Get(), nullptr);
  // Steps one frame first, because the list shows a change only after the next drawing. The lambda
  // returns a copy of the items, so a result stays valid while later frames are drawn.
  const auto drawn = [&] {
    harness_.Step();
    return harness_->Facility<engine::UiScreen>().LastDrawList().items;
  };
  // Switched off explicitly, so the check does not depend on the state in which the start-up left
  // the background.
  persistentUi->EnableCameraBackground(false);
  auto items = drawn();
  EXPECT_EQ(FirstWithSprite(items, "MenusBackground"), items.size()) << "hidden outside the menus";

  persistentUi->EnableCameraBackground(true);
  items = drawn();
  EXPECT_EQ(FirstWithSprite(items, "MenusBackground"), 0u) << "the default picture, drawn first";

  // Pairs one way of choosing the picture with the sprite that must then be drawn first.
  struct Case {
    const char* name;
    std::function<void()> set;
    std::string expected;
  };
  // The order matters: the default case comes last, when the shop picture is showing. Run first,
  // it would find the default picture already in place and pass even if null did nothing.
  const Case cases[] = {
      {"arena", [&] { persistentUi->SetCameraBackgroundImage(engine::Sprite::Make("Arena", 1920.0f, 1080.0f)); },
       "Arena"},
      {"shop", [&] { persistentUi->SetShopCameraBackgroundImage(); }, "ShopBackground"},
      {"default", [&] { persistentUi->SetCameraBackgroundImage(nullptr); }, "MenusBackground"},
  };
  for (const Case& c : cases) {
    c.set();
    items = drawn();
    EXPECT_EQ(FirstWithSprite(items, c.expected), 0u) << c.name;
  }
}

// Unlike the other tests, this one looks at the screen before the start-up has run through: first
// at the opening frame, then again after the last step.
TEST_F(RegisteredStartup, TheLaunchOpensUnderTheSplashOverTheDefaultScreenWhichTheLogInSceneTakesDown) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  const auto drawn = [&] {
    harness_.Step();
    return harness_->Facility<engine::UiScreen>().LastDrawList().items;
  };
  // Drawn right after Start, with no waiting, so the list holds what a player sees first.
  auto items = drawn();
  const std::size_t screen = FirstWithSprite(items, "LoadingBackground");
  const std::size_t splash = FirstWithSprite(items, "Splash");
  // The asset set-up reports its progress on the default screen.
  ASSERT_LT(screen, items.size()) << "the default screen is up from the first frame";
  ASSERT_LT(splash, items.size());
  // Both pictures are in the list at once; the higher index puts the splash on top and hides the
  // default screen beneath it.
  EXPECT_GT(splash, screen) << "the splash is drawn over it";

  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  items = drawn();
  EXPECT_EQ(FirstWithSprite(items, "LoadingBackground"), items.size()) << "the log-in scene's load took it down";
}

// Follows one on and off cycle through the persistent UI's calls and checks the real loading
// screen, the input block and the tips after each change.
TEST_F(RegisteredStartup, ThePersistentUiTurnsTheRealLoadingScreenOnWithItsTextAndOff) {
  WriteServerConfig();
  shell::PersistentManagers& root = Start(ui::RegisterManagers);
  ASSERT_TRUE(StepUntil([&] { return root.CurrentStep() > shell::PersistentManagers::kLastStep; }));
  harness_.StepFor(2.5f);
  auto* persistentUi = dynamic_cast<PersistentUIManager*>(root.m_PersistentUIManager.Get());
  ASSERT_NE(persistentUi, nullptr);
  auto* loading = dynamic_cast<LoadingScreenManager*>(persistentUi->m_LoadingScreenManager.Get());
  ASSERT_NE(loading, nullptr);
  // The registration hands one loading screen to the persistent UI, and the slot must hold that
  // same one. With two, a caller could turn on one screen and turn off the other.
  EXPECT_EQ(loading, LoadingScreenSlot(harness_.GetEngine()).Get()) << "the one loading screen";
  const shell::InputManager& input = engine::testing::The(harness_->FindFirst<shell::InputManager>());
  ASSERT_FALSE(loading->IsLoadingScreenActive()) << "the log-in scene's load took it down";
  // Checks the drawn picture as well as the manager's own flag, since the flag could be right
  // while nothing reaches the screen.
  const auto backgroundDrawn = [&] {
    harness_.Step();
    const auto& items = harness_->Facility<engine::UiScreen>().LastDrawList().items;
    return FirstWithSprite(items, "LoadingBackground") < items.size();
  };
  // The starting point: the background is absent now, so its appearance below is the work of the
  // call.
  EXPECT_FALSE(backgroundDrawn());

  persistentUi->SetLoadingScreenActive(true);
  EXPECT_TRUE(loading->IsLoadingScreenActive());
  // Turning the screen on must also block input, so that taps don't reach the controls hidden
  // behind it.
  EXPECT_TRUE(input.IsHardBlocked());
  EXPECT_TRUE(backgroundDrawn());
  // The journal adds up over the whole run, so the 1 is the start-up's splash; another one shown
  // here would make it 2.
  EXPECT_EQ(harness_.GetJournal().Count("loading", "TurnOnScreen splash"), 1u) << "the ordinary screen, no splash";

  // Without tips the rotation ended at once; the text call starts the next.
  harness_->Facility<core::TextTable>().Table().LoadJson(
      R"({"languages":[{"name":"English","code":"en"}],"terms":{"TIPS/TID_A":{"en":"Tip A"}}})", "tips");
  // With a single tip in the list the choice is certain, however the rotation picks, and the label
  // can be compared with a fixed text.
  loading->m_FlavorTids = {"TIPS/TID_A"};
  // Makes sure that the rotation found running after SetText was started by that call.
  ASSERT_FALSE(loading->IsTipsRotationRunning());
  persistentUi->SetText("Loading", false);
  EXPECT_TRUE(loading->IsTipsRotationRunning());
  const engine::Label* tip = loading->m_LoadingText_Base.Get();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(tip->Text(), "Tip A");

  // Turning off has to undo all the earlier effects: the screen, the input block and the rotation.
  // A block left behind would leave the player unable to tap anything.
  persistentUi->SetLoadingScreenActive(false);
  EXPECT_FALSE(loading->IsLoadingScreenActive());
  EXPECT_FALSE(input.IsHardBlocked());
  EXPECT_FALSE(backgroundDrawn());
  EXPECT_FALSE(loading->IsTipsRotationRunning()) << "the rotation ends with the screen";
}

}  // namespace

}  // namespace ui

/*
 * Drives the loading screen manager on a harness with recording slots and checks what each switch
 * leaves behind: device settings, input blocks, cameras, visible parts, journal entries and label
 * text. Every test builds its own harness and then a `Screen` on it, so no manager state passes
 * from one test to the next. The timed tests set a frame of 0.1 seconds and step the harness, so
 * waits are measured in frames and not in real time.
 */
#include "ui/loading/loading_screen_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/render/camera.h"
#include "engine/render/device_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"

namespace ui {

namespace {

// The persistent interface's loading screen with both faces, both bars and
// three tips, the recording input manager and the two cameras.
struct Screen {
  // Under `canvas` every part is a drawn node.
  explicit Screen(engine::Harness& harness, engine::Object* canvas = nullptr) : h(harness) {
    engine::Engine& e = h.GetEngine();
    // The texts are first read from the sample content, wherever the test
    // runs from; the tips below come on top.
    e.Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
    // The slots are filled before the manager is built, because it reaches the input and the
    // cameras through them.
    slots.FillAll(e);
    mainCamera = &e.CreateObject("MainCamera").Add<engine::Camera>();
    uiCamera = &e.CreateObject("UICamera").Add<engine::Camera>();
    slots.cameras.main = mainCamera;
    slots.cameras.ui = uiCamera;
    e.Facility<core::TextTable>().Table().LoadJson(
        R"({"languages":[{"name":"English","code":"en"}],"terms":{
          "TIPS/TID_A":{"en":"Tip A"},"TIPS/TID_B":{"en":"Tip B"},"TIPS/TID_C":{"en":"Tip C"}}})",
        "tips");
    // Without a canvas the parts are bare objects, which is enough for the tests that read only
    // flags, texts and the fill amount.
    auto part = [&](const char* name, engine::Object* parent) -> engine::Object& {
      engine::Object& o = e.CreateObject(name, parent);
      if (canvas != nullptr) o.Add<engine::RectNode>().SetSizeDelta({400, 40});
      return o;
    };
    root = &part("LoadingScreen", canvas);
    // The root stays inactive while the parts are made and bound, so the component first goes live
    // with its handles set.
    root->SetActive(false);
    LoadingScreenServices services;
    services.m_Input = &SlotsOf(e).input;
    services.m_Cameras = &SlotsOf(e).cameras;
    manager = &root->Add<LoadingScreenManager>(services);
    LoadingScreenSlot(e).Fill(*manager);
    defaultScreen = &part("Default", root);
    splash = &part("Splash", root);
    fakeBar = &part("FakeBar", root);
    realBar = &part("RealBar", defaultScreen);
    fill = &part("Fill", realBar).Add<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    realText = &part("RealText", defaultScreen).Add<engine::Label>();
    tip = &part("Tip", defaultScreen).Add<engine::Label>();
    manager->m_DefaultLoadingScreen = defaultScreen;
    manager->m_SplashLoadingScreen = splash;
    manager->m_ContainerFakeProgressBar = fakeBar;
    manager->m_ContainerRealProgressBar = realBar;
    manager->m_ImageRealLoadingBar = fill;
    manager->m_RealLoadingText = realText;
    manager->m_LoadingText_Base = tip;
    manager->m_FlavorTids = {"TIPS/TID_A", "TIPS/TID_B", "TIPS/TID_C"};
    // Both faces start hidden, so a test sees the manager itself show them. Going live turns
    // nothing on, as no request is waiting.
    defaultScreen->SetActive(false);
    splash->SetActive(false);
    root->SetActive(true);
  }

  engine::DeviceSettings& Device() { return h->Facility<engine::DeviceSettings>(); }
  engine::Object& Default() { return *defaultScreen; }
  engine::Object& Splash() { return *splash; }
  bool MainOn() const { return mainCamera->GetObject().ActiveSelf(); }
  bool UiOn() const { return uiCamera->GetObject().ActiveSelf(); }

  // Held by reference, so the harness has to be declared before the `Screen` and outlive it.
  engine::Harness& h;
  core_testing::RecordingSlots slots;
  engine::Camera* mainCamera = nullptr;
  engine::Camera* uiCamera = nullptr;
  engine::Object* root = nullptr;
  LoadingScreenManager* manager = nullptr;
  engine::Object* defaultScreen = nullptr;
  engine::Object* splash = nullptr;
  engine::Object* fakeBar = nullptr;
  engine::Object* realBar = nullptr;
  engine::Image* fill = nullptr;
  engine::Label* realText = nullptr;
  engine::Label* tip = nullptr;
};

TEST(LoadingScreenManager, TurningOnAndOffSetsTheDeviceTheBlockAndTheCameras) {
  engine::Harness h;
  Screen s(h);
  s.manager->TurnOnScreen(false);
  EXPECT_EQ(s.Device().LoadingPriority(), "High");
  EXPECT_EQ(s.Device().CollectorMode(), "Manual");
  EXPECT_EQ(s.slots.input.hardBlocks, std::vector<bool>{true});
  EXPECT_FALSE(s.MainOn());
  EXPECT_FALSE(s.UiOn());
  EXPECT_TRUE(s.Default().ActiveSelf());
  EXPECT_TRUE(s.manager->IsLoadingScreenActive());

  s.manager->TurnOffScreen();
  EXPECT_EQ(s.Device().Collections(), 1);
  EXPECT_EQ(s.Device().CollectorMode(), "Enabled");
  EXPECT_EQ(s.Device().LoadingPriority(), "BelowNormal");
  EXPECT_EQ(s.slots.input.hardBlocks, (std::vector<bool>{true, false}));
  EXPECT_TRUE(s.MainOn());
  EXPECT_TRUE(s.UiOn());
  EXPECT_FALSE(s.Default().ActiveSelf());
  EXPECT_FALSE(s.manager->IsLoadingScreenActive());
  // The collection comes before automatic collection is restored.
  const auto device = h.GetJournal().Find("device");
  ASSERT_GE(device.size(), 3u);
  // Turning off writes three device entries, the collection, the collector mode and the loading
  // priority, so the collection is third from the end.
  EXPECT_EQ(device[device.size() - 3].text, "Collect garbage");
  EXPECT_EQ(h.GetJournal().Count("loading", "TurnOnScreen"), 1u);
  EXPECT_EQ(h.GetJournal().Count("loading", "TurnOffScreen"), 1u);
}

TEST(LoadingScreenManager, TurningOffInTheMenusLeavesTheUiCameraOff) {
  engine::Harness h;
  Screen s(h);
  // An empty scene of this name is enough for the turn-off's menus check; nothing in it is used.
  h->GetScenes().CreateEmpty("Menus");
  s.manager->TurnOnScreen(false);
  s.manager->TurnOffScreen();
  EXPECT_TRUE(s.MainOn());
  // Turning on switched this camera off, and in the menus the turn-off does not touch it.
  EXPECT_FALSE(s.UiOn());
}

TEST(LoadingScreenManager, TurningOnAgainRepeatsTheSettingsWithoutASecondRotation) {
  engine::Harness h;
  Screen s(h);
  s.manager->TurnOnScreen(false);
  // The first tip is drawn within the turn-on itself, before any frame is stepped, so it can be
  // read straight away.
  const std::string firstTip = s.tip->Text();
  s.manager->TurnOnScreen(false);
  // The second call repeats the block and the device settings; only the part that depends on the
  // default screen being hidden is skipped.
  EXPECT_EQ(s.slots.input.hardBlocks, (std::vector<bool>{true, true}));
  EXPECT_EQ(h.GetJournal().Count("device", "Loading priority"), 2u);
  EXPECT_EQ(s.tip->Text(), firstTip) << "a second rotation would have drawn a new tip";
  // Calling this directly gets past the screen check and meets the rotation's own guard, which
  // returns because one is running.
  s.manager->SetLoadingText("anything", true);
  EXPECT_EQ(s.tip->Text(), firstTip);
  EXPECT_TRUE(s.manager->IsTipsRotationRunning());
}

TEST(LoadingScreenManager, ARotationStartedWhileHiddenEndsAtOnceAndTheNextStartsAfresh) {
  engine::Harness h;
  Screen s(h);
  // The default screen is hidden, so the loop's condition fails on entry: no tip is drawn, and the
  // handle does not report a running task that would hold back the next start.
  s.manager->SetLoadingText("Loading", false);
  EXPECT_FALSE(s.manager->IsTipsRotationRunning());
  EXPECT_EQ(s.tip->Text(), "");
  s.manager->TurnOnScreen(false);
  EXPECT_TRUE(s.manager->IsTipsRotationRunning());
  EXPECT_FALSE(s.tip->Text().empty());
}

TEST(LoadingScreenManager, TipsDoNotRepeatUntilAllWereShownAndTheirWindowGrows) {
  engine::HarnessOptions options;
  // A fixed seed gives the same tips and times on each run, so a failure can be repeated.
  options.randomSeed = 7;
  engine::Harness h(options);
  h.SetFrameTime(0.1f);
  Screen s(h);
  s.manager->TurnOnScreen(false);
  std::set<std::string> seen;
  std::string current = s.tip->Text();
  seen.insert(current);
  // The shortest and longest time of each tip in seconds. The offset grows by 5 with each tip, so
  // the third has an offset of 10 and lasts from 15 to 20.
  const float windows[3][2] = {{5, 10}, {10, 15}, {15, 20}};
  for (const auto& window : windows) {
    float shown = 0.0f;
    // The cap of 30 seconds lies above the longest window, so a stalled rotation fails the upper
    // bound below and does not loop for ever.
    while (s.tip->Text() == current && shown < 30.0f) {
      h.Step();
      shown += 0.1f;
    }
    // The slack covers rounding in the summed frames and a change that shows only once a frame has
    // passed: a tip drawn for 7.23 seconds runs out on the frame that reaches 7.3.
    EXPECT_GE(shown, window[0] - 0.05f);
    EXPECT_LE(shown, window[1] + 0.15f);
    current = s.tip->Text();
    seen.insert(current);
    // The first tip is in the set before the loop, so without repeats the second pass makes three
    // and ends it. The last window is reached only if a pass brought no new tip.
    if (seen.size() == 3) break;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Tip A", "Tip B", "Tip C"}));
}

TEST(LoadingScreenManager, AnEmptyTipListShowsNoTipAndEndsTheRotation) {
  engine::Harness h;
  Screen s(h);
  s.manager->m_FlavorTids.clear();
  s.manager->TurnOnScreen(false);
  // Both the working copy and its refill are empty, so the loop breaks before it draws a number or
  // touches the label.
  h.Step(3);
  EXPECT_EQ(s.tip->Text(), "");
  EXPECT_FALSE(s.manager->IsTipsRotationRunning());
}

TEST(LoadingScreenManager, TheSplashOutlastsAnEarlyTurnOff) {
  engine::Harness h;
  h.SetFrameTime(0.1f);
  Screen s(h);
  s.manager->TurnOnScreen(true);
  EXPECT_TRUE(s.Splash().ActiveSelf());
  EXPECT_EQ(h.GetJournal().Count("loading", "TurnOnScreen splash"), 1u);
  h.StepFor(0.5f);
  // This hides the default screen only, so the screen still counts as active through the splash.
  s.manager->TurnOffScreen();
  EXPECT_TRUE(s.manager->IsLoadingScreenActive());
  // 0.5 and 1.3 make 1.8 seconds, short of the splash's two; the next 0.3 bring it to 2.1 and past
  // the end.
  h.StepFor(1.3f);
  EXPECT_TRUE(s.Splash().ActiveSelf());
  h.StepFor(0.3f);
  EXPECT_FALSE(s.Splash().ActiveSelf());
  EXPECT_FALSE(s.manager->IsLoadingScreenActive());
}

TEST(LoadingScreenManager, RealProgressFillsTheBarAndTheNextLoadingStartsIndeterminate) {
  engine::Harness h;
  Screen s(h);
  s.manager->TurnOnScreen(false);
  s.manager->SetRealLoading("Assets: 3/4", 3, 4);
  EXPECT_FLOAT_EQ(s.fill->FillAmount(), 0.75f);
  EXPECT_EQ(s.realText->Text(), "Assets: 3/4");
  EXPECT_TRUE(s.realBar->ActiveSelf());
  EXPECT_FALSE(s.fakeBar->ActiveSelf());
  EXPECT_EQ(h.GetJournal().Count("loading", "SetRealLoading Assets: 3/4"), 1u);
  // Turning off brings the animated bar back, so the second turn-on opens with it although nothing
  // asks for it in between.
  s.manager->TurnOffScreen();
  s.manager->TurnOnScreen(false);
  EXPECT_FALSE(s.realBar->ActiveSelf());
  EXPECT_FALSE(s.realText->GetObject().ActiveSelf());
  EXPECT_TRUE(s.fakeBar->ActiveSelf());
}

TEST(LoadingScreenManager, ServesTheContentLoadingSlot) {
  engine::Harness h;
  Screen s(h);
  // Goes through the slot and not through `s.manager`; the changed fill shows that both lead to
  // the same object. Progress can be set without the screen being turned on.
  LoadingScreenOf(h.GetEngine()).SetRealLoading("Definitions: 50%", 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(s.fill->FillAmount(), 0.5f);
  LoadingScreenOf(h.GetEngine()).CancelUpdateGPUMsg();  // nothing shows it, so nothing to stop
  EXPECT_EQ(h.GetJournal().CountAtLeast(engine::Level::Warning), 0u);
}

TEST(LoadingScreenManager, TheDrawListShowsTheScreenItsBarAndItsTip) {
  engine::Harness h;
  h.SetScreen(1920, 1080);
  engine::Object& canvas = h->CreateObject("Canvas");
  canvas.Add<engine::Canvas>();
  // Passing the canvas gives each part a sized node below it, which the draw list needs to show
  // them.
  Screen s(h, &canvas);
  s.manager->TurnOnScreen(false);
  s.manager->SetRealLoading("Assets: 3/4", 3, 4);
  // The list read below is that of the last frame, so a step has to follow the changes.
  h.Step();
  const engine::DrawList& list = h->Facility<engine::UiScreen>().LastDrawList();
  const engine::DrawItem* bar = list.First("Fill");
  ASSERT_NE(bar, nullptr);
  // The dump names the fill method next to the amount, so one search checks both.
  EXPECT_NE(engine::DumpDrawItem(*bar).find("fill=horizontal 0.75"), std::string::npos) << engine::DumpDrawItem(*bar);
  const engine::DrawItem* realText = list.First("RealText");
  const engine::DrawItem* tip = list.First("Tip");
  ASSERT_TRUE(realText != nullptr && tip != nullptr) << engine::DumpDrawList(list);
  EXPECT_EQ(realText->text, "Assets: 3/4");
  // Which tip comes up is random, so the drawn text is compared with the label and then checked
  // not to be empty.
  EXPECT_EQ(tip->text, s.tip->Text());
  EXPECT_FALSE(tip->text.empty());
}

}  // namespace

}  // namespace ui

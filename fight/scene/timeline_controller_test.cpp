#include "fight/scene/timeline_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "core/testing/recording_slots.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "fight/scene/character_timeline_controller.h"
#include "fight/scene/map_setup_handler.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/testing/gameplay_scene.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

using Type = TimelineController::TimelineType;
using Log = std::vector<std::string>;

// The name is taken by value, since the coroutine outlives the call that made it; the log is only
// pointed to and must outlive the task.
engine::Task Routine(Log* log, std::string name, float seconds) {
  log->push_back(name + " start");
  co_await engine::Seconds(seconds);
  log->push_back(name + " end");
}

// The lambda makes a new task on each call, so a routine started twice logs twice.
TimelineController::Routine Named(Log& log, const char* name, float seconds = 1.0f) {
  return [&log, name, seconds] { return Routine(&log, name, seconds); };
}

// A cutscene of 2 s whose characters enter at 1.5 s.
std::shared_ptr<engine::TimelineAsset> Cutscene(const char* name) {
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->name = name;
  asset->duration = 2.0;
  // The two markers leave gaps the tests aim at: stepping to 0.7 s passes the first only, stepping
  // to 1.0 s does not reach the second. No marker exists for the other events, so their routines
  // can start only in the controller's final pass.
  engine::TimelineTrack callbacks = TimelineCallbackTrack::Make();
  callbacks.markers.push_back(
      std::make_shared<TimelineCallbackMarker>(0.5, CallbackEventType::VERSUS_SCREEN, true, true));
  callbacks.markers.push_back(
      std::make_shared<TimelineCallbackMarker>(1.5, CallbackEventType::CHARACTERS_ENTRY, true, true));
  asset->tracks.push_back(std::move(callbacks));
  return asset;
}

struct Cutscenes {
  Cutscenes() {
    slots.FillAll(h.GetEngine());
    settings.values[SettingId::SHOW_GAMEPLAY_CUTSCENES] = true;
    // The settings go in after FillAll, so the controller reads the value each test sets here.
    SlotsOf(h.GetEngine()).settings.Fill(settings);
    engine::Object& map = h->CreateObject("Map");
    director = &map.Add<engine::TimelinePlayer>();
    controller = &map.Add<TimelineController>(FindTimelineControllerServices(h.GetEngine()));
    controller->m_Director = director;
    controller->m_TimelinesDictionary[Type::INTRO] = Cutscene("intro");
    controller->m_TimelinesDictionary[Type::VICTORY] = Cutscene("victory");
    mapSetup = &map.Add<MapSetupHandler>();
    controller->m_MapSetup = mapSetup;
    engine::Object& overlay = h->CreateObject("Victory");
    overlay.SetActive(false);
    mapSetup->m_VictoryController = &overlay.Add<VictoryDefeatController>();
    // The controller subscribes to the director's stop when it is enabled, and m_Director was
    // assigned after it was added. Without this toggle it would not hear the cutscene end.
    controller->SetEnabled(false);
    controller->SetEnabled(true);
    h.Step();
  }
  // Every start through this helper is skippable; a test that needs otherwise calls StartTimeline
  // itself.
  engine::TaskHandle Start(Type kind, bool play = true) {
    return engine::StartTask(*controller, controller->StartTimeline(kind, play, true));
  }
  // A tap: pressed in one frame, released in the next.
  void Press() { h.Tap(engine::Vec2{10.0f, 10.0f}); }

  engine::Harness h;
  core_testing::RecordingSlots slots;
  core_testing::RecordingSettings settings;
  engine::TimelinePlayer* director = nullptr;
  TimelineController* controller = nullptr;
  MapSetupHandler* mapSetup = nullptr;
  Log log;
};

TEST(TimelineController, WithCutscenesOffTheRoutinesStartAtOnceAndTheTaskEndsWithThem) {
  Cutscenes c;
  // Changed after the fixture is built, which works because the controller reads the setting at
  // each start.
  c.settings.values[SettingId::SHOW_GAMEPLAY_CUTSCENES] = false;
  c.controller->SetCallback(CallbackEventType::CHARACTERS_ENTRY, Named(c.log, "entry"));
  engine::TaskHandle task = c.Start(Type::INTRO);
  // No step has been taken yet: the task runs up to its first wait within Start, and with nothing
  // to play that includes starting the routines.
  EXPECT_EQ(c.log, (Log{"entry start"}));
  EXPECT_FALSE(c.director->IsPlaying());
  ASSERT_TRUE(c.h.StepUntil([&] { return task.IsDone(); }, 200));
  EXPECT_EQ(c.log, (Log{"entry start", "entry end"}));
  EXPECT_TRUE(c.controller->m_Callbacks.empty());
}

TEST(TimelineController, APlayedCutsceneStartsEachRoutineAtItsMarker) {
  Cutscenes c;
  c.controller->SetCallback(CallbackEventType::CHARACTERS_ENTRY, Named(c.log, "entry", 0.1f));
  engine::TaskHandle task = c.Start(Type::INTRO);
  // One second lies past the versus marker at 0.5 s and short of the entry marker at 1.5 s, so the
  // log must still be empty.
  c.h.StepFor(1.0f);
  EXPECT_TRUE(c.log.empty());
  ASSERT_TRUE(c.h.StepUntil([&] { return task.IsDone(); }, 400));
  EXPECT_EQ(c.log, (Log{"entry start", "entry end"}));
  // Both markers are journalled, although only the entry has a routine.
  EXPECT_EQ(c.h.GetJournal().Count("fight.scene", "marker"), 2u);
}

TEST(TimelineController, APressSkipsToTheEndAndAFurtherPressStartsTheEndRoutines) {
  Cutscenes c;
  // Routines of 5 s keep the task running through all the presses; end routines of 0 s finish
  // without holding it up.
  c.controller->SetCallback(CallbackEventType::VERSUS_SCREEN, Named(c.log, "versus", 5.0f),
                            Named(c.log, "versus hide", 0.0f));
  c.controller->SetCallback(CallbackEventType::CHARACTERS_ENTRY, Named(c.log, "entry", 5.0f));
  engine::TaskHandle task = c.Start(Type::INTRO);
  c.h.StepFor(0.7f);
  EXPECT_EQ(c.log, (Log{"versus start"}));
  c.Press();
  // The entry had not fired: it starts now; the versus screen not again.
  EXPECT_EQ(c.log, (Log{"versus start", "entry start"}));
  c.Press();
  c.Press();
  // The first of the three presses skips the cutscene, and each of the other two starts the end
  // routine once, which makes two.
  EXPECT_EQ(std::count(c.log.begin(), c.log.end(), "versus hide start"), 2);
  EXPECT_FALSE(task.IsDone());
}

TEST(TimelineController, AVictoryPlayedToItsEndWaitsForAPressAndShowsItsOverlay) {
  const struct {
    const char* name;
    bool skip;
  } cases[] = {{"played to its end", false}, {"skipped", true}};
  for (const auto& k : cases) {
    Cutscenes c;
    // The cutscene has no marker for this event, so the routine can start only after the wait for
    // a press is over. That makes the log show whether the controller is still waiting.
    c.controller->SetCallback(CallbackEventType::ENEMIES_EXIT, Named(c.log, "exit", 0.0f));
    engine::TaskHandle task = c.Start(Type::VICTORY);
    if (k.skip) {
      // One frame of playing first, so that the press falls inside the running cutscene.
      c.h.Step();
      c.Press();
    }
    // Three seconds outlast the 2 s cutscene. Unskipped, it has ended and waits for a press;
    // skipped, the routine has already run.
    c.h.StepFor(3.0f);
    const VictoryDefeatController* overlay = c.mapSetup->m_VictoryController.Get();
    ASSERT_NE(overlay, nullptr);
    // The fixture created this overlay inactive, so only the controller can have shown it.
    EXPECT_TRUE(overlay->GetObject().ActiveSelf()) << k.name;
    if (!k.skip) {
      EXPECT_TRUE(c.log.empty()) << k.name;
      c.Press();
    }
    ASSERT_TRUE(c.h.StepUntil([&] { return task.IsDone(); }, 100)) << k.name;
    EXPECT_EQ(c.log, (Log{"exit start", "exit end"})) << k.name;
  }
}

// The cutscenes under a fight's screen, with its skip text, and a popups
// manager whose settings popup a test may show.
struct FightCutscenes : Cutscenes {
  FightCutscenes() {
    scene = fight_testing::BuildGameplayScene(h.GetEngine());
    skipText = &h->CreateObject("PressAnyKey");
    skipText->SetActive(false);
    scene.raidUi->m_PressAnyKeyToSkipText = skipText;
    popups = &h->CreateObject("Popups").Add<ui::PopupsManager>();
    settingsPopup = &h->CreateObject("SettingsPopup");
    popups->m_PopupReferencesList[ui::PopupKind::SETTINGS_BASE] = settingsPopup;
    h.Step();
  }
  void ShowSettings(bool shown) {
    // The list is emptied first, so calling with true twice leaves one popup, not two.
    popups->m_PopupsShown.clear();
    if (shown) popups->m_PopupsShown.emplace_back(settingsPopup);
  }
  bool SkipTextShown() const { return skipText->ActiveSelf(); }

  fight_testing::GameplayScene scene;
  engine::Object* skipText = nullptr;
  ui::PopupsManager* popups = nullptr;
  engine::Object* settingsPopup = nullptr;
};

TEST(TimelineController, OnlyASkippableIntroOrBossEntranceShowsTheSkipTextUntilItEnds) {
  // The kinds without an asset in the fixture can be tested too, because the cutscene is started
  // with play off: the routines run at once and only the kind and the skippable flag decide the
  // text.
  const struct {
    Type kind;
    bool skippable;
    bool shown;
  } cases[] = {{Type::INTRO, true, true},
               {Type::BOSS_ENTRANCE, true, true},
               {Type::STAGE_CHANGE, true, false},
               {Type::VICTORY, true, false},
               {Type::INTRO, false, false}};
  for (const auto& k : cases) {
    FightCutscenes c;
    c.controller->SetCallback(CallbackEventType::CHARACTERS_ENTRY, Named(c.log, "entry", 0.5f));
    engine::TaskHandle task = engine::StartTask(*c.controller, c.controller->StartTimeline(k.kind, false, k.skippable));
    // Read before any step, as the text is switched on ahead of the first wait.
    EXPECT_EQ(c.SkipTextShown(), k.shown) << static_cast<int>(k.kind) << " skippable=" << k.skippable;
    ASSERT_TRUE(c.h.StepUntil([&] { return task.IsDone(); }, 200));
    EXPECT_FALSE(c.SkipTextShown()) << static_cast<int>(k.kind);
  }
}

TEST(TimelineController, APressWhileTheSettingsPopupIsOpenSkipsNothing) {
  FightCutscenes c;
  c.controller->SetCallback(CallbackEventType::CHARACTERS_ENTRY, Named(c.log, "entry", 5.0f),
                            Named(c.log, "entry skip", 0.0f));
  engine::TaskHandle task = c.Start(Type::INTRO);
  c.h.Step();
  c.Press();
  ASSERT_EQ(c.log, (Log{"entry start"})) << "the first press skipped the cutscene";
  c.ShowSettings(true);
  c.Press();
  // Two presses with the popup open: had either counted, the end routine would be in the log and
  // the skip text hidden.
  c.Press();
  EXPECT_EQ(c.log, (Log{"entry start"}));
  EXPECT_TRUE(c.SkipTextShown());
  c.ShowSettings(false);
  // The same press that was ignored before now does both things, which shows that the popup alone
  // held it back. The task goes on because the 5 s entry is still running.
  c.Press();
  EXPECT_EQ(c.log, (Log{"entry start", "entry skip start", "entry skip end"}));
  EXPECT_FALSE(c.SkipTextShown());
  EXPECT_FALSE(task.IsDone());
}

TEST(CharacterTimelineController, TheTimelineIsStretchedToTheAnimation) {
  engine::Harness h;
  engine::Object& view = h->CreateObject("View");
  engine::Object& holder = h->CreateObject("Cameras", &view);
  CharacterTimelineController& timeline = view.Add<CharacterTimelineController>();
  engine::TimelinePlayer& director = view.Add<engine::TimelinePlayer>();
  timeline.m_Director = &director;
  timeline.m_CameraHolder = &holder;
  auto asset = std::make_shared<engine::TimelineAsset>();
  asset->duration = 2.0;
  timeline.m_TimelinesDictionary[CameraEffectType::BACK_TRACK] = asset;
  // Enabled again now that the holder is assigned, so that enabling can hide it.
  timeline.SetEnabled(false);
  timeline.SetEnabled(true);
  EXPECT_FALSE(holder.ActiveSelf());
  // A kind with no timeline has length zero.
  EXPECT_EQ(timeline.GetTimelineLength(CameraEffectType::SHOULDER_CLOSEUP), 0.0);
  engine::TaskHandle task = engine::StartTask(timeline, timeline.StartTimeline(CameraEffectType::BACK_TRACK, 1.0f));
  h.Step();
  // The camera holder is active only while the timeline runs: hidden on enabling, shown here,
  // hidden again at the end.
  EXPECT_TRUE(holder.ActiveSelf());
  // Outside a fight the play speed is 1.
  EXPECT_EQ(director.Speed(), 2.0);
  ASSERT_TRUE(h.StepUntil([&] { return task.IsDone(); }, 200));
  EXPECT_FALSE(holder.ActiveSelf());
}

}  // namespace

}  // namespace fight

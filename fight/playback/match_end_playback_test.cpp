// The match end on the client's own fight scene: each result's timeline,
// animations and text; which waits survive with visuals off; the freeze
// once the skull counters agree; and the tutorial's closing event.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/animation_wait.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/playback_scene.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/root/persistent_managers.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using fight_testing::PlaybackScene;
using Raid::SimulationType;
using Raid::SimulatorState;

// At 0.01 s a step, the 0.025 tolerances below allow for two frames of delay plus rounding in the
// summed time. A test that checks times must also hand this value to the harness with
// SetFrameTime.
constexpr float kFrame = 0.01f;

// When, from the start of a task, the fight interface froze and the
// result's timeline began; -1 when they never did.
struct EndRun {
  // Times start at -1 because 0 is a real result: with visuals off, an event can come before the
  // first step.
  float frozeAt = -1.0f;
  float timelineAt = -1.0f;
  float endLineAt = -1.0f;
  bool ended = false;
};

// Runs a result's task to its end, or for at most 60 counted seconds, and notes when each event is
// first seen. Time is counted by adding kFrame per step, so the times are seconds only if the
// caller has set that frame time. The surrender test leaves it unset and reads nothing but ended.
EndRun RunEnd(PlaybackScene& s, engine::Task task) {
  EndRun run;
  // The freeze is noted as the first moment the interface is inactive, so it has to be active
  // beforehand. An interface already hidden would be noted as frozen at 0.
  s.screen->ShowUI(true);
  engine::TaskHandle handle = engine::StartTask(*s.playback, std::move(task));
  bool down = false;
  float elapsed = 0.0f;
  // Each field is written only while it is still below zero, so it keeps the first sighting
  // however often the check runs.
  const auto note = [&] {
    if (run.frozeAt < 0.0f && !s.screen->IsUIActive()) run.frozeAt = elapsed;
    if (run.timelineAt < 0.0f && s.Lines("fight.scene", "timeline") > 0) run.timelineAt = elapsed;
    if (run.endLineAt < 0.0f && s.Lines("fight.playback", "end") > 0) run.endLineAt = elapsed;
  };
  // StartTask already runs the task up to its first wait. Checking before any step lets events
  // from that stretch count as 0 rather than 0.01.
  note();
  while (handle.IsRunning() && elapsed < 60.0f) {
    // A press lasts one frame: down in one turn, up in the next. A task with several press waits
    // therefore gets a fresh press for each one instead of a pointer that stays held.
    if (down) {
      s.h.PointerUp(0);
      down = false;
    } else if (s.game->m_WaitingForAnyPress) {
      s.h.PointerDown(0, engine::Vec2{5.0f, 5.0f});
      down = true;
    }
    s.h.Step();
    elapsed += kFrame;
    note();
  }
  // The task may end in the very frame of a press, which leaves the loop before its release.
  if (down) s.h.PointerUp(0);
  run.ended = !handle.IsRunning();
  return run;
}

// Hands out the live counters, so tests can write to them even through a const scene. Throwing
// makes a missing counter widget a test failure with a message instead of a null dereference.
GameplayHUDManager& Skulls(const PlaybackScene& s) {
  GameplayHUDManager* hud = s.screen->m_GameplayHUDManager.Get();
  if (hud == nullptr) throw std::logic_error("the fight screen has no skull counters");
  return *hud;
}

// A missing view or controller reads as IDLE. No case below expects that state, so such a gap
// fails the comparison.
AnimState AnimOf(const CharacterHandler* view) {
  const AnimationController* controller = view != nullptr ? view->m_AnimationController.Get() : nullptr;
  return controller != nullptr ? controller->m_AnimState : AnimState::IDLE;
}

// Starts each handler on a fresh scene and compares what both sides play with the table. Timeline
// and result are separate columns because they differ: a draw uses the VICTORY timeline with both
// sides celebrating, while out of rounds uses the DEFEAT one with both sides beaten.
TEST(MatchEndPlayback, EachResultPlaysItsTimelineAndAnimationsOnBothSidesWithItsText) {
  using Handler = engine::Task (VisualizationManager::*)();
  const struct {
    const char* name;
    Handler handler;
    const char* result;
    const char* timeline;
    AnimState local;
    AnimState other;
    const char* text;
  } cases[] = {
      {"a win", &VisualizationManager::PlayerWins, "VICTORY", "VICTORY", AnimState::VICTORY, AnimState::DEFEAT,
       "GAMEPLAY/TID_VICTORY"},
      {"a loss", &VisualizationManager::PlayerLoses, "DEFEAT", "DEFEAT", AnimState::DEFEAT, AnimState::VICTORY,
       "POPUPS/TID_DEFEAT"},
      {"a draw", &VisualizationManager::PlayerDraw, "DRAW", "VICTORY", AnimState::VICTORY, AnimState::VICTORY,
       "POPUPS/TID_DRAW"},
      {"out of rounds", &VisualizationManager::PlayerOutOfRounds, "OUT_OF_ROUNDS", "DEFEAT", AnimState::DEFEAT,
       AnimState::DEFEAT, "POPUPS/TID_OUT_OF_ROUNDS"},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.Show(SimulatorState::PLAYER_WINS);
    // The expected list further down is built to the size of the side's own list, so an empty side
    // would match whatever state was asked for.
    ASSERT_FALSE(s.Views(false).empty()) << c.name;
    // The animations are looked at as the result's timeline begins.
    std::vector<AnimState> local;
    std::vector<AnimState> other;
    engine::TaskHandle handle = engine::StartTask(*s.playback, (s.playback->*c.handler)());
    // Stops at the first frame with a timeline line, within 1000 steps or 10 s at this frame time.
    // Running the task to its end first would read the animations too late.
    ASSERT_TRUE(s.h.StepUntil([&] { return s.Lines("fight.scene", "timeline") > 0; }, 1000)) << c.name;
    for (const CharacterHandler* view : s.Views(true)) local.push_back(AnimOf(view));
    for (const CharacterHandler* view : s.Views(false)) other.push_back(AnimOf(view));
    EXPECT_EQ(local, std::vector<AnimState>(local.size(), c.local)) << c.name;
    EXPECT_EQ(other, std::vector<AnimState>(other.size(), c.other)) << c.name;
    EXPECT_EQ(s.LastField("fight.scene", "timeline", "name"), c.timeline) << c.name;
    EXPECT_EQ(s.LastField("fight.playback", "end", "result"), c.result) << c.name;
    // The end line carries the translated text in upper case, so the expected text goes through
    // the same two calls and the test holds for whichever language is loaded.
    EXPECT_EQ(s.LastField("fight.playback", "end", "text"), GameUtils::ToUpper(GameUtils::GetTranslation(c.text)))
        << c.name;
    EXPECT_GE(s.SecondsToEnd(handle, 60.0f, true), 0.0f) << c.name;
  }
}

// With visuals on and counters agreeing, the freeze comes after 1 s and the timeline 2 s later;
// without visuals both drop to 0. Counters that lag hold the freeze until 5 s in either mode. The
// first second is not added on top, as the freeze is then at 5 and not 6, and the timeline follows
// at 7 or, without visuals, at once.
TEST(MatchEndPlayback, WithVisualsOffOnlyTheSkullCountersWaitIsKept) {
  const struct {
    const char* name;
    bool visuals;
    bool countersAgree;
    float frozeAt;
    float timelineAt;
    std::size_t timeOuts;  // the counters' wait that gave up says so
  } cases[] = {
      {"counters agree", true, true, 1.0f, 3.0f, 0},
      {"counters agree, visuals off", false, true, 0.0f, 0.0f, 0},
      {"counters behind", true, false, 5.0f, 7.0f, 1},
      {"counters behind, visuals off", false, false, 5.0f, 5.0f, 1},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0004", SimulationType::PVP);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    s.Show(SimulatorState::PLAYER_WINS);
    Raid::SimBoard& board = *s.game->m_Simulator->m_SimBoard;
    board.m_KillCountPlayer1 = 3;
    board.m_KillCountPlayer2 = 1;
    // The simulation has 3 kills for the player. A displayed 2 stays one short for the whole run,
    // so the wait can end only by its time limit.
    Skulls(s).m_VisualizationKillCountPlayer = c.countersAgree ? 3 : 2;
    Skulls(s).m_VisualizationKillCountEnemy = 1;
    const EndRun run = RunEnd(s, s.playback->PlayerWins());
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_NEAR(run.frozeAt, c.frozeAt, 0.025f) << c.name;
    EXPECT_NEAR(run.timelineAt, c.timelineAt, 0.025f) << c.name;
    // The timings alone would not show why the wait ended. The log line does: one for a wait that
    // gave up, none for counters that agreed.
    EXPECT_EQ(s.Lines(GameUtils::kAnimationWaitChannel, "wait timed out"), c.timeOuts) << c.name;
    if (c.timeOuts > 0) {
      EXPECT_EQ(s.LastField(GameUtils::kAnimationWaitChannel, "wait timed out", "for"), "skull_counters") << c.name;
    }
  }
}

// Both raids run as trainings with visuals off, yet in raid_0008 the end line still comes after
// 1.75 s, while in raid_0013 it comes at once. The wait hangs on the raid and not on the
// simulation type.
TEST(MatchEndPlayback, TheFirstTutorialsVictoryWaitIsKeptWithVisualsOff) {
  const struct {
    const char* raid;
    float endLineAt;
  } cases[] = {
      {"raid_0008", 1.75f},
      {"raid_0013", 0.0f},
  };
  for (const auto& c : cases) {
    PlaybackScene s(c.raid, SimulationType::TRAINING);
    ASSERT_TRUE(s.loaded) << c.raid;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = true;
    s.Show(SimulatorState::PLAYER_WINS);
    const EndRun run = RunEnd(s, s.playback->PlayerWins());
    ASSERT_TRUE(run.ended) << c.raid;
    EXPECT_NEAR(run.endLineAt, c.endLineAt, 0.025f) << c.raid;
  }
}

TEST(MatchEndPlayback, ASurrenderInATrainingSendsNoClosingTutorialEvent) {
  for (const bool surrendered : {true, false}) {
    PlaybackScene s("raid_0008", SimulationType::TRAINING);
    ASSERT_TRUE(s.loaded) << surrendered;
    s.playback->m_DebugNoVisuals = true;
    // The flag is set before the losing task starts, so the task sees it from its first line.
    s.game->m_Surrender = surrendered;
    s.Show(SimulatorState::PLAYER_LOSES);
    ASSERT_TRUE(RunEnd(s, s.playback->PlayerLoses()).ended) << surrendered;
    // The same defeat is played both ways, so the surrender flag alone decides between no event
    // and exactly one. The end line below reads DEFEAT in both cases.
    EXPECT_EQ(s.Lines("fight.tutorial", "event"), surrendered ? 0u : 1u) << surrendered;
    if (!surrendered) {
      EXPECT_EQ(s.LastField("fight.tutorial", "event", "content"), "1_99_99_TutorialEnded");
    }
    EXPECT_EQ(s.LastField("fight.playback", "end", "result"), "DEFEAT") << surrendered;
  }
}

TEST(MatchEndPlayback, EachResultPlaysItsJingle) {
  PlaybackScene s("raid_0004", SimulationType::PVP);
  ASSERT_TRUE(s.loaded);
  // The root only as far as the jingles reach it: created, not started.
  engine::Object& rootObject = s.h->CreateObject("Root");
  // The order matters: the object is inactive while its components are added, and each is disabled
  // before the object is activated again. Activating it earlier would let them start.
  rootObject.SetActive(false);
  auto& audio = rootObject.Add<shell::AudioManager>();
  audio.SetEnabled(false);
  auto& root = rootObject.Add<shell::PersistentManagers>();
  root.SetEnabled(false);
  // PlaySound reaches the songs through the root, so this link must be in place before the first
  // case.
  root.m_AudioManager = &audio;
  rootObject.SetActive(true);
  // Each clip has its own name, which the journal repeats, so "play victory" shows which of the
  // three songs was chosen. Out of rounds has no song of its own and shares the defeat one.
  audio.m_VictoryScreenSong = std::make_shared<engine::AudioClip>(engine::AudioClip{"victory", 1.0f});
  audio.m_DefeatScreenSong = std::make_shared<engine::AudioClip>(engine::AudioClip{"defeat", 1.0f});
  audio.m_DrawScreenSong = std::make_shared<engine::AudioClip>(engine::AudioClip{"draw", 1.0f});
  const struct {
    Raid::MatchResult result;
    const char* clip;
  } cases[] = {
      {Raid::MatchResult::VICTORY, "play victory"},
      {Raid::MatchResult::DEFEAT, "play defeat"},
      {Raid::MatchResult::DRAW, "play draw"},
      {Raid::MatchResult::OUT_OF_ROUNDS, "play defeat"},
  };
  for (const auto& c : cases) {
    // All four cases share one scene and journal. Without clearing, the second case would find two
    // play lines and fail the count.
    s.h.GetJournal().Clear();
    s.playback->PlaySound(c.result);
    const std::vector<engine::JournalEntry> played = s.h.GetJournal().Find("audio", "play ");
    ASSERT_EQ(played.size(), 1u) << c.clip;
    EXPECT_EQ(played[0].text, c.clip);
  }
}

}  // namespace

}  // namespace fight

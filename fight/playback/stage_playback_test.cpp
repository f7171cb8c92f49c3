// The stage transition on the client's own fight scene: the boss stage's
// camera, music, name and greeting; the stage title and the enemies' entry
// when no cutscene plays; the titles a boss entrance registers; and the
// first tutorial's bars by stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/audio/audio.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/label.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/timeline_controller.h"
#include "fight/testing/playback_scene.h"
#include "sim/combat/character.h"
#include "sim/match/simulator.h"

namespace fight {

namespace {

using fight_testing::PlaybackScene;
using Raid::SimulationType;
using Raid::SimulatorState;
using TimelineKind = TimelineController::TimelineType;

// Seconds per simulated frame. It is both the scene's frame time and the amount added to a title's
// seconds, so the two must stay equal; the 0.03 tolerances below are three frames.
constexpr float kFrame = 0.01f;

// How long a title label shows while a task runs, and what it said.
struct TitleSeen {
  // Grows by one frame for each step that ends with the label active, so exactly zero means it was
  // never seen.
  float seconds = 0.0f;
  std::string text;
};

// Runs `task` to its end (presses given when the fight asks), watching the
// stage and the boss title; -1 in `ended` when it never ends.
struct StageRun {
  TitleSeen stage;
  TitleSeen boss;
  // Both priorities stay -1 when the boss title never shows, and also read -1 when the map holds
  // no such camera.
  int bossCameraAtBossTitle = -1;
  int mainCameraAtBossTitle = -1;
  bool interfaceHidden = false;
  // True when the task finished within the 60 simulated seconds that `RunWatchingTitles` allows;
  // the other fields are filled in either way.
  bool ended = false;
};

int Priority(const engine::Ref<engine::VirtualCamera>& camera) {
  const engine::VirtualCamera* shown = camera.Get();
  return shown != nullptr ? shown->priority : -1;
}

std::string TextOf(const engine::Ref<engine::Label>& label) {
  const engine::Label* shown = label.Get();
  return shown != nullptr ? std::string(shown->Text()) : std::string();
}

// Starts the task on the playback and steps the scene one frame at a time, sampling the titles
// after each step. The handles of both title labels are read once before the start, so they must
// already be bound.
StageRun RunWatchingTitles(PlaybackScene& s, engine::Task task) {
  StageRun run;
  const engine::Object& stageTitle = PlaybackScene::ObjectOf(s.screen->m_RaidTitle.Get());
  const engine::Object& bossTitle = PlaybackScene::ObjectOf(s.screen->m_BossTitle.Get());
  engine::TaskHandle handle = engine::StartTask(*s.playback, std::move(task));
  bool down = false;
  // The limit of 60 simulated seconds, about 6000 steps, turns a task that never finishes into a
  // failed `ended` check instead of a hanging test.
  for (float elapsed = 0.0f; handle.IsRunning() && elapsed < 60.0f; elapsed += kFrame) {
    // A press lasts one step: down in one frame, up in the next. The release comes first, so a
    // fight that is still waiting gets a fresh press rather than a held one.
    if (down) {
      s.h.PointerUp(0);
      down = false;
    } else if (s.game->m_WaitingForAnyPress) {
      s.h.PointerDown(0, engine::Vec2{5.0f, 5.0f});
      down = true;
    }
    s.h.Step();
    // Latches: a single frame without the interface is enough, even if it is back before the task
    // ends.
    if (!s.screen->IsUIActive()) run.interfaceHidden = true;
    if (stageTitle.ActiveSelf()) {
      run.stage.seconds += kFrame;
      run.stage.text = TextOf(s.screen->m_RaidTitle);
    }
    if (bossTitle.ActiveSelf()) {
      run.boss.seconds += kFrame;
      run.boss.text = TextOf(s.screen->m_BossTitle);
      // Overwritten on each frame the title shows, so the run keeps the priorities of the title's
      // last visible frame.
      run.bossCameraAtBossTitle = Priority(s.map->m_BossCamera);
      run.mainCameraAtBossTitle = Priority(s.map->m_MainCamera);
    }
  }
  // The task can end on the very step that took the press; the pointer must not stay down in the
  // scene.
  if (down) s.h.PointerUp(0);
  run.ended = !handle.IsRunning();
  return run;
}

// Makes the shown stage's first enemy the sample's first boss.
void MakeBossStage(Raid::SimulatorStateSnapshot& shown) {
  // Changes the first character that is not a player's and stops there; a stage without enemies is
  // left as it was.
  for (const Raid::CharacterPtr& character : shown.m_StageCharacters) {
    if (character->m_IsPlayer) continue;
    character->m_DefId = "enemy_0010";
    character->m_Name = "Vulkar the Forgeheart";
    character->m_BossIdName = Raid::BossIdName::BOSS_SPAWN_VULCANUS;
    return;
  }
}

// Takes the number as the player reads it, one above `m_CurrentStage`: the stage with index 1 is
// titled with 2.
std::string StageTitle(int shown) {
  return GameUtils::GetTranslation("GAMEPLAY/TID_TEXT_STAGE") + " " + std::to_string(shown);
}

std::size_t Count(const std::vector<std::string>& calls, const std::string& prefix) {
  std::size_t count = 0;
  for (const std::string& call : calls) {
    // `rfind` with position 0 can match only at the start of the call, so a prefix that appears
    // further in is not counted.
    if (call.rfind(prefix, 0) == 0) ++count;
  }
  return count;
}

TEST(StagePlayback, ABossStageSwitchesCameraAndMusicShowsItsNameAndEndsWithOneGreeting) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::NEXT_STAGE);
  shown.m_CurrentStage = 1;
  MakeBossStage(shown);
  // Every hero has a greeting for this boss: one of them speaks it.
  std::vector<const HeroDef*> heroes;
  for (const Raid::CharacterPtr& character : s.game->m_Simulator->m_StageCharacters) {
    if (!character->m_IsPlayer) continue;
    const HeroDef& hero = GameUtils::GameData().GetHeroById(*character->m_DefId);
    // The definitions come from the shared game data, not from this scene, so what is put here
    // outlives the scene unless it is removed again.
    hero.m_LoadedVoicelinesDictionary.emplace();
    hero.m_LoadedVoicelinesDictionary->Add(VoiceLineType::BOSS_SPAWN_VULCANUS,
                                           {std::make_shared<engine::AudioClip>(engine::AudioClip{"boss", 1.0f})});
    heroes.push_back(&hero);
  }

  const StageRun run = RunWatchingTitles(s, s.playback->NextStage());
  // Must come before the first assertion after the run: a failing `ASSERT_` returns from the test
  // at once and would leave the clips in the shared definitions for later tests.
  for (const HeroDef* hero : heroes) hero->m_LoadedVoicelinesDictionary.reset();
  ASSERT_TRUE(run.ended);
  const std::string name = GameUtils::GetTranslation("ENEMY/TID_ENEMY_0010_NAME");
  // Without this check a missing translation could let the comparisons below pass on two empty
  // strings.
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(run.boss.text, name);
  EXPECT_EQ(s.LastField("fight.playback", "banner", "text"), name);
  EXPECT_NEAR(run.boss.seconds, 2.0f, 0.03f);
  EXPECT_EQ(run.stage.seconds, 0.0f);
  EXPECT_EQ(run.bossCameraAtBossTitle, 1);
  EXPECT_EQ(run.mainCameraAtBossTitle, 0);
  EXPECT_EQ(Count(s.slots.audio.calls, "PlayRaidMusic boss"), 1u);
  // Each hero was given a clip for this boss, so a count of one shows that a single hero was
  // picked to speak.
  EXPECT_EQ(Count(s.slots.audio.calls, "PlayVoiceLine"), 1u);
}

TEST(StagePlayback, WithoutACutsceneTheStageTitleAndTheEnemiesStillCome) {
  const struct {
    const char* name;
    SimulationType type;
    bool visuals;
    bool mapTimelines;
    bool title;          // only raids show the stage's number
    float titleSeconds;  // without visuals it does not hold the stage
  } cases[] = {
      {"visuals off", SimulationType::RAID_PVE, false, true, true, 0.0f},
      {"the map's cutscenes off", SimulationType::RAID_PVE, true, false, true, 0.5f},
      {"a training", SimulationType::TRAINING, true, true, false, 0.0f},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", c.type);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.playback->m_DebugNoVisuals = !c.visuals;
    // An empty map id is how this case gets a map without cutscenes.
    if (!c.mapTimelines) s.map->m_MapId.clear();
    s.Show(SimulatorState::NEXT_STAGE).m_CurrentStage = 1;
    // The interface starts shown, so `interfaceHidden` can become true only if the transition
    // itself hides it.
    s.screen->ShowUI(true);

    const StageRun run = RunWatchingTitles(s, s.playback->NextStage());
    ASSERT_TRUE(run.ended) << c.name;
    EXPECT_FALSE(run.interfaceHidden) << c.name;
    if (c.title) {
      EXPECT_EQ(s.LastField("fight.playback", "banner", "text"), StageTitle(2)) << c.name;
      // The run records text only from a visible label, so a title expected for 0 seconds has no
      // text to compare; the banner record above covers that case.
      if (c.titleSeconds > 0.0f) {
        EXPECT_EQ(run.stage.text, StageTitle(2)) << c.name;
      }
      EXPECT_NEAR(run.stage.seconds, c.titleSeconds, 0.03f) << c.name;
      EXPECT_EQ(s.LastField("fight.playback", "banner", "kind"), "stage") << c.name;
    } else {
      EXPECT_EQ(s.Lines("fight.playback", "banner"), 0u) << c.name;
    }
    // An empty list would let the loop below pass without checking a single enemy.
    ASSERT_FALSE(s.Views(false).empty()) << c.name;
    for (const CharacterHandler* enemy : s.Views(false)) {
      EXPECT_TRUE(enemy != nullptr && PlaybackScene::ObjectOf(enemy).ActiveSelf()) << c.name;
    }
  }
}

TEST(StagePlayback, ABossEntranceWithoutABossShowsTheStageTitleAndKeepsTheCameras) {
  const struct {
    const char* name;
    bool boss;
    float seconds;
    int bossCamera;
    int mainCamera;
  } cases[] = {
      {"no boss among the stage", false, 0.5f, 0, 1},
      {"a boss", true, 2.0f, 1, 0},
  };
  for (const auto& c : cases) {
    PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    Raid::SimulatorStateSnapshot& shown = s.Show(SimulatorState::NEXT_STAGE);
    shown.m_CurrentStage = 2;
    if (c.boss) MakeBossStage(shown);
    // Registers the entrance's callbacks before the timeline starts; the test starts the timeline
    // directly instead of going through `NextStage`.
    s.playback->SetupTimelineCallbacks(TimelineKind::BOSS_ENTRANCE);
    const StageRun run = RunWatchingTitles(
        s, s.map->m_TimelineController.Get()->StartTimeline(TimelineKind::BOSS_ENTRANCE, false, true));
    ASSERT_TRUE(run.ended) << c.name;
    const TitleSeen& title = c.boss ? run.boss : run.stage;
    EXPECT_EQ(title.text, c.boss ? GameUtils::GetTranslation("ENEMY/TID_ENEMY_0010_NAME") : StageTitle(3)) << c.name;
    EXPECT_NEAR(title.seconds, c.seconds, 0.03f) << c.name;
    // Read after the task has ended, so this also checks that the camera choice outlasts the
    // title.
    EXPECT_EQ(Priority(s.map->m_BossCamera), c.bossCamera) << c.name;
    EXPECT_EQ(Priority(s.map->m_MainCamera), c.mainCamera) << c.name;
  }
}

TEST(StagePlayback, TheFirstTutorialsThirdBarComesFromItsSecondStage) {
  for (const int stage : {0, 1}) {
    PlaybackScene s("raid_0008", SimulationType::TRAINING);
    ASSERT_TRUE(s.loaded) << stage;
    s.playback->m_DebugNoVisuals = true;
    s.Show(SimulatorState::NEXT_STAGE).m_CurrentStage = stage;
    // Starting hidden means that an interface seen active at the end was switched on by the
    // transition.
    s.screen->ShowUI(false);
    ASSERT_TRUE(RunWatchingTitles(s, s.playback->NextStage()).ended) << stage;
    const std::vector<CharacterHandler*> heroes = s.Views(true);
    // Stops the test before the indexing below could run past the end of the list.
    ASSERT_EQ(heroes.size(), 3u);
    const auto hudShown = [](const CharacterHandler* view) {
      return PlaybackScene::ObjectOf(view->m_HUD.Get()).ActiveSelf();
    };
    EXPECT_FALSE(hudShown(heroes[0])) << stage;
    EXPECT_TRUE(hudShown(heroes[1])) << stage;
    // Only the third bar depends on the stage: index 0 gives hidden, shown, hidden, and index 1
    // gives hidden, shown, shown.
    EXPECT_EQ(hudShown(heroes[2]), stage > 0) << stage;
    // The first stage of a training leaves the interface hidden.
    EXPECT_EQ(s.screen->IsUIActive(), stage > 0) << stage;
  }
}

}  // namespace

}  // namespace fight

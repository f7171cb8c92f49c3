// The match start on the client's own fight scene: the entry of the
// characters against the environment and its pace, the versus screen's
// wait for a press, the scripted tutorials' fallen heroes, the wait for
// the loading screen and the home screen's values kept for after the match.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/audio/sound_id.h"
#include "engine/core/object.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/playback_scene.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "ui/loading/loading_screen_manager.h"
#include "ui/testing/home_stand_ins.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

using fight_testing::PlaybackScene;
using Raid::SimulationType;
using Raid::SimulatorState;

// A pace of 0.15 s is fifteen of these steps, so the 0.025 tolerance cannot mistake one
// character's entry for its neighbour's.
constexpr float kFrame = 0.01f;

// Reads the object's own active flag, the same one HideEveryView clears. An empty place counts as
// not shown.
bool Shown(const CharacterHandler* view) { return view != nullptr && PlaybackScene::ObjectOf(view).ActiveSelf(); }

// Has to run after Show and before the start task. A view left active would count as having
// entered at 0, whatever the task did.
void HideEveryView(const PlaybackScene& s) {
  for (const bool local : {true, false}) {
    for (CharacterHandler* view : s.Views(local)) {
      if (view != nullptr) PlaybackScene::ObjectOf(view).SetActive(false);
    }
  }
}

// A view's index in this list is its turn to enter. With three heroes, the first enemy has index 3
// and is due at 3 x 0.15 = 0.45 s.
std::vector<CharacterHandler*> HeroesThenEnemies(const PlaybackScene& s) {
  std::vector<CharacterHandler*> order = s.Views(true);
  const std::vector<CharacterHandler*> enemies = s.Views(false);
  order.insert(order.end(), enemies.begin(), enemies.end());
  return order;
}

// Compares the whole recorded call, so id 1 is not found in a call for id 12.
bool Played(const PlaybackScene& s, SoundId id) {
  const std::string call = "PlaySound " + std::to_string(static_cast<int>(id));
  for (const std::string& played : s.slots.audio.calls) {
    if (played == call) return true;
  }
  return false;
}

// Steps through the start and notes when each view is first active, then compares this with its
// index times 0.15 s. It also checks that the start against the environment leaves out the
// timeline and the versus screen.
TEST(MatchStartPlayback, ARaidAgainstTheEnvironmentBringsHeroesThenEnemiesAPaceApartBeforeTheCoin) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  s.Show(SimulatorState::START_RAID);
  HideEveryView(s);
  const std::vector<CharacterHandler*> order = HeroesThenEnemies(s);
  ASSERT_GT(s.Views(false).size(), 0u);

  engine::TaskHandle start = engine::StartTask(*s.playback, s.playback->StartRaid());
  std::map<const CharacterHandler*, float> cameAt;
  float coinAt = -1.0f;
  float elapsed = 0.0f;
  while (start.IsRunning() && elapsed < 20.0f) {
    // Looking before stepping puts the first hero, who stands as soon as the task starts, at 0.
    // The count check keeps later frames from overwriting the first sighting.
    for (const CharacterHandler* view : order) {
      if (Shown(view) && cameAt.count(view) == 0) cameAt[view] = elapsed;
    }
    if (coinAt < 0.0f && s.Lines("fight.raid", "coin") > 0) coinAt = elapsed;
    s.h.Step();
    elapsed += kFrame;
  }
  ASSERT_FALSE(start.IsRunning());
  // A view that did not appear has no entry in the map. The lookup below would create one with
  // time 0, so the sizes must match first.
  ASSERT_EQ(cameAt.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_NEAR(cameAt[order[i]], 0.15f * static_cast<float>(i), 0.025f) << "view " << i;
  }
  // The last enemy's pause comes before the coin.
  EXPECT_NEAR(coinAt, 0.15f * static_cast<float>(order.size()), 0.025f);
  EXPECT_TRUE(Played(s, SoundId::RAID_TITLE_APPEARS));
  EXPECT_EQ(s.Lines("fight.scene", "timeline"), 0u);
  EXPECT_FALSE(PlaybackScene::ObjectOf(s.playback->m_VersusAnimationContainer.Get()).ActiveSelf());
}

TEST(MatchStartPlayback, WithoutVisualsEveryoneStandsInTheFirstFrame) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.Show(SimulatorState::START_RAID);
  HideEveryView(s);
  s.playback->m_DebugNoVisuals = true;
  // No step follows: the task must bring everyone in before its first wait, in the stretch that
  // StartTask runs itself.
  engine::StartTask(*s.playback, s.playback->StartRaid());
  for (const CharacterHandler* view : HeroesThenEnemies(s)) EXPECT_TRUE(Shown(view));
}

// Lets the versus wait run for 0.2 s, then presses once and allows a single step for the task to
// end, the container to hide and the press flag to clear.
TEST(MatchStartPlayback, APressEndsTheVersusWaitInItsFrame) {
  PlaybackScene s("raid_0004", SimulationType::PVP);
  ASSERT_TRUE(s.loaded);
  s.h.SetFrameTime(kFrame);
  s.Show(SimulatorState::START_RAID);
  const engine::Object& versus = PlaybackScene::ObjectOf(s.playback->m_VersusAnimationContainer.Get());
  const MatchVersusHandler& handler = *versus.Get<MatchVersusHandler>();
  engine::TaskHandle wait = engine::StartTask(*s.playback, s.playback->SetVersusAnimation(true));
  s.h.StepFor(0.2f);
  // These checks prove the wait was still open before the press. Otherwise a task that had ended
  // by itself would pass the checks after it.
  ASSERT_TRUE(handler.IsPlayingAnimation());
  ASSERT_TRUE(wait.IsRunning());
  EXPECT_TRUE(versus.ActiveSelf());
  EXPECT_TRUE(s.game->m_WaitingForAnyPress);

  s.h.PointerDown(0, engine::Vec2{10.0f, 10.0f});
  s.h.Step();
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(versus.ActiveSelf());
  EXPECT_FALSE(s.game->m_WaitingForAnyPress);
  s.h.PointerUp(0);
}

// Compares the heroes' dead flags by position, which also fixes their number at three. In
// raid_0008 the first and third have fallen, in raid_0013 only the first, and raid_0001 shows that
// other trainings open with everyone alive.
TEST(MatchStartPlayback, TheScriptedTutorialsOpenWithTheirFallenHeroes) {
  const struct {
    const char* raid;
    std::vector<bool> dead;
  } cases[] = {
      {"raid_0008", {true, false, true}},
      {"raid_0013", {true, false, false}},
      {"raid_0001", {false, false, false}},
  };
  for (const auto& c : cases) {
    PlaybackScene s(c.raid, SimulationType::TRAINING);
    ASSERT_TRUE(s.loaded) << c.raid;
    s.Show(SimulatorState::START_RAID);
    s.playback->m_DebugNoVisuals = true;
    engine::StartTask(*s.playback, s.playback->StartRaidTutorial());
    std::vector<bool> dead;
    // Read straight after StartTask, without a step, so the heroes must be marked before the task
    // first waits.
    for (const CharacterHandler* view : s.Views(true)) dead.push_back(view != nullptr && view->m_IsDead);
    EXPECT_EQ(dead, c.dead) << c.raid;
  }
}

// Holds the start behind an active loading screen for twenty frames, then hides the screen and
// gives the start two frames to get going.
TEST(MatchStartPlayback, AStartWaitsWhileTheLoadingScreenShows) {
  PlaybackScene s("raid_0001", SimulationType::RAID_PVE);
  ASSERT_TRUE(s.loaded);
  s.Show(SimulatorState::START_RAID);
  HideEveryView(s);
  engine::Object& loading = s.h->CreateObject("LoadingScreens");
  ui::LoadingScreenManager& manager = loading.Add<ui::LoadingScreenManager>();
  // The start finds the loading screens through this slot, so it must be filled before the task
  // begins.
  LoadingScreenSlot(s.h.GetEngine()).Fill(manager);
  engine::Object& screen = s.h->CreateObject("DefaultLoadingScreen", &loading);
  manager.m_DefaultLoadingScreen = &screen;
  // Works as a marker. The start resets the speed to BASE_SPEED once it is past the wait, so a
  // speed still at 5 shows that it has not got that far.
  s.playback->m_PlaySpeed = 5.0f;

  engine::TaskHandle start = engine::StartTask(*s.playback, s.playback->StartRaid());
  s.h.Step(20);
  EXPECT_EQ(s.playback->m_PlaySpeed, 5.0f);
  EXPECT_FALSE(Shown(s.Views(true).front()));

  screen.SetActive(false);
  s.h.Step(2);
  EXPECT_EQ(s.playback->m_PlaySpeed, VisualizationManager::BASE_SPEED);
  EXPECT_TRUE(Shown(s.Views(true).front()));
  EXPECT_GE(s.SecondsToEnd(start, 20.0f), 0.0f);
}

// Runs both kinds of start with and without player data. With it, the skulls and a single ELO call
// reach the home values; without it, they stay untouched and one line is logged. The start has to
// finish in all four cases.
TEST(MatchStartPlayback, AStartKeepsTheSkullsAndELOForTheHomeScreenOrLogsWithoutPlayerData) {
  const struct {
    const char* name;
    Raid::SimulationType type;
    bool playerData;
  } cases[] = {
      {"a raid with player data", SimulationType::RAID_PVE, true},
      {"a raid without player data", SimulationType::RAID_PVE, false},
      {"a training with player data", SimulationType::TRAINING, true},
      {"a training without player data", SimulationType::TRAINING, false},
  };
  constexpr const char* kMissing = "a match start without player data";
  for (const auto& c : cases) {
    // Declared before the scene, so it is destroyed after it, as the slot refers to it while the
    // scene runs. Clearing the slot at the end of each turn drops that reference.
    ui_testing::StandInHomeValues home;
    PlaybackScene s("raid_0001", c.type);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h->Facility<ui::ToolkitSlots>().homeValues.Fill(home);
    net::BackendManager& backend = s.h->CreateObject("Backend").Add<net::BackendManager>();
    if (c.playerData) {
      auto player = std::make_shared<Model::PlayerData>();
      player->SetSkulls(7);
      backend.SetPlayerData(player, false);
    }
    s.Show(SimulatorState::START_RAID);
    s.playback->m_DebugNoVisuals = true;
    const bool training = c.type == SimulationType::TRAINING;
    EXPECT_GE(s.SecondsToEnd(training ? s.playback->StartRaidTutorial() : s.playback->StartRaid(), 20.0f, true), 0.0f)
        << c.name << ": the start goes on either way";
    EXPECT_EQ(home.playerSkulls, c.playerData ? 7 : -1) << c.name;
    EXPECT_EQ(home.playerELOCalls, c.playerData ? std::vector<bool>{true} : std::vector<bool>{}) << c.name;
    EXPECT_EQ(s.Lines("fight.playback", kMissing), c.playerData ? 0u : 1u) << c.name;
    s.h->Facility<ui::ToolkitSlots>().homeValues.Clear();
  }
}

}  // namespace

}  // namespace fight

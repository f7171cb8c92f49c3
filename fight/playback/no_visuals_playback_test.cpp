// The fight's playback with visuals off, on the client's own fight scene:
// every step that animates or waits a set time with visuals ends at once,
// and what it would have left behind is there when it ends. Only the waits
// kept on purpose stay (the first tutorial's victory wait, the skull
// counters' limit; their tests are with the match end's).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "fight/cards/playback_visuals.h"
#include "fight/hud/match_versus_handler.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/playback/death_anim_ui_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/testing/playback_scene.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"

namespace fight {

namespace {

using fight_testing::FirstOf;
using fight_testing::PlaybackScene;
using Raid::CombatEffectType;
using Raid::SimulationType;
using Raid::SimulatorState;

constexpr float kFrame = 0.01f;
constexpr const char* kBomb = "status_effect_0022";

PriorityTokenHandler& Coin(const PlaybackScene& s) { return PlaybackScene::Required(s.screen->PriorityToken()); }

GameplayHUDManager& Skulls(const PlaybackScene& s) {
  return PlaybackScene::Required(s.screen->m_GameplayHUDManager.Get());
}

// A coin that has not tossed yet, as a fight's start finds it.
void Untossed(const PlaybackScene& s) {
  Coin(s).m_Initialized = false;
  Coin(s).m_FirstAnimationFinished = false;
}

bool AllViewsActive(const PlaybackScene& s) {
  for (const bool local : {true, false}) {
    for (const CharacterHandler* view : s.Views(local)) {
      if (view == nullptr || !PlaybackScene::ObjectOf(view).ActiveSelf()) return false;
    }
  }
  return !s.Views(false).empty();
}

void HideEveryView(const PlaybackScene& s) {
  for (const bool local : {true, false}) {
    for (CharacterHandler* view : s.Views(local)) {
      if (view != nullptr) PlaybackScene::ObjectOf(view).SetActive(false);
    }
  }
}

// A bomb going off on `target`, `damage` taken from its health.
Raid::CombatStateSnapshot BombOn(const Raid::Character& target, int health) {
  Raid::CombatStateSnapshot snapshot;
  snapshot.m_EffectType = CombatEffectType::DAMAGE;
  snapshot.m_SourceStatusEffectId = kBomb;
  snapshot.m_StatusEffectContext = Raid::StatusEffectContext::TRIGGERED;
  snapshot.m_TargetId = target.m_Id;
  snapshot.m_Value = 5;
  snapshot.m_MaxHealth = target.m_Health;
  snapshot.m_HealthFinal = health;
  return snapshot;
}

int HpOf(const PlaybackScene& s, const std::string& id) {
  const CharacterHandler* view = s.characters->GetCharacterHandlerById(id);
  return view != nullptr ? view->m_CurrentHp : -1;
}

// Steps until `task` ends, never pressing: the frames it took, or -1 when
// it still runs after five seconds.
int FramesToEnd(PlaybackScene& s, engine::TaskHandle task) {
  int frames = 0;
  for (; task.IsRunning() && frames < 500; ++frames) s.h.Step();
  return task.IsRunning() ? -1 : frames;
}

TEST(NoVisualsPlayback, EveryAnimatedOrTimedStepEndsAtOnceWithItsResult) {
  struct Case {
    const char* name;
    const char* raid;
    SimulationType type;
    SimulatorState state;
    // The most frames the step may take: the waits of one frame its
    // handler makes in any mode.
    int frames;
    std::function<void(PlaybackScene&)> prepare;
    std::function<engine::Task(PlaybackScene&)> step;
    std::function<bool(PlaybackScene&)> applied;
  };
  const std::vector<Case> cases = {
      {"the coin toss", "raid_0004", SimulationType::PVP, SimulatorState::START_RAID, 0, Untossed,
       [](PlaybackScene& s) { return Coin(s).InitializeCoin(); },
       [](PlaybackScene& s) { return Coin(s).m_FirstAnimationFinished && Coin(s).m_Initialized; }},
      // The intro cutscene, its versus screen and the coin.
      {"a start between two players", "raid_0004", SimulationType::PVP, SimulatorState::START_RAID, 2,
       [](PlaybackScene& s) {
         Untossed(s);
         HideEveryView(s);
       },
       [](PlaybackScene& s) { return s.playback->StartRaid(); },
       [](PlaybackScene& s) {
         const engine::Object& versus = PlaybackScene::ObjectOf(s.playback->m_VersusAnimationContainer.Get());
         return AllViewsActive(s) && Coin(s).m_FirstAnimationFinished && !versus.ActiveSelf() &&
                !s.game->m_WaitingForAnyPress;
       }},
      {"a start with a gameplay alteration", "raid_0001", SimulationType::RAID_PVE, SimulatorState::START_RAID, 1,
       [](PlaybackScene& s) {
         Untossed(s);
         s.game->m_Simulator->m_SimBoard->m_GameplayAlteration = std::make_shared<const Raid::GameplayAlteration>(
             "Storm", "Every hero strikes twice", Raid::GameplayAlterationType::ROUND_4, std::nullopt);
       },
       [](PlaybackScene& s) { return s.playback->StartRaid(); },
       [](PlaybackScene& s) { return AllViewsActive(s) && Coin(s).m_FirstAnimationFinished; }},
      {"a stage's title", "raid_0001", SimulationType::RAID_PVE, SimulatorState::NEXT_STAGE, 1,
       [](PlaybackScene& s) { s.shown->m_CurrentStage = 1; }, [](PlaybackScene& s) { return s.playback->NextStage(); },
       [](PlaybackScene& s) {
         return s.LastField("fight.playback", "banner", "kind") == "stage" && AllViewsActive(s) &&
                !PlaybackScene::ObjectOf(s.screen->m_RaidTitle.Get()).ActiveSelf();
       }},
      // Two bombs paced a tenth of a second apart with visuals.
      {"the end of a round's expirations", "raid_0001", SimulationType::RAID_PVE,
       SimulatorState::EXPIRE_END_OF_ROUND_STATUS_EFFECTS, 0,
       [](PlaybackScene& s) {
         const Raid::Character& enemy = FirstOf(*s.shown, false);
         s.shown->m_CombatStateSnapshots = std::vector<Raid::CombatStateSnapshot>{BombOn(enemy, enemy.m_CurHP - 5),
                                                                                  BombOn(enemy, enemy.m_CurHP - 10)};
       },
       [](PlaybackScene& s) { return s.playback->ExpireEndOfRoundStatusEffects(); },
       [](PlaybackScene& s) {
         const Raid::Character& enemy = FirstOf(*s.shown, false);
         return HpOf(s, enemy.m_Id) == enemy.m_CurHP - 10;
       }},
      // The skulls already agree; the result's cutscene and its press go.
      {"a win between two players", "raid_0004", SimulationType::PVP, SimulatorState::PLAYER_WINS, 0,
       [](PlaybackScene& s) {
         Raid::SimBoard& board = *s.game->m_Simulator->m_SimBoard;
         Skulls(s).m_VisualizationKillCountPlayer =
             board.m_Player1 ? board.m_KillCountPlayer1 : board.m_KillCountPlayer2;
         Skulls(s).m_VisualizationKillCountEnemy =
             board.m_Player1 ? board.m_KillCountPlayer2 : board.m_KillCountPlayer1;
         s.screen->ShowUI(true);
       },
       [](PlaybackScene& s) { return s.playback->PlayerWins(); },
       [](PlaybackScene& s) {
         const VictoryDefeatController* victory = s.map->m_VictoryController.Get();
         return s.LastField("fight.playback", "end", "result") == "VICTORY" && !s.screen->IsUIActive() &&
                victory != nullptr && victory->GetObject().ActiveSelf();
       }},
      {"a death counted between two players", "raid_0004", SimulationType::PVP, SimulatorState::PLAY_SKILL, 0,
       [](PlaybackScene& s) { Skulls(s).m_VisualizationKillCountPlayer = 0; },
       [](PlaybackScene& s) {
         return PlaybackScene::Required(s.screen->m_DeathAnimUIHandler.Get())
             .HandleDeathVFX(PlaybackScene::Required(s.Views(false).front()));
       },
       [](PlaybackScene& s) {
         return Skulls(s).m_VisualizationKillCountPlayer == 1 && !Skulls(s).m_AddingSkullCounter;
       }},
  };
  for (const Case& c : cases) {
    PlaybackScene s(c.raid, c.type);
    ASSERT_TRUE(s.loaded) << c.name;
    s.h.SetFrameTime(kFrame);
    s.Show(c.state);
    s.playback->m_DebugNoVisuals = true;
    ASSERT_TRUE(fight::PlaybackHasNoVisuals(s.h.GetEngine())) << c.name;
    c.prepare(s);
    const int frames = FramesToEnd(s, engine::StartTask(*s.playback, c.step(s)));
    EXPECT_GE(frames, 0) << c.name;
    EXPECT_LE(frames, c.frames) << c.name;
    EXPECT_TRUE(c.applied(s)) << c.name;
  }
}

}  // namespace

}  // namespace fight

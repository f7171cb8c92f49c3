// A sample three-against-three board spawned on the battle map plays an
// attack with a slide, a hit, a debuff, a death and the victory cutscene.
// The battle scene's journal lines are compared with the committed ones;
// with SKARNHOLD_UPDATE_GOLDEN set they are written instead.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "content/defs/skill_def.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/timeline_controller.h"
#include "fight/scene/victory_defeat_controller.h"
#include "fight/testing/recording_skill_visualizer.h"
#include "fight/testing/spawned_board.h"
#include "ui/testing/golden_file.h"

namespace fight {

namespace {

using fight_testing::Battle;
using fight_testing::Hero;

constexpr const char* kGolden = "fight/scene/testdata/battle_scene_journal.txt";

// Stands in for the enemies' exit. Its journal line shows in the golden file when the cutscene
// called it, and the 0.2 s wait makes it a routine that lasts several frames.
engine::Task EnemiesLeave(engine::Engine* engine) {
  engine->GetJournal().Info("fight.scene", "routine", {{"name", "ENEMIES_EXIT"}});
  co_await engine::Seconds(0.2f);
}

TEST(BattleScene, AnAttackAHitADebuffADeathAndTheVictoryCutscene) {
  Battle b(Raid::SimulationType::PVP);
  ASSERT_TRUE(b.loaded);
  // A fixed frame time makes the order of the journal lines repeatable. It also turns the step
  // limits into time: 300 steps are 10 s.
  b.h.SetFrameTime(1.0f / 30.0f);
  b.board.m_EnemyCharacters = {Hero("e1", "hero_0004_variant_01", false), Hero("e2", "hero_0005_variant_01", false),
                               Hero("e3", "hero_0006_variant_01", false)};
  ASSERT_TRUE(b.Spawn());
  CharacterHandler* attacker = b.characters->GetCharacterHandlerById("p1");
  CharacterHandler* hit = b.characters->GetCharacterHandlerById("e1");
  CharacterHandler* debuffed = b.characters->GetCharacterHandlerById("e2");
  ASSERT_TRUE(attacker != nullptr && hit != nullptr && debuffed != nullptr);

  SkillDef skill;
  skill.m_Id = "skill_fire_strike";
  SkillAnimation animation;
  animation.m_AnimationClip = "clip_cast_fire";
  skill.m_SkillAnimation = animation;
  skill.m_ApplySliding = true;
  auto& visualizer = attacker->GetObject().Add<fight_testing::RecordingSkillVisualizer>();
  // The visualizer keeps a plain pointer, so `skill` has to live until the attack is done.
  visualizer.skillDef = &skill;
  engine::TaskHandle attack = engine::StartTask(*attacker, attacker->PlayAnim(AnimState::ATTACK, {hit}, &visualizer));
  // The hit and the debuff reactions start while the attack is still running, once the visualizer
  // has been called twice.
  ASSERT_TRUE(b.h.StepUntil([&] { return visualizer.calls.size() >= 2; }, 300));
  engine::StartTask(*hit, hit->PlayAnim(AnimState::RECEIVE_ATTACK, {}, nullptr));
  engine::StartTask(*debuffed, debuffed->PlayAnim(AnimState::RECEIVE_DEBUFF, {}, nullptr));
  ASSERT_TRUE(b.h.StepUntil([&] { return attack.IsDone(); }, 300));

  hit->HandleDeath();
  engine::TaskHandle death = engine::StartTask(*hit, hit->PlayAnim(AnimState::DIE, {}, nullptr));
  // The death routine is not waited for by its handle; 2 s outlast the 1.5 s of the `death_0`
  // clip.
  b.h.StepFor(2.0f);

  TimelineController* cutscenes = b.map->m_TimelineController.Get();
  ASSERT_NE(cutscenes, nullptr);
  ASSERT_NE(b.map->m_VictoryController.Get(), nullptr);
  b.map->m_VictoryController.Get()->Setup(Raid::MatchResult::VICTORY, false, 1, 0, "VICTORY", "p", "e");
  engine::Engine* engine = &b.h.GetEngine();
  // Set before the cutscene starts, since its marker for this event comes at 0.4 s. The lambda is
  // a plain function that hands the pointer to the coroutine as a parameter, so the coroutine does
  // not depend on the lambda's captures.
  cutscenes->SetCallback(CallbackEventType::ENEMIES_EXIT, [engine] { return EnemiesLeave(engine); });
  engine::TaskHandle victory =
      engine::StartTask(*cutscenes, cutscenes->StartTimeline(TimelineController::TimelineType::VICTORY, true, true));
  // 3 s cover the 2.5 s cutscene and its overlay at 1 s before the tap. The routine then has 100
  // frames, about 3.3 s, to finish.
  b.h.StepFor(3.0f);
  b.h.Tap(engine::Vec2{10.0f, 10.0f});
  ASSERT_TRUE(b.h.StepUntil([&] { return victory.IsDone(); }, 100));

  std::ostringstream journal;
  // Keeping one channel means that new lines in other channels do not change the golden file.
  for (const engine::JournalEntry& entry : b.h.GetJournal().Entries()) {
    if (entry.channel == "fight.scene") journal << engine::Journal::Format(entry) << '\n';
  }
  ui_testing::ExpectGoldenFile(kGolden, journal.str());
}

}  // namespace

}  // namespace fight

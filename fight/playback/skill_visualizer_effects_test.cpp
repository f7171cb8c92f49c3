/*
 * Drives the skill visualiser on a small fight board and checks which effects it spawns, where
 * they stand and when damage is shown. A typical test binds a visual effect to a named animation
 * event, prepares a snapshot with it, then fires that event by hand. Results are read back from
 * the journal, the live scene objects or the board's count of shown hits, in some cases after
 * frames are stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/status_effect_def.h"
#include "engine/core/engine.h"
#include "engine/core/engine_random.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/particle.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/spawned_effect.h"
#include "fight/testing/skill_board.h"

namespace fight {

namespace {

using fight_testing::Config;
using fight_testing::Hit;
using fight_testing::kEffect;
using fight_testing::SkillBoard;
using Raid::CombatEffectType;

// Keeps the journal's order, so the lists for two fields, such as "name" and "at", line up index
// by index.
std::vector<std::string> Spawns(SkillBoard& f, const char* field) {
  std::vector<std::string> values;
  for (const auto& e : f.h.GetJournal().Find(SkillVisualizerManager::kChannel, "vfx spawn")) {
    values.emplace_back(e.Field(field));
  }
  return values;
}

std::string At(engine::Vec3 p) { return fight::FormatPoint(p.x, p.y, p.z); }

// Where an effect at a view's default spawn point stands: its model.
engine::Vec3 SpawnPointOf(const CharacterHandler& view) {
  const AnimationController* model = view.m_AnimationController.Get();
  return model != nullptr ? model->GetObject().GetTransform().Position() : view.GetObject().GetTransform().Position();
}

// Caster configs share the plain kEffect name while target configs get a numbered suffix, so a
// spawn's name tells its list: two target configs end in _0 and _1.
std::shared_ptr<SkillVFX> Effect(SkillVFX::VFX_TYPE kind, int casterConfigs, int targetConfigs) {
  auto vfx = std::make_shared<SkillVFX>();
  vfx->m_VfxType = kind;
  vfx->m_VisualEffectsDuration = 0.5f;
  for (int i = 0; i < casterConfigs; ++i) vfx->m_VisualEffectsCaster.push_back(VisualEffectConfig{kEffect});
  for (int i = 0; i < targetConfigs; ++i) {
    vfx->m_VisualEffectsTarget.push_back(VisualEffectConfig{std::string(kEffect) + "_" + std::to_string(i)});
  }
  return vfx;
}

// Registers the two numbered names that Effect gives to target configs; a test with a third target
// config would need another template here. Each template holds two particle systems, one on the
// root and one on its child.
struct EffectBoard : SkillBoard {
  EffectBoard() {
    for (int i = 0; i < 2; ++i) {
      h->Facility<engine::Assets>().RegisterTemplate(
          std::string(kEffect) + "_" + std::to_string(i), {}, [](engine::Object& root) {
            root.Add<engine::ParticleSystem>();
            root.GetEngine().CreateObject("child", &root).Add<engine::ParticleSystem>();
          });
    }
  }
};

// One caster config plus two target configs over three targets makes 1 + 2 * 3 = 7 spawns. The
// names also fix the order: the caster's first, then one config on the three targets before the
// next config. Damage is shown once per target, not once per config.
TEST(SkillVisualizerEffects, AWholeListBasicEventSpawnsEachTargetConfigOnEachTargetAndTheCasterOnce) {
  EffectBoard f;
  f.PrepareOnly(f.Snapshot({Hit("e1"), Hit("e2"), Hit("e3")}, {"e1", "e2", "e3"}),
                {Config("EventDamage1", Effect(SkillVFX::VFX_TYPE::BASIC, 1, 2))});
  f.skills->OnEventDamage1(-1);
  const std::string c0 = std::string(kEffect) + "_0";
  const std::string c1 = std::string(kEffect) + "_1";
  EXPECT_EQ(Spawns(f, "name"), (std::vector<std::string>{kEffect, c0, c0, c0, c1, c1, c1}));
  const std::vector<std::string> at = Spawns(f, "at");
  ASSERT_EQ(at.size(), 7u);
  EXPECT_EQ(at[1], At(SpawnPointOf(f.View("e1"))));
  EXPECT_EQ(at[2], At(SpawnPointOf(f.View("e2"))));
  EXPECT_EQ(at[3], At(SpawnPointOf(f.View("e3"))));
  EXPECT_EQ(f.Shown(), 3u);
}

// The mismatched type is reported but blocks nothing: one caster and one target config still give
// two spawns. The event shows no damage, hence the zero.
TEST(SkillVisualizerEffects, ANonBasicEffectOnAnEffectEventIsLoggedAndStillSpawned) {
  EffectBoard f;
  f.PrepareOnly(f.Snapshot({Hit("e1")}, {"e1"}), {Config("EventFX", Effect(SkillVFX::VFX_TYPE::PROJECTILE, 1, 1))});
  f.skills->OnEventFX("EventFX");
  ASSERT_EQ(f.Errors(), 1u);
  EXPECT_NE(f.FirstError().find("Trying to use a VFX of type PROJECTILE in an EventFX animation event"),
            std::string::npos);
  EXPECT_EQ(Spawns(f, "name").size(), 2u);
  EXPECT_EQ(f.Shown(), 0u);
}

TEST(SkillVisualizerEffects, AnAreaEffectOverASideStandsAtTheOtherSidesCentreTurnedByTheCastersSide) {
  for (const bool casterIsPlayer : {true, false}) {
    EffectBoard f;
    Raid::SimulatorStateSnapshot snapshot = f.Snapshot({}, {});
    snapshot.m_ActiveCharacter = casterIsPlayer ? f.board[0] : f.board[1];
    // The current snapshot is a copy of the prepared one, so both agree on whose side is acting.
    f.playback->m_CurrentSnapshot = std::make_shared<Raid::SimulatorStateSnapshot>(snapshot);
    f.PrepareOnly(snapshot, {Config("EventFX", Effect(SkillVFX::VFX_TYPE::FULL_PARTY_AOE, 0, 1))});
    f.skills->OnEventFX("EventFX");
    f.h.Step(2);
    const std::vector<std::string> at = Spawns(f, "at");
    ASSERT_EQ(at.size(), 1u);
    // Enemies stand at x -2, 0, 2 and z 6; the player's side at the origin.
    EXPECT_EQ(at[0], casterIsPlayer ? "(0.00,0.00,6.00)" : "(0.00,0.00,0.00)");
    const engine::Scene* active = f.h->GetScenes().Active();
    const engine::Object* effect = nullptr;
    // Looks among the scene's roots, so the test also requires that an area effect is not parented
    // to a character.
    for (std::size_t i = 0; i < active->RootCount(); ++i) {
      if (active->Root(i).Get<fight::SpawnedEffect>() != nullptr) effect = &active->Root(i);
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_NEAR(effect->GetTransform().EulerAngles().y, casterIsPlayer ? 0.0f : 180.0f, 0.01f);
  }
}

TEST(SkillVisualizerEffects, SpawnedEffectsRunAtThePlaySpeedThroughTheirWholeTree) {
  EffectBoard f;
  f.playback->m_PlaySpeed = 2.0f;
  f.PrepareOnly(f.Snapshot({Hit("e1")}, {"e1"}), {Config("EventDamage1", Effect(SkillVFX::VFX_TYPE::BASIC, 0, 1))});
  f.skills->OnEventDamage1(-1);
  f.h.Step(2);
  int systems = 0;
  // Searching below e1's view relies on the effect being parented to its target. The final count
  // of 2, root and child, keeps the loop from passing with nothing checked.
  for (const engine::ParticleSystem* particles : f.View("e1").GetObject().GetAllInChildren<engine::ParticleSystem>()) {
    ++systems;
    EXPECT_EQ(particles->simulationSpeed, 2.0f);
  }
  EXPECT_EQ(systems, 2);
}

// The second call for e1 adds nothing because the view already has an effect for that status id,
// and e2 gets none because its health is 0. Three calls thus leave one spawn to stop.
TEST(SkillVisualizerEffects, ALastingStatusEffectIsAddedOnceAndNeverOnADeadView) {
  EffectBoard f;
  StatusEffectDef def;
  def.m_Id = "status_test";
  const VisualEffectConfig config{std::string(kEffect) + "_0"};
  f.skills->AddStatusEffectVFX(def, config, f.View("e1"));
  f.skills->AddStatusEffectVFX(def, config, f.View("e1"));
  f.View("e2").m_CurrentHp = 0;
  f.skills->AddStatusEffectVFX(def, config, f.View("e2"));
  f.h.Step(2);
  EXPECT_EQ(Spawns(f, "name").size(), 1u);
  EXPECT_TRUE(f.View("e1").HasStatusEffectVfx("status_test"));
  EXPECT_FALSE(f.View("e2").HasStatusEffectVfx("status_test"));
  f.skills->StopStatusEffectVFX(def, f.View("e1"));
  f.h.Step();
  EXPECT_FALSE(f.View("e1").HasStatusEffectVfx("status_test"));
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx destroy"), 1u);
}

// At 0.05 s a frame, a 0.5 s flight takes about 10 frames, so the 1 s stepped below covers it.
// Until then three projectiles are pending and no damage is shown; the last arrival completes the
// special behaviour.
TEST(SkillVisualizerEffects, ProjectilesFlyToEachTargetAndShowOneDamageOnEachArrival) {
  EffectBoard f;
  f.h.SetFrameTime(0.05f);
  f.h->Facility<engine::Assets>().RegisterTemplate("test_bolt", {}, [](engine::Object&) {});
  auto bolt = Effect(SkillVFX::VFX_TYPE::PROJECTILE, 0, 0);
  bolt->m_ProjectileFX = "test_bolt";
  bolt->m_ProjectileDuration = 0.5f;
  const Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1"), Hit("e2"), Hit("e3")}, {"e1", "e2", "e3"});
  f.PrepareOnly(snapshot, {Config("EventDamage1", bolt)});
  EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourRequired);
  f.skills->OnEventDamage1(-1);
  EXPECT_EQ(f.skills->m_ProjectilesToResolve, 3);
  EXPECT_EQ(f.Shown(), 0u);
  f.h.StepFor(1.0f);
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "projectile arrive"), 3u);
  EXPECT_EQ(f.ShownTargets(), (std::vector<std::string>{"e1", "e2", "e3"}));
  EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourFinished);
}

// No projectile effect is set on this bolt. The hit is shown within the event call itself, with no
// frame stepped, and the behaviour finishes without an arrival to wait for.
TEST(SkillVisualizerEffects, AProjectileThatCannotBeMadeLandsAtOnce) {
  EffectBoard f;
  auto bolt = Effect(SkillVFX::VFX_TYPE::PROJECTILE, 0, 0);
  f.PrepareOnly(f.Snapshot({Hit("e1")}, {"e1"}), {Config("EventDamage1", bolt)});
  f.skills->OnEventDamage1(-1);
  EXPECT_EQ(f.Shown(), 1u);
  EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourFinished);
}

TEST(SkillVisualizerEffects, TheRedrawnCurveKeepsItsEndsAndTheKeysBeyondItsRanges) {
  SkillVFX vfx;
  vfx.m_HeightCurve = engine::Curve({{0.0f, 0.0f}, {0.3f, 1.0f}, {0.6f, 1.0f}, {1.0f, 0.5f}});
  engine::EngineRandom random(3);
  // The one range applies to the first inner key, at 0.3. The inner key at 0.6 has no range and
  // keeps 1.0, and the ends keep 0.0 and 0.5. Checking bounds rather than an exact value avoids
  // tying the test to the seed.
  SkillVisualizerManager::RandomizeProjectileCurve(vfx, true, {{4.0f, 5.0f}}, random);
  const auto& keys = vfx.m_HeightCurve.Keys();
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].value, 0.0f);
  EXPECT_GE(keys[1].value, 4.0f);
  EXPECT_LE(keys[1].value, 5.0f);
  EXPECT_EQ(keys[2].value, 1.0f);
  EXPECT_EQ(keys[3].value, 0.5f);
  EXPECT_EQ(keys[1].time, 0.3f);
}

}  // namespace

}  // namespace fight

/*
 * Drives a character view through setup, model changes, death, loot drops and resurrection, and
 * checks the results on the view and on what surrounds it. Most tests build a small battle scene,
 * add one view and start its animations as tasks, then step simulated time until a delay or the
 * task has passed. Results are read from the view's fields and child objects, from the journal,
 * and from recorded sound calls. The last fixture builds its scene over sample content instead,
 * because it needs real status definitions and a snapshot to restore from.
 */
#include "fight/scene/character_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/scene/detect_children_change.h"
#include "core/testing/recording_slots.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/testing/the.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/playback/death_anim_ui_handler.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/battle_clips.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/copy_movement.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/sample_content.h"
#include "fight/testing/spawned_board.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/loot_chest_drop.h"

namespace fight {

namespace {

using fight_testing::BattleViewFixture;
using Raid::TargetType;

// Zero health at setup means dead. A second setup of the same view with 12 has to clear that again
// and set both current and maximum health, so no state of the earlier setup survives.
TEST(CharacterHandler, AViewSetUpWithoutHealthStartsDead) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("p1", true);
  view.Setup("p1", "hero_0001_variant_01", 0, true, true, {});
  EXPECT_TRUE(view.m_IsDead);
  view.Setup("p1", "hero_0001_variant_01", 12, true, true, {});
  EXPECT_FALSE(view.m_IsDead);
  EXPECT_EQ(view.m_MaxHealth, 12);
  EXPECT_EQ(view.m_CurrentHp, 12);
}

// Damage aimed at one, all or a random enemy counts from either damage slot. SELF_AND_ENEMY,
// ADJACENT_ENEMIES and ALL do not count by themselves, but a status considered damage marks the
// target whatever the skill's own targets are.
TEST(CharacterHandler, OnlyDirectDamageOrADamagingStatusMarksTheTargetVulnerable) {
  const struct {
    const char* name;
    TargetType first;
    TargetType second;
    bool damagingStatus;
    bool vulnerable;
  } cases[] = {
      {"an enemy", TargetType::ENEMY, TargetType::UNDEFINED, false, true},
      {"every enemy", TargetType::ALL_ENEMIES, TargetType::UNDEFINED, false, true},
      {"a random enemy by the second damage", TargetType::SELF, TargetType::RANDOM_ENEMY, false, true},
      {"self and enemy only", TargetType::SELF_AND_ENEMY, TargetType::UNDEFINED, false, false},
      {"adjacent enemies", TargetType::ADJACENT_ENEMIES, TargetType::ALL, false, false},
      {"a damaging status", TargetType::SELF_AND_ENEMY, TargetType::UNDEFINED, true, true},
  };
  for (const auto& c : cases) {
    Raid::Skill skill;
    skill.m_HasDamage = true;
    skill.m_TargetDamage1 = c.first;
    // UNDEFINED as the second target stands for a skill with a single damage, so the flag is
    // derived from it.
    skill.m_HasSecondDamage = c.second != TargetType::UNDEFINED;
    skill.m_TargetDamage2 = c.second;
    Raid::StatusEffectData status;
    // A status is attached in all the cases and just its damage flag varies, which shows that
    // merely having a status is not enough.
    status.m_StatusEffect.emplace().m_IsConsideredDamage = c.damagingStatus;
    skill.m_RaidStatusEffects = Raid::StatusEffectSlots{status};
    EXPECT_EQ(CharacterHandler::ShowVulnerableWhenTargeted(skill), c.vulnerable) << c.name;
  }
}

// HandleDeath can be called repeatedly, but the journal must hold one death. The first call also
// drops the attached status effects and disables the capsule collider, which is what stops the
// character from being picked.
TEST(CharacterHandler, ADeathIsHandledOnceAndTheCharacterCanNoLongerBePicked) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("e1", false, false);
  engine::Object& vfx = f.h->CreateObject("Burning", &view.GetObject());
  view.AddStatusEffectVfx("burn", vfx);
  view.HandleDeath();
  view.HandleDeath();
  EXPECT_EQ(f.h.GetJournal().Count("fight.scene", "death"), 1u);
  EXPECT_FALSE(view.HasStatusEffectVfx("burn"));
  AnimationController* controller = view.m_AnimationController.Get();
  ASSERT_NE(controller, nullptr);
  const engine::CapsuleCollider* capsule = controller->GetCapsuleCollider();
  ASSERT_NE(capsule, nullptr);
  EXPECT_FALSE(capsule->Enabled());
  // Deleting what is not registered does nothing.
  view.DeleteStatusEffectVfx("poison");
}

TEST(CharacterHandler, AHeroDyingAgainstTheEnvironmentGetsItsDelayedDeathEffects) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("p1", true);
  engine::Object& heartbroken = f.h->CreateTemplate("Heartbroken");
  view.m_HeartbrokenVFX = &heartbroken;
  view.m_DelayDeathVFX = 0.5f;
  // PlayAnim runs as a task owned by the view, so the delay passes only as the test steps time.
  engine::StartTask(view, view.PlayAnim(AnimState::DIE, {}, nullptr));
  f.h.StepFor(0.4f);
  EXPECT_TRUE(f.slots.audio.calls.empty());
  f.h.StepFor(0.2f);
  EXPECT_EQ(f.slots.audio.calls,
            (std::vector<std::string>{"PlaySound " + std::to_string(static_cast<int>(SoundId::CHARACTER_DEATH))}));
  EXPECT_NE(view.GetObject().FindChild("Heartbroken(Clone)"), nullptr);
  f.h.StepFor(10.1f);
  EXPECT_EQ(view.GetObject().FindChild("Heartbroken(Clone)"), nullptr);
}

// The trail follows the "Root" object under the holder, so a holder without a child of that name
// would leave the follower without its target.
TEST(CharacterHandler, TheHolderPointsTheFollowerAtTheCharactersRoot) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("p1", true);
  const engine::Object* holder = view.GetObject().FindChild("Holder");
  ASSERT_NE(holder, nullptr);
  const engine::Object* trail = view.m_TrailFX.Get();
  ASSERT_NE(trail, nullptr);
  const CopyMovement* follower = trail->Get<CopyMovement>();
  ASSERT_NE(follower, nullptr);
  EXPECT_EQ(follower->m_ReferenceObject.Get(), holder->FindChild("Root"));
}

// The holder's first child is "Root", so a model arrives at index 1. Equipping gives it an
// animator with the view's override controller and a single animation controller. The second pass
// checks that a replacement model is equipped too and that the view points at the new controller.
TEST(CharacterHandler, AModelArrivingAsTheHoldersSecondChildIsEquippedOnce) {
  BattleViewFixture f;
  engine::Scene* scene = f.h->GetScenes().Active();
  engine::Object& root = scene->CreateRoot("View");
  CharacterHandler& view = root.Add<CharacterHandler>(fight::FindCharacterViewServices(root.GetEngine()).m_Handler);
  view.m_AnimatorOverrideController = fight::MakeCharacterOverrides();
  engine::Object& holder = f.h->CreateObject("Holder", &root);
  f.h->CreateObject("Root", &holder);
  holder.Add<DetectChildrenChange>().m_ParentCharacterHandler = &view;
  f.h.Step();
  for (int model = 0; model < 2; ++model) {
    // A new model replaces the one before.
    while (holder.ChildCount() > 1) f.h->DestroyNow(holder.Child(1));
    engine::Object& arrived = f.h->CreateObject("Model" + std::to_string(model), &holder);
    f.h.Step();
    // A third child changes the holder again. It must not equip the model a second time, which
    // would show as two animation controllers below.
    f.h->CreateObject("Decoration", &holder);
    f.h.Step();
    const engine::Animator* animator = arrived.Get<engine::Animator>();
    ASSERT_NE(animator, nullptr) << model;
    EXPECT_EQ(animator->OverrideController(), view.m_AnimatorOverrideController.get()) << model;
    EXPECT_EQ(arrived.GetAllInChildren<AnimationController>().size(), 1u) << model;
    EXPECT_EQ(view.m_AnimationController.Get(), arrived.Get<AnimationController>()) << model;
  }
}

}  // namespace

namespace {

// Both views are set to scale 2 before Setup, a value that tells "left alone" from "replaced by
// one". The first enemy keeps 2, while the second ends at its own 1.6.
TEST(CharacterHandler, AnEnemysScaleReplacesTheModelsUnlessItIsOne) {
  fight_testing::Battle b(Raid::SimulationType::RAID_PVE);
  ASSERT_TRUE(b.loaded);
  b.board.m_EnemyCharacters = {fight_testing::Enemy("e1", "enemy_0001"), fight_testing::Enemy("e2", "enemy_0010")};
  ASSERT_TRUE(b.Spawn());
  const struct {
    std::size_t slot;
    const char* defId;
    float scale;
  } cases[] = {{0, "enemy_0001", 2.0f}, {1, "enemy_0010", 1.6f}};
  for (const auto& c : cases) {
    CharacterHandler* view = b.characters->m_NextStageViews[c.slot].handler.Get();
    ASSERT_NE(view, nullptr) << c.defId;
    view->GetObject().GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    // Setup is called again on a view that was already spawned, so the definition's scale is
    // applied over the value set just before.
    view->Setup(view->m_Id, c.defId, 20, false, false, {});
    EXPECT_FLOAT_EQ(view->GetObject().GetTransform().LocalScale().y, c.scale) << c.defId;
  }
  // The boss's id comes with its definition.
  const CharacterHandler* boss = b.characters->m_NextStageViews[1].handler.Get();
  ASSERT_NE(boss, nullptr);
  EXPECT_NE(boss->m_BossIdName, Raid::BossIdName::NONE);
}

}  // namespace

namespace {

// A second HandleDeath must not queue another interruption, and an enemy's death queues none.
TEST(CharacterHandler, APlayersFirstDeathInterruptsTheTutorialOnce) {
  const struct {
    bool player;
    std::size_t interruptions;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    BattleViewFixture f;
    // The tutorial is set up with a default configuration so that it is there to receive the
    // interruption.
    f.scene.tutorial->Setup(TutorialData::TutorialConfig{});
    CharacterHandler& view = f.AddView("v", c.player);
    view.HandleDeath();
    view.HandleDeath();
    EXPECT_EQ(f.scene.tutorial->m_PendingInterruptions.size(), c.interruptions) << c.player;
  }
}

// The death animation is started first, so the resurrection has something to undo. At the end the
// controller is idle, its dying animation counts as finished, and the dissolve progress is back at
// 0, which leaves the model visible.
TEST(CharacterHandler, AResurrectedHeroDissolvesOutStandsUpAndDissolvesBackIn) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("p1", true);
  AnimationController* controller = view.m_AnimationController.Get();
  ASSERT_NE(controller, nullptr);
  // Marks the model as a hero's by hand, since the fixture's plain view is used here.
  controller->m_IsHeroModel = true;
  engine::StartTask(view, view.PlayAnim(AnimState::DIE, {}, nullptr));
  engine::TaskHandle back = engine::StartTask(view, view.PerformResurrectionVisuals());
  // The resurrection takes many steps, so the test waits on its handle with a limit of 600 steps;
  // a task that never ends fails here and does not hang.
  ASSERT_TRUE(f.h.StepUntil([&] { return back.IsDone(); }, 600));
  EXPECT_TRUE(controller->m_DyingAnimationHasFinished);
  EXPECT_EQ(controller->m_AnimState, AnimState::IDLE);
  EXPECT_EQ(BattleViewFixture::MaterialFloat(view, "Progress_"), 0.0f);
  const std::string resurrect = "PlaySound " + std::to_string(static_cast<int>(SoundId::RESURRECT));
  EXPECT_NE(std::find(f.slots.audio.calls.begin(), f.slots.audio.calls.end(), resurrect), f.slots.audio.calls.end());
}

}  // namespace

namespace {

// The chests come from the playback's current snapshot and are matched by character id. For "e1",
// chest_a and chest_c drop, chest_b belongs to "e2", and the entry without a chest id is passed
// over.
TEST(CharacterHandler, ADyingCharacterDropsTheChestsTheSnapshotGivesItFromWhereItStands) {
  BattleViewFixture f;
  CharacterHandler& view = f.AddView("e1", false, false);
  view.GetObject().GetTransform().SetPosition({2.0f, 0.0f, 6.0f});
  auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  snapshot->m_LootChests =
      std::vector<Raid::LootChestDrop>{{"chest_a", "e1"}, {"chest_b", "e2"}, {"chest_c", "e1"}, {std::nullopt, "e1"}};
  // The snapshot is in place before any animation starts, because the view looks up its chests
  // there when it dies.
  f.playback->m_CurrentSnapshot = snapshot;
  // A hit is no death: nothing drops.
  engine::StartTask(view, view.PlayAnim(AnimState::RECEIVE_ATTACK, {}, nullptr));
  f.h.Step(2);
  EXPECT_EQ(f.h.GetJournal().Count(CharacterHandler::kChannel, "drop"), 0u);
  engine::StartTask(view, view.PlayAnim(AnimState::DIE, {}, nullptr));
  f.h.Step(2);
  std::vector<std::string> dropped;
  for (const engine::JournalEntry& entry : f.h.GetJournal().Find(CharacterHandler::kChannel, "drop")) {
    dropped.emplace_back(entry.Field("chest"));
  }
  EXPECT_EQ(dropped, (std::vector<std::string>{"chest_a", "chest_c"}));
  // The screen was asked for each (these chests have no definition here).
  EXPECT_EQ(f.h.GetJournal().Count("fight.screen", "no drop"), 2u);
}

// The skull on the dead hero's side appears in all three cases. The heartbroken effect belongs to
// the fight against the environment, and the flight to the kill counter to the fight between
// players.
TEST(CharacterHandler, AHerosDeathMarksItsSidesHudAndBetweenPlayersFliesToTheKillCounter) {
  const struct {
    const char* name;
    Raid::SimulationType type;
    bool player;
    const char* side;
    bool heartbroken;
    std::size_t flights;
  } cases[] = {
      {"the player's hero against the environment", Raid::SimulationType::RAID_PVE, true, "player", true, 0},
      {"the player's hero against a player", Raid::SimulationType::PVP, true, "player", false, 1},
      {"the opponent's hero", Raid::SimulationType::PVP, false, "enemy", false, 1},
  };
  for (const auto& c : cases) {
    BattleViewFixture f;
    // The simulator's type is what separates the two kinds of fight, so it is set before the view
    // is added.
    f.scene.game->m_Simulator = fight_testing::MakeSimulator(c.type);
    GameplayHUDManager& hud = f.scene.game->GetObject().Add<GameplayHUDManager>(
        fight::FindGameplayHUDServices(f.scene.game->GetObject().GetEngine()));
    f.scene.raidUi->m_GameplayHUDManager = &hud;
    DeathAnimUIHandler& deaths = f.scene.game->GetObject().Add<DeathAnimUIHandler>(
        fight::FindDeathAnimUIServices(f.scene.game->GetObject().GetEngine()));
    // The screen and the death animation share one HUD manager, so the counter raised at the end
    // of the flight is the one read below.
    deaths.m_GameplayHUDManager = &hud;
    f.scene.raidUi->m_DeathAnimUIHandler = &deaths;
    CharacterHandler& view = f.AddView("v", c.player);
    view.m_DefId = "hero_0001";
    view.m_DelayDeathVFX = 0.1f;
    view.m_HeartbrokenVFX = &f.h->CreateTemplate("Heartbroken");
    engine::StartTask(view, view.PlayAnim(AnimState::DIE, {}, nullptr));
    // 0.2 seconds is past the 0.1 second delay, so the skull, the effect and the start of the
    // flight can be checked together.
    f.h.StepFor(0.2f);
    const auto skulls = f.h.GetJournal().Find(CharacterHUDHandler::kChannel, "death skull");
    ASSERT_EQ(skulls.size(), 1u) << c.name;
    EXPECT_EQ(skulls.front().Field("side"), c.side) << c.name;
    EXPECT_EQ(skulls.front().Field("def"), "hero_0001") << c.name;
    EXPECT_EQ(view.GetObject().FindChild("Heartbroken(Clone)") != nullptr, c.heartbroken) << c.name;
    EXPECT_EQ(f.h.GetJournal().Count(DeathAnimUIHandler::kChannel, "death start"), c.flights) << c.name;
    // The kill is counted when the flight arrives, not at death, so the counter is read after
    // another second.
    f.h.StepFor(1.0f);
    // A local unit's death counts for the opponent.
    const int kills = c.player ? hud.m_VisualizationKillCountEnemy : hud.m_VisualizationKillCountPlayer;
    // One flight adds one kill, and the case without a flight must leave the counter at 0.
    EXPECT_EQ(kills, static_cast<int>(c.flights)) << c.name;
  }
}

}  // namespace

namespace {

// A player's view on the shipped content, in a fight scene with its
// playback, character manager and skill visualiser.
class ResurrectedView : public fight_testing::SampleContent {
 protected:
  // The recording slots and the skill effect templates are in place before the scene is built, and
  // the playback and manager are added before the view, so that the view finds them when it
  // becomes active.
  void SetUp() override {
    SampleContent::SetUp();
    slots_.orientation.mobile = false;
    slots_.FillAll(h.GetEngine());
    fight::RegisterSkillEffectTemplates(h->Facility<engine::Assets>());
    scene_ = fight_testing::BuildGameplayScene(h.GetEngine());
    engine::Object& game = scene_.game->GetObject();
    playback_ = &game.Add<VisualizationManager>(fight::FindVisualizationServices(game.GetEngine()));
    scene_.game->m_VisualizationManager = playback_;
    characters_ = &game.Add<CharacterManager>(fight::FindCharacterManagerServices(game.GetEngine()));
    scene_.game->m_CharacterManager = characters_;
    scene_.game->m_SkillVisualizerManager =
        &game.Add<SkillVisualizerManager>(fight::FindSkillVisualizerServices(game.GetEngine()));
    engine::Object& root = h->GetScenes().Active()->CreateRoot("Character p1");
    // The root stays inactive while the view is built and given its id, side and health, so it
    // becomes active already holding them.
    root.SetActive(false);
    fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
    view_ = &engine::testing::The(root.Get<CharacterHandler>(), "the view");
    view_->m_Id = "p1";
    view_->m_IsPlayer = view_->m_IsHero = true;
    view_->m_CurrentHp = view_->m_MaxHealth = 50;
    root.SetActive(true);
    // Registers the view under the id the snapshot's character uses, so the two can be brought
    // together by "p1".
    characters_->m_PlayerViews.emplace_back("p1", true, engine::Ref<engine::Object>(&root),
                                            engine::Ref<CharacterHandler>(view_));
    h.Step();
  }

  core_testing::RecordingSlots slots_;
  fight_testing::GameplayScene scene_;
  VisualizationManager* playback_ = nullptr;
  CharacterManager* characters_ = nullptr;
  CharacterHandler* view_ = nullptr;
};

// Dying takes the lasting effects away, and the resurrection puts them back from the snapshot's
// character. Of three statuses, only the one whose effect is already loaded wears it again.
TEST_F(ResurrectedView, TheStatusesItCameBackWithWearTheirLastingEffectsAgain) {
  // The first status's lasting effect is loaded (as a gain in the fight
  // loads it), the second's is not, the third has no definition.
  const StatusEffectDef& loaded = GameUtils::GameData().GetStatusEffectById("status_effect_0002");
  loaded.LoadVfx();
  // Loading finishes over later steps, so the test waits until the definition holds the effect
  // before going on.
  ASSERT_TRUE(h.StepUntil([&] { return static_cast<bool>(loaded.m_VfxWhileApplied); }, 100));
  auto character = std::make_shared<Raid::Character>();
  character->m_Id = "p1";
  character->m_IsPlayer = true;
  character->m_IsHero = true;
  // The ids stand for three outcomes: an effect that is loaded, one that is not, and a status
  // without a definition.
  for (const char* id : {"status_effect_0002", "status_effect_0003", "status_effect_9999"}) {
    Raid::StatusEffectData& status = character->m_AttachedStatusEffects.emplace_back();
    status.m_Id = id;
  }
  auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
  // The snapshot's character shares the view's id "p1" and carries the statuses, so it is the
  // source for the effects to restore.
  snapshot->m_StageCharacters = {character};
  playback_->m_CurrentSnapshot = snapshot;

  AnimationController* controller = view_->m_AnimationController.Get();
  ASSERT_NE(controller, nullptr);
  controller->m_IsHeroModel = true;
  engine::StartTask(*view_, view_->PlayAnim(AnimState::DIE, {}, nullptr));
  // Marks the view as dead and removes its status effects, so an effect found at the end was added
  // by the resurrection.
  view_->HandleDeath();
  engine::TaskHandle back = engine::StartTask(*view_, view_->PerformResurrectionVisuals());
  ASSERT_TRUE(h.StepUntil([&] { return back.IsDone(); }, 600));
  h.Step(2);
  EXPECT_TRUE(view_->HasStatusEffectVfx("status_effect_0002"));
  // An unloaded effect is left out rather than waited for, so it is still missing after the
  // resurrection has finished.
  EXPECT_FALSE(view_->HasStatusEffectVfx("status_effect_0003"));
  EXPECT_FALSE(view_->HasStatusEffectVfx("status_effect_9999"));
  // The unknown id is noted in the journal once and does not keep the resurrection from finishing.
  EXPECT_EQ(h.GetJournal().Count("game", "status_effect_9999"), 1u);
}

}  // namespace

}  // namespace fight

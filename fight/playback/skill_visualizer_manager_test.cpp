/*
 * Runs the skill visualiser on a small board of one player, p1, and three enemies, e1 to e3, and
 * checks what it shows through the journal, the views' state and the logged errors. The first
 * group queues animation configs, fires clip events by hand and looks at which snapshots they
 * release. The later groups hand over snapshots directly, time the pauses between them with fixed
 * frame steps, and repeat some of it in viewer mode. Tests that look at event matching prepare the
 * snapshots and configs first, since an event draws on both lists.
 */
#include "fight/playback/skill_visualizer_manager.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_viewer_link.h"
#include "fight/testing/character_viewer_stand_in.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/skill_board.h"
#include "fight/tutorials/gameplay_tutorial_manager.h"
#include "sim/combat/character.h"

namespace fight {

namespace {

using Raid::CombatBlockSource;
using Raid::CombatEffectType;
using Raid::CombatStateSnapshot;

using fight_testing::BasicWithTargetEffects;
using fight_testing::Config;
using fight_testing::Hit;
using SkillFixture = fight_testing::SkillBoard;

// Both hits are on e1, the one listed target. The first event shows one of them, and the second
// still uses up its config, so the queue stays in step with the clip, yet it shows nothing and
// logs no error.
TEST(SkillVisualizerMatching, ASecondDamageEventPastTheHitsTakesAConfigAndShowsNothing) {
  SkillFixture f;
  f.PrepareOnly(f.Snapshot({Hit("e1"), Hit("e1")}, {"e1"}), {Config("EventDamage1"), Config("EventDamage1")});
  f.skills->OnEventDamage1(-1);
  f.skills->OnEventDamage1(-1);
  EXPECT_EQ(f.Shown(), 1u);
  EXPECT_TRUE(f.skills->m_EventConfigQueue->empty());
  EXPECT_EQ(f.Errors(), 0u);
}

// With a target effect one event shows e1 and e3, passing over e2 at zero health; without an
// effect the same event shows e1 alone. The second hit on e3 stays unshown in both cases, so a
// target isn't repeated within the event.
TEST(SkillVisualizerMatching, AWholeListDamageShowsOnePerLivingTargetOnlyWithItsEffect) {
  struct Case {
    bool effect;
    std::vector<std::string> shown;
  };
  for (const Case& c : {Case{true, {"e1", "e3"}}, Case{false, {"e1"}}}) {
    SkillFixture f;
    f.View("e2").m_CurrentHp = 0;
    f.PrepareOnly(f.Snapshot({Hit("e1"), Hit("e3"), Hit("e3")}, {"e1", "e2", "e3"}),
                  {Config("EventDamage1", c.effect ? BasicWithTargetEffects(0) : nullptr)});
    f.skills->OnEventDamage1(-1);
    EXPECT_EQ(f.ShownTargets(), c.shown) << "effect " << c.effect;
  }
}

// Here the target list names e1 twice, and three events give three separate hits in list order
// instead of one per distinct target.
TEST(SkillVisualizerMatching, APerHitKindShowsOneSnapshotPerEventWithItsEffectOnThatHitsTarget) {
  SkillFixture f;
  f.PrepareOnly(f.Snapshot({Hit("e1"), Hit("e2"), Hit("e1", CombatEffectType::DAMAGE, 60)}, {"e1", "e2", "e1"},
                           Raid::TargetType::RANDOM_ENEMY, 3),
                {Config("EventDamage1", BasicWithTargetEffects(1)), Config("EventDamage1", BasicWithTargetEffects(1)),
                 Config("EventDamage1", BasicWithTargetEffects(1))});
  for (int i = 0; i < 3; ++i) f.skills->OnEventDamage1(-1);
  EXPECT_EQ(f.ShownTargets(), (std::vector<std::string>{"e1", "e2", "e1"}));
  std::vector<std::string> at;
  // The journal's "at" field tells where an effect was spawned, which ties each effect to the
  // target of its own hit.
  for (const auto& e : f.h.GetJournal().Find(SkillVisualizerManager::kChannel, "vfx spawn")) {
    at.emplace_back(e.Field("at"));
  }
  ASSERT_EQ(at.size(), 3u);
  // First and third hit both fall on e1 and the second on e2, so the places must match and differ
  // accordingly.
  EXPECT_EQ(at[0], at[2]);
  EXPECT_NE(at[0], at[1]);
}

// The damage event meets a heal at the front of the list and shows nothing. Instead the heal just
// before the damage, at index 1, is marked as chained, so the damage at index 2 will come out
// along with it. The heal on p1 at index 0 stays unlinked.
TEST(SkillVisualizerMatching, ADamageEventFacingAHealChainsTheLaterDamageInstead) {
  SkillFixture f;
  f.PrepareOnly(
      f.Snapshot({Hit("p1", CombatEffectType::HEAL, 100), Hit("e1", CombatEffectType::HEAL, 100), Hit("e1")}, {"e1"}),
      {Config("EventDamage1")});
  f.skills->OnEventDamage1(-1);
  EXPECT_EQ(f.Shown(), 0u);
  EXPECT_FALSE(f.skills->m_CombatStateSnapshots[0].m_NextIsChained);
  EXPECT_TRUE(f.skills->m_CombatStateSnapshots[1].m_NextIsChained);
}

// The shield is chained to a modifier, and the damage event releases both although neither is
// damage. The hit on e1 lies outside the chain and isn't shown by this event.
TEST(SkillVisualizerMatching, AChainHoldingAModifierIsShownWholeAtAnyEvent) {
  for (const CombatBlockSource source : {CombatBlockSource::CONDITION_MODIFIER, CombatBlockSource::PASSIVE_MODIFIER}) {
    SkillFixture f;
    CombatStateSnapshot shield = Hit("p1", CombatEffectType::SHIELD, 100, true);
    CombatStateSnapshot modifier = Hit("p1", CombatEffectType::STAT_CHANGES, 100);
    modifier.m_SourceCombatBlock = source;
    // The stat changes must be present, even if default, because PresentStatChanges logs an error
    // and returns without them.
    modifier.m_StatChanges = Raid::CharacterStats();
    f.PrepareOnly(f.Snapshot({shield, modifier, Hit("e1")}, {"e1"}), {Config("EventDamage1")});
    f.skills->OnEventDamage1(-1);
    EXPECT_EQ(f.ShownTargets(), (std::vector<std::string>{"p1", "p1"}));
  }
}

// None of the queued configs matches the event asked for, so the search runs through all three and
// hands back a config without a name.
TEST(SkillVisualizerMatching, AnUnconfiguredEventEmptiesTheQueueLoggingWhatIsNotDiscardable) {
  SkillFixture f;
  f.PrepareOnly(f.Snapshot({Hit("e1")}, {"e1"}),
                {Config("EventActivateProjectile"), Config("EventSound"), Config("EventSlideFlip")});
  const SkillVisualizerManager::EventConfig taken = f.skills->GetEventFX("EventDamage2");
  EXPECT_TRUE(f.skills->m_EventConfigQueue->empty());
  EXPECT_TRUE(taken.m_EventName.empty());
  // Only "EventSound" is kept in the clip's own list; the other two are
  // dropped silently (the last one is returned nameless, not logged).
  ASSERT_EQ(f.Errors(), 1u);
  const std::string error = f.FirstError();
  EXPECT_NE(
      error.find("has an event named EventDamage2, but the next Animation Config in the skill is named EventSound"),
      std::string::npos)
      << error;
}

// The config must be consumed even though the caster is dead, or later events would find the wrong
// one at the front of the queue.
TEST(SkillVisualizerMatching, TheSecondSpecialOfADeadCasterTakesItsConfigAndShowsNothing) {
  SkillFixture f;
  Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1")}, {"e1"});
  // Works on a copy of the skill and puts it back into the snapshot, so the special flags are set
  // before the visualiser prepares anything.
  auto skill = std::make_shared<Raid::Skill>(*snapshot.m_SkillToPlay);
  skill->m_HasSpecial = true;
  skill->m_HasSecondSpecial = true;
  skill->m_SpecialEffect2 = Raid::SpecialEffectType::DISPEL;
  snapshot.m_SkillToPlay = skill;
  snapshot.m_TargetsSpecial2 = std::vector<std::string>{"e1"};
  f.PrepareOnly(snapshot, {Config("EventSpecial2")});
  // Set on the visualiser's own list, because preparation has already filled it and a change to
  // the local snapshot would no longer reach it.
  f.skills->m_CombatStateSnapshots[0].m_SourceCombatBlock = CombatBlockSource::SPECIAL;
  f.View("p1").m_IsDead = true;
  f.skills->OnEventSpecial2();
  EXPECT_TRUE(f.skills->m_EventConfigQueue->empty());
  EXPECT_EQ(f.Shown(), 0u);
}

// Two statuses with the slow one second show the group. Two fast ones don't, and neither does a
// slow one in third place, which shows that the later entries aren't considered.
TEST(SkillVisualizerMatching, TheSecondStatusEventShowsTheSlowGroupOnlyWithASlowStatusAmongTheFirstTwo) {
  struct Case {
    std::vector<bool> fast;
    std::size_t shown;
  };
  for (const Case& c : {Case{{true, false}, 1}, Case{{true, true}, 0}, Case{{true, true, false}, 0}}) {
    SkillFixture f;
    Raid::SimulatorStateSnapshot snapshot = f.Snapshot({}, {});
    auto skill = std::make_shared<Raid::Skill>();
    skill->m_RaidStatusEffects.emplace();
    for (const bool fast : c.fast) {
      Raid::StatusEffectData data;
      data.m_IsFast = fast;
      skill->m_RaidStatusEffects->push_back(data);
    }
    snapshot.m_SkillToPlay = skill;
    CombatStateSnapshot status = Hit("e1", CombatEffectType::STATUS_EFFECT, 100);
    // Gives the snapshot a context that PresentStatus handles without needing a status definition.
    status.m_StatusEffectContext = Raid::StatusEffectContext::AMOUNT_CHANGED;
    snapshot.m_CombatStateSnapshots = std::vector<CombatStateSnapshot>{status};
    f.PrepareOnly(snapshot, {Config("EventStatus"), Config("EventStatus")});
    // Makes the call below count as the second status event without playing a first one. The flag
    // must still be set afterwards.
    f.skills->m_FirstStatusEventPlayed = true;
    f.skills->OnEventStatusEffect(false);
    EXPECT_EQ(f.Shown(), c.shown);
    EXPECT_TRUE(f.skills->m_FirstStatusEventPlayed);
  }
}

// With two projectiles open, the first arrival must leave the wait running and the second must end
// it. By then both hits have been shown, in target order.
TEST(SkillVisualizerMatching, TheLastProjectileShowsItsDamageAndEndsTheWait) {
  SkillFixture f;
  f.PrepareOnly(f.Snapshot({Hit("e1"), Hit("e2")}, {"e1", "e2"}), {});
  f.skills->m_SkillSpecialBehaviourRequired = true;
  f.skills->m_ProjectilesToResolve = 2;
  f.skills->OnProjectileMeetsTarget(0);
  EXPECT_FALSE(f.skills->m_SkillSpecialBehaviourFinished);
  f.skills->OnProjectileMeetsTarget(1);
  EXPECT_TRUE(f.skills->m_SkillSpecialBehaviourFinished);
  EXPECT_EQ(f.ShownTargets(), (std::vector<std::string>{"e1", "e2"}));
}

}  // namespace

namespace {

// --- Hit presentation ------------------------------------------------------------

TEST(SkillVisualizerHits, DamageHealthAndDeathFollowTheSnapshotsFlags) {
  // The columns healthFinal, unkillable and instakill go into the snapshot; shown and dead are
  // what the view must hold afterwards.
  struct Case {
    const char* name;
    int healthFinal;
    bool unkillable;
    bool instakill;
    int shown;
    bool dead;
  };
  // An unkillable target at -5 is held at 1 and lives, while an instakill shows 0 and dies
  // although the snapshot still says 50.
  for (const Case& c : {Case{"plain", 70, false, false, 70, false}, Case{"lethal", 0, false, false, 0, true},
                        Case{"unkillable", -5, true, false, 1, false}, Case{"instakill", 50, false, true, 0, true}}) {
    SkillFixture f;
    CombatStateSnapshot hit = Hit("e1", CombatEffectType::DAMAGE, c.healthFinal);
    hit.m_TargetIsUnkillable = c.unkillable;
    hit.m_Instakill = c.instakill;
    f.skills->VisualizeCombatStateSnapshot(&hit, false);
    EXPECT_EQ(f.View("e1").m_CurrentHp, c.shown) << c.name;
    EXPECT_EQ(f.View("e1").m_IsDead, c.dead) << c.name;
    // The target reacts to the hit or dies of it.
    f.h.Step();
    // Read after a step of the engine, since the pose is started as a task and not set directly by
    // the visualiser.
    const AnimationController* controller = f.View("e1").m_AnimationController.Get();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->m_AnimState, c.dead ? AnimState::DIE : AnimState::RECEIVE_ATTACK) << c.name;
  }
}

// The health drops to 0 at once, but the death is held back while the target's own attack is
// playing, so its animation isn't cut short.
TEST(SkillVisualizerHits, ATargetInItsOwnAttackKeepsLivingUntilTheSkillEnds) {
  SkillFixture f;
  AnimationController* controller = f.View("e1").m_AnimationController.Get();
  ASSERT_NE(controller, nullptr);
  controller->m_PlayingAttackAnimation = true;
  const CombatStateSnapshot hit = Hit("e1", CombatEffectType::DAMAGE, 0);
  f.skills->VisualizeCombatStateSnapshot(&hit, false);
  EXPECT_EQ(f.View("e1").m_CurrentHp, 0);
  EXPECT_FALSE(f.View("e1").m_IsDead);
}

// In a tutorial the first hit that lands on a vulnerability stops the
// fight once to explain it; a plain hit does not.
TEST(SkillVisualizerHits, AVulnerableHitInterruptsTheTutorialOnce) {
  for (const bool effective : {true, false}) {
    SCOPED_TRACE(effective ? "vulnerable hits" : "plain hits");
    SkillFixture f;
    f.scene.tutorial->Setup(TutorialData::TutorialConfig{});
    // Two hits on different targets in the same fight, so the second would add another
    // interruption if repeats were let through.
    for (const char* target : {"e1", "e2"}) {
      CombatStateSnapshot hit = Hit(target);
      hit.m_DamageIsEffective = effective;
      f.skills->VisualizeCombatStateSnapshot(&hit, false);
    }
    using Interruption = GameplayTutorialManager::Interruption;
    // Compares the whole queue, so an extra or a different interruption fails the test as well as
    // a missing one.
    const std::deque<Interruption> expected =
        effective ? std::deque<Interruption>{Interruption::FIRST_VULNERABLE_ATTACK} : std::deque<Interruption>{};
    EXPECT_EQ(f.scene.tutorial->m_PendingInterruptions, expected);
  }
}

TEST(SkillVisualizerHits, AHealAboveTheMaximumShowsTheMaximum) {
  SkillFixture f;
  f.View("p1").m_CurrentHp = 40;
  // The result is dropped. The call comes before the heal because OnHealDone caps health just for
  // a view that has a raid character.
  f.Snapshot({}, {});
  // The snapshot asks for 130, and the view must stop at the character's 100.
  const CombatStateSnapshot heal = Hit("p1", CombatEffectType::HEAL, 130);
  f.skills->VisualizeCombatStateSnapshot(&heal, false);
  EXPECT_EQ(f.View("p1").m_CurrentHp, 100);
}

// The first two snapshots are chained and the third closes the chain, so following it shows three
// and not following it shows one.
TEST(SkillVisualizerHits, AChainIsFollowedUnlessTheCallerSaysNot) {
  for (const bool dontFollow : {false, true}) {
    SkillFixture f;
    f.skills->SetCombatStateSnapshots(
        {Hit("e1", CombatEffectType::DAMAGE, 80, true), Hit("e2", CombatEffectType::DAMAGE, 80, true), Hit("e3")});
    // The first snapshot is dequeued here, as the visualiser takes the following ones from the
    // same queue. Passing it without dequeuing would show it again as its own successor.
    f.skills->VisualizeCombatStateSnapshot(f.skills->DequeueCombatStateSnapshot(), dontFollow);
    EXPECT_EQ(f.Shown(), dontFollow ? 1u : 3u);
  }
}

// The gain of 10 is added to a shield of 0 while the simulator's final value is 12. The difference
// is reported once and the view keeps 10, so the log points at the snapshot where the two parted.
TEST(SkillVisualizerHits, AShieldThatDisagreesWithTheSimulatorIsLoggedNotRepaired) {
  SkillFixture f;
  CombatStateSnapshot shield = Hit("p1", CombatEffectType::SHIELD, 100);
  shield.m_Value = 10;
  shield.m_ShieldFinal = 12;
  f.skills->VisualizeCombatStateSnapshot(&shield, false);
  EXPECT_EQ(f.View("p1").m_CurrentShield, 10);
  ASSERT_EQ(f.Errors(), 1u);
  EXPECT_EQ(f.FirstError(), "Character has 10 shield but it should have 12");
}

// The same snapshot is used twice. As "hand_is_full" it returns before the hand is touched, and as
// "hidden" it adds a card without being taken for an ultimate or looked up as a skill.
TEST(SkillVisualizerHits, ADrawOfAFullHandWithItsTextSuppressedDoesNothing) {
  SkillFixture f;
  CombatStateSnapshot draw = Hit("p1", CombatEffectType::DRAW, 100);
  draw.m_CardId = "hand_is_full";
  draw.m_DontShowFloatingText = true;
  f.skills->VisualizeCombatStateSnapshot(&draw, false);
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "hand add"), 0u);
  draw.m_CardId = "hidden";
  // Only a player's raid character gets the "hand add" entry, so the board's characters are set up
  // before this second draw.
  f.Snapshot({}, {});
  f.skills->VisualizeCombatStateSnapshot(&draw, false);
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "hand add"), 1u);
  EXPECT_EQ(f.h.GetJournal().Count(SkillVisualizerManager::kChannel, "ultimate drawn"), 0u);
}

TEST(SkillVisualizerArray, ANewArrayOverAnUnfinishedOneIsLoggedAndReplacesIt) {
  SkillFixture f;
  f.skills->SetCombatStateSnapshots({Hit("e1"), Hit("e2")});
  // Takes one of the two, which leaves e2 waiting and makes the array count as unfinished.
  f.skills->DequeueCombatStateSnapshot();
  f.skills->SetCombatStateSnapshots({Hit("e3")});
  ASSERT_EQ(f.Errors(), 1u);
  EXPECT_EQ(f.FirstError(),
            "Setting a new array of CombatStateSnapshots when the previous one isn't completely visualized");
  // Showing all that remains must bring up e3 alone: the waiting e2 was dropped with the old array
  // and isn't carried over.
  f.skills->InstantlyVisualizeAllRemainingCombatStateSnapshots();
  EXPECT_EQ(f.ShownTargets(), (std::vector<std::string>{"e3"}));
}

// --- Pauses --------------------------------------------------------------------

TEST(SkillVisualizerPauses, SnapshotsFollowOnePauseApartWithinAChainAndTwoBetweenChains) {
  // The times are in seconds for a pause of 0.5. Unchained snapshots lie two pauses apart, at 0, 1
  // and 2, and the run ends two pauses after the last, at 3. With the first two chained, the
  // second comes after one pause at 0.5, the third at 0.5 + 1.0 = 1.5, and the end at 2.5.
  struct Case {
    bool chainFirstTwo;
    std::vector<float> shownAt;
    float endsAt;
  };
  for (const Case& c : {Case{false, {0.0f, 1.0f, 2.0f}, 3.0f}, Case{true, {0.0f, 0.5f, 1.5f}, 2.5f}}) {
    SkillFixture f;
    // Small fixed frames make the measured times repeatable; each one can be late by a frame or
    // so.
    f.h.SetFrameTime(0.02f);
    f.skills->SetCombatStateSnapshots({Hit("e1", CombatEffectType::DAMAGE, 80, c.chainFirstTwo), Hit("e2"), Hit("e3")});
    std::vector<float> shownAt;
    float t = 0.0f;
    const engine::TaskHandle run =
        engine::StartTask(*f.skills, f.skills->VisualizeCombatStateSnapshotsWithPauses(0.5f));
    // The five-second limit lets a run that never ends fail the checks below instead of hanging
    // the test. The time recorded for a snapshot is the start of the frame after the one that
    // showed it.
    while (run.IsRunning() && t < 5.0f) {
      while (shownAt.size() < f.Shown()) shownAt.push_back(t);
      f.h.Step();
      t += 0.02f;
    }
    while (shownAt.size() < f.Shown()) shownAt.push_back(t);
    ASSERT_EQ(shownAt.size(), 3u);
    // The tolerance of 0.05 allows a little over two frames of 0.02, still far below the
    // half-second pause being measured.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(shownAt[i], c.shownAt[i], 0.05f) << i;
    EXPECT_NEAR(t, c.endsAt, 0.05f);
  }
}

// Both snapshots are shown as soon as the task starts, before any step. The wait that follows is
// bracketed, not measured exactly: still running after 1.4 seconds and over after 1.6.
TEST(SkillVisualizerPauses, ASkillWithoutAnimationAppliesAllAtOnceThenWaitsOutsideTheViewer) {
  SkillFixture f;
  f.h.SetFrameTime(0.02f);
  const Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1"), Hit("e2")}, {"e1", "e2"});
  f.skills->SetupSkillVisuals(true, nullptr, false);
  const engine::TaskHandle run = engine::StartTask(*f.skills, f.skills->VisualizeCombatActionScript(snapshot));
  EXPECT_EQ(f.Shown(), 2u);
  f.h.StepFor(1.4f);
  EXPECT_TRUE(run.IsRunning());
  f.h.StepFor(0.2f);
  EXPECT_FALSE(run.IsRunning());
}

// A clip is supplied here, so it is the debug switch that removes the wait. The task has already
// ended when StartTask returns, with both snapshots applied.
TEST(SkillVisualizerPauses, WithVisualsOffTheSkillIsAppliedWithoutAnyWait) {
  SkillFixture f;
  f.playback->m_DebugNoVisuals = true;
  const Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1"), Hit("e2")}, {"e1", "e2"});
  f.skills->SetupSkillVisuals(false, &f.animation, false);
  const engine::TaskHandle run = engine::StartTask(*f.skills, f.skills->VisualizeCombatActionScript(snapshot));
  EXPECT_EQ(f.Shown(), 2u);
  EXPECT_FALSE(run.IsRunning());
}

// Prepares two skills on one visualiser, as happens in a fight, to show that the target lists are
// rebuilt and not appended to.
TEST(SkillVisualizerPauses, TwoSkillsInARowStartFromEmptyTargetLists) {
  SkillFixture f;
  f.skills->SetupSkillVisuals(false, &f.animation, false);
  f.skills->PrepareCombatActionScript(f.Snapshot({}, {"e1", "e2"}));
  // Moves the index to the end, which marks the first skill's snapshots as fully shown before the
  // next skill is prepared.
  f.skills->m_CombatStateSnapshotIndex = f.skills->m_CombatStateSnapshots.size();
  f.skills->PrepareCombatActionScript(f.Snapshot({}, {"e3"}));
  ASSERT_EQ(f.skills->m_TargetsDamage1.size(), 1u);
  EXPECT_EQ(f.skills->m_TargetsDamage1.front()->m_Id, "e3");
  // Three enemies and one ally, where lists carried over from the first skill would hold six and
  // two.
  EXPECT_EQ(f.skills->m_TargetsAllEnemies.size(), 3u);
  EXPECT_EQ(f.skills->m_TargetsAllAllies.size(), 1u);
}

}  // namespace

namespace {

// --- Viewer mode ----------------------------------------------------------------

struct ViewerBoard : SkillFixture {
  ViewerBoard() {
    for (const std::string id : {"p1", "e1", "e2", "e3"}) viewer.views[id] = &View(id);
    viewer.m_SkillVisualizerManager = skills;
    CharacterViewerSlot(h.GetEngine()).Fill(viewer);
  }
  // The body of a destructor runs before members and base are destroyed, so the slot is emptied
  // while the viewer still exists.
  ~ViewerBoard() { CharacterViewerSlot(h.GetEngine()).Clear(); }
  // As a member of the derived struct it goes before the base, whose views it points to.
  fight_testing::CharacterViewerStandIn viewer;
};

// The snapshot is lethal and carries other ultimate charges than the view, so an accidental update
// of either would show.
TEST(SkillVisualizerViewer, ADamageOnlyPlaysTheHitReactionAndNothingElseChanges) {
  ViewerBoard f;
  f.View("p1").m_UltimateCharges = 2;
  Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1", CombatEffectType::DAMAGE, 0)}, {"e1"});
  // The snapshot says 5 and the view holds 2; the view must still hold 2 at the end.
  snapshot.m_StageCharacters.front()->m_UltimateCharges = 5;
  SkillVisualizerManager& skills = *f.viewer.m_SkillVisualizerManager;
  skills.SetupSkillVisuals(true, nullptr, true);
  const engine::TaskHandle run = engine::StartTask(skills, skills.VisualizeCombatActionScript(snapshot));
  f.h.Step(3);
  EXPECT_FALSE(run.IsRunning());
  // Without animation the viewer shows nothing at all.
  EXPECT_EQ(f.Shown(), 0u);
  // Called directly, the snapshot does get its journal entry and the hit pose, but health stays at
  // 100 in spite of the final 0, and the target isn't marked dead.
  skills.VisualizeCombatStateSnapshot(&snapshot.m_CombatStateSnapshots->front(), false);
  EXPECT_EQ(f.Shown(), 1u);
  f.h.Step();
  const AnimationController* hit = f.View("e1").m_AnimationController.Get();
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->m_AnimState, AnimState::RECEIVE_ATTACK);
  EXPECT_EQ(f.View("e1").m_CurrentHp, 100);
  EXPECT_FALSE(f.View("e1").m_IsDead);
  EXPECT_EQ(f.View("p1").m_UltimateCharges, 2);
  EXPECT_EQ(f.Errors(), 0u);
}

// The passive has a clip and a hit to show, yet in viewer mode the task is over when StartTask
// returns and nothing has been shown.
TEST(SkillVisualizerViewer, ThePassiveOfTheViewerEndsAtOnce) {
  ViewerBoard f;
  const Raid::SimulatorStateSnapshot snapshot = f.Snapshot({Hit("e1")}, {"e1"});
  f.skills->SetupSkillVisuals(false, &f.animation, true);
  const engine::TaskHandle run = engine::StartTask(*f.skills, f.skills->VisualizePassive(snapshot));
  EXPECT_FALSE(run.IsRunning());
  EXPECT_EQ(f.Shown(), 0u);
}

}  // namespace

}  // namespace fight

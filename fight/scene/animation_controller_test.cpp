/*
 * Plays whole animations on two opposing characters and checks the order, the movement and the
 * state that the controller leaves behind. A test starts a state through PlayAnim, steps the
 * harness and then reads the controller, the animator, a material or the journal. A skill comes in
 * through the recording visualizer, whose skillDef must point to a definition that lives as long
 * as the play. Questions of order are settled by the journal, so the field texts written there are
 * part of what these tests rely on.
 */
#include "fight/scene/animation_controller.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/testing/recording_skill_visualizer.h"

namespace fight {

namespace {

using fight_testing::BattleViewFixture;
using fight_testing::RecordingSkillVisualizer;

// The id is built from the clip's name, so clip_cast_normal gives skill_clip_cast_normal. Sliding
// has to be asked for.
SkillDef SkillWithClip(const char* clip, bool sliding = false) {
  SkillDef def;
  def.m_Id = std::string("skill_") + clip;
  def.Name = def.m_Id;
  SkillAnimation animation;
  animation.m_AnimationClip = clip;
  def.m_SkillAnimation = animation;
  def.m_ApplySliding = sliding;
  return def;
}

// The caster stays where the fixture puts it and the target stands at z 10; the sliding test
// counts on that distance. Each test makes a new Fight, and each case of a loop does too, so no
// journal line or flag carries over.
struct Fight : BattleViewFixture {
  Fight() : caster(AddView("p1", true)), target(AddView("e1", false, false)) {
    target.GetObject().GetTransform().SetPosition({0.0f, 0.0f, 10.0f});
    visualizer = &caster.GetObject().Add<RecordingSkillVisualizer>();
    h.Step();
  }
  static AnimationController& Controller(CharacterHandler& view) { return Checked(view.m_AnimationController.Get()); }
  static engine::Animator& Animator(CharacterHandler& view) { return Checked(view.m_Animator.Get()); }
  template <class T>
  static T& Checked(T* p) {
    // Throws because gtest's ASSERT macros return without a value, which a function returning a
    // reference cannot do.
    if (p == nullptr) throw std::logic_error("the view template lacks a part");
    return *p;
  }
  // The state is entered within this call, up to the play's first wait, so a test may look at the
  // result before any step. The handle tells when the play is over; most tests here do without it.
  engine::TaskHandle Play(CharacterHandler& view, AnimState state, RecordingSkillVisualizer* skill = nullptr,
                          std::vector<CharacterHandler*> targets = {}) {
    return engine::StartTask(view, view.PlayAnim(state, std::move(targets), skill));
  }
  // The journal's lines of a channel containing a text, in order.
  std::vector<std::string> Lines(const char* text) {
    std::vector<std::string> lines;
    for (const engine::JournalEntry& entry : h.GetJournal().Entries()) {
      if (entry.channel == "fight.scene" && entry.text.find(text) != std::string::npos) {
        std::string line = entry.text;
        // Fields are appended as key=value, which is the form the order checks search for, as in
        // name=EventDamage1. The filter above looks at the entry's text and not at its fields.
        for (const engine::JournalField& field : entry.fields) line += " " + field.key + "=" + field.value;
        lines.push_back(line);
      }
    }
    return lines;
  }

  CharacterHandler& caster;
  CharacterHandler& target;
  RecordingSkillVisualizer* visualizer = nullptr;
};

TEST(AnimationController, ASkillStartedDuringAHitReactionWaitsForItAtAnySpeed) {
  // The higher speed squeezes the whole reaction into far fewer frames, where a start that came
  // too early would be easiest to miss.
  for (const float speed : {1.25f, 12.0f}) {
    Fight f;
    f.playback->m_PlaySpeed = speed;
    const SkillDef skill = SkillWithClip("clip_cast_normal");
    f.visualizer->skillDef = &skill;
    f.Play(f.caster, AnimState::RECEIVE_ATTACK);
    engine::TaskHandle attack = f.Play(f.caster, AnimState::ATTACK, f.visualizer, {&f.target});
    f.h.Step();
    // One frame after the request the reaction still holds the state: the attack is waiting and
    // has not replaced it.
    EXPECT_EQ(f.Controller(f.caster).m_AnimState, AnimState::RECEIVE_ATTACK) << speed;
    ASSERT_TRUE(f.h.StepUntil([&] { return attack.IsDone(); }, 600)) << speed;
    // The hit reaction's end came before the skill's start and its damage.
    const std::vector<std::string> order = f.Lines("");
    auto at = [&](const std::string& part) {
      for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i].find(part) != std::string::npos) return static_cast<int>(i);
      }
      return -1;
    };
    EXPECT_LT(at("name=EventEndBasic"), at("state=ATTACK")) << speed;
    EXPECT_LT(at("state=ATTACK"), at("name=EventDamage1")) << speed;
    // The first call recorded is the skill's own damage, so the hit reaction reported nothing to
    // the waiting skill.
    EXPECT_EQ(f.visualizer->calls.front(), "OnEventDamage1") << speed;
  }
}

TEST(AnimationController, AHitDuringAHitReactionDoesNotRestartIt) {
  const struct {
    const char* name;
    AnimState second;
  } cases[] = {{"hit, hit", AnimState::RECEIVE_ATTACK}, {"hit, debuff", AnimState::RECEIVE_DEBUFF}};
  for (const auto& c : cases) {
    Fight f;
    f.Play(f.target, AnimState::RECEIVE_ATTACK);
    f.h.Step();
    f.Play(f.target, c.second);
    f.h.Step();
    // Two requests leave a single parameter line, so the second one set off no new animation. The
    // debuff case shows that a different reaction does not break in either.
    EXPECT_EQ(f.Lines("param").size(), 1u) << c.name;
  }
}

TEST(AnimationController, ADebuffPlaysFasterAndTintsTheHitColourThenRestoresIt) {
  Fight f;
  f.playback->m_PlaySpeed = 2.0f;
  engine::Material* first = BattleViewFixture::FirstMaterial(f.target);
  ASSERT_NE(first, nullptr);
  engine::Material& material = *first;
  f.Play(f.target, AnimState::RECEIVE_DEBUFF);
  // At a play speed of 2 the animator gets 3, so a debuff runs half as fast again as the scene.
  EXPECT_FLOAT_EQ(f.Animator(f.target).GetFloat("speedMultiplier"), 3.0f);
  // Read before any step, so the tint has to be in place as soon as the play starts.
  const engine::Color tint = material.GetColor("_HitColor");
  EXPECT_FLOAT_EQ(tint.r, 0.3529412f);
  EXPECT_FLOAT_EQ(tint.g, 0.0f);
  EXPECT_FLOAT_EQ(tint.b, 0.65882355f);
  // Far longer than the flash: a curve of half a second takes a quarter of a second at speed 2.
  f.h.StepFor(1.0f);
  const engine::Color after = material.GetColor("_HitColor");
  EXPECT_EQ(after.r, 1.0f);
  EXPECT_EQ(after.b, 1.0f);
  EXPECT_EQ(after.a, 0.0f);
}

TEST(AnimationController, TheEndOfAnAnimationReturnsToIdleExceptAfterTheEndStates) {
  const struct {
    AnimState state;
    AnimState after;
  } cases[] = {{AnimState::HEAL, AnimState::IDLE},
               {AnimState::VICTORY, AnimState::VICTORY},
               {AnimState::DEFEAT, AnimState::DEFEAT}};
  for (const auto& c : cases) {
    Fight f;
    f.Play(f.caster, c.state);
    // Called directly in place of the clip's end event, so the result does not depend on any
    // clip's length.
    f.Controller(f.caster).OnEndOfAnimation(false);
    EXPECT_EQ(f.Controller(f.caster).m_AnimState, c.after) << AnimStateName(c.state);
  }
}

TEST(AnimationController, ADyingNonHeroDissolvesAfterItsEndAndAHeroStaysInItsPose) {
  const struct {
    bool hero;
    float progress;
  } cases[] = {{false, 1.0f}, {true, 0.0f}};
  for (const auto& c : cases) {
    Fight f;
    CharacterHandler& dying = c.hero ? f.caster : f.target;
    // Set by hand for both characters, so that the outcome rests on this flag and not on which
    // side the view belongs to.
    f.Controller(dying).m_IsHeroModel = c.hero;
    f.Play(dying, AnimState::DIE);
    // The dying clip, then the dissolve over the default three seconds.
    f.h.StepFor(5.0f);
    EXPECT_TRUE(f.Controller(dying).m_DyingAnimationHasFinished) << c.hero;
    // An exact comparison works because the dissolve closes with a plain write of 1. The five
    // seconds leave about two for the clip ahead of the dissolve.
    EXPECT_EQ(BattleViewFixture::MaterialFloat(dying, "Progress_"), c.progress) << c.hero;
    EXPECT_EQ(f.Controller(dying).m_AnimState, AnimState::DIE) << c.hero;
    const engine::Object* shadow = dying.m_ShadowFX.Get();
    ASSERT_NE(shadow, nullptr);
    // The shadow goes in both cases, even for the hero whose body stays.
    EXPECT_FALSE(shadow->ActiveSelf()) << c.hero;
  }
}

TEST(AnimationController, CombatIdleIsForHeroesOnly) {
  Fight f;
  f.Controller(f.caster).m_IsHeroModel = true;
  f.Controller(f.target).m_IsHeroModel = false;
  // The same call on both characters; the hero flag alone decides whether it reaches the animator.
  f.Controller(f.caster).SetIdleCombat(true);
  f.Controller(f.target).SetIdleCombat(true);
  EXPECT_TRUE(f.Animator(f.caster).GetBool("IdleCombat"));
  EXPECT_FALSE(f.Animator(f.target).GetBool("IdleCombat"));
}

TEST(AnimationController, AttackersTurnTowardsOneOpposingTargetUnlessBossOrSeveral) {
  const struct {
    const char* name;
    Raid::BossIdName boss;
    int targets;
    bool turns;
  } cases[] = {{"normal enemy, one target", Raid::BossIdName::NONE, 1, true},
               {"boss, one target", Raid::BossIdName::BOSS_SPAWN_VULCANUS, 1, false},
               {"normal enemy, two targets", Raid::BossIdName::NONE, 2, false}};
  for (const auto& c : cases) {
    Fight f;
    CharacterHandler& other = f.AddView("p2", true);
    // Set to the side on purpose. Seen from the enemy, this target is 6 across and 20 ahead, about
    // 17 degrees off the straight line, so a turn shows clearly against the 0.01 limit below.
    other.GetObject().GetTransform().SetPosition({6.0f, 0.0f, -10.0f});
    f.caster.GetObject().GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    // The enemy attacks from z 10 towards the players at x 0 and 6.
    RecordingSkillVisualizer& skill = f.target.GetObject().Add<RecordingSkillVisualizer>();
    const SkillDef def = SkillWithClip("clip_cast_normal");
    skill.skillDef = &def;
    f.target.m_BossIdName = c.boss;
    std::vector<CharacterHandler*> targets = {&other};
    // The first target is the same in all cases, so the third one differs from the first by
    // nothing but the number of targets.
    if (c.targets == 2) targets.push_back(&f.caster);
    engine::Object& model = f.Controller(f.target).GetObject();
    const engine::Vec3 before = model.GetTransform().Forward();
    f.Play(f.target, AnimState::ATTACK, &skill, targets);
    // Taken with no step after the play, so the facing must be settled when the attack starts.
    const engine::Vec3 facing = f.Controller(f.target).m_FacingRotation * engine::Vec3::Forward();
    EXPECT_EQ(engine::Vec3::Distance(before, facing) > 0.01f, c.turns) << c.name;
  }
}

TEST(AnimationController, InstantSlidingEndsEachPhaseInOneFrame) {
  Fight f;
  SkillDef skill = SkillWithClip("clip_cast_fire", true);
  skill.m_InstantSliding = true;
  f.visualizer->skillDef = &skill;
  AnimationController& controller = f.Controller(f.caster);
  const engine::Vec3 start = controller.GetObject().GetTransform().Position();
  f.Play(f.caster, AnimState::ATTACK, f.visualizer, {&f.target});
  // Waits for the clip's own slide event. The next single step then has to cover the whole slide
  // vector.
  ASSERT_TRUE(f.h.StepUntil([&] { return controller.m_Sliding; }, 600));
  f.h.Step();
  const engine::Vec3 reached = controller.GetObject().GetTransform().Position();
  EXPECT_NEAR(engine::Vec3::Distance(reached, start + controller.m_SlideVector), 0.0f, 1e-4f);
  // A full slide stops in front of the target by both radii and the offset.
  EXPECT_NEAR(reached.z, 10.0f - 0.5f - 0.5f - 5.4f, 1e-3f);
  // Both flags are needed: the flip changes the direction alone, and the way back runs while
  // m_Sliding is set.
  ASSERT_TRUE(f.h.StepUntil([&] { return !controller.m_SlidingForward && controller.m_Sliding; }, 600));
  f.h.Step();
  // The way back also takes one frame and ends at the starting point, so the model does not drift
  // from one attack to the next.
  EXPECT_NEAR(engine::Vec3::Distance(controller.GetObject().GetTransform().Position(), start), 0.0f, 1e-4f);
}

}  // namespace

}  // namespace fight

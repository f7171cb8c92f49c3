// The small components of the battle views: followers, random triggers,
// the random idle variant and the status-effect display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/settings.h"
#include "core/slots/manager_slots.h"
#include "core/testing/recording_settings.h"
#include "engine/anim/animator.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "fight/scene/animation_random_trigger.h"
#include "fight/scene/battle_clips.h"
#include "fight/scene/character_status_effect_handler.h"
#include "fight/scene/copy_movement.h"
#include "fight/scene/random_clip_generator.h"

namespace fight {

namespace {

// Each case starts the follower at (0, 2, 1) with the reference at the origin, so that position is
// also the offset. Moving the reference to (1, 3, 0) gives (1, 5, 1), or (1, 2, 1) when the height
// is fixed. A move of 0.0004 must leave the follower where it was.
TEST(CopyMovement, FollowsAtItsOffsetAndIgnoresTinyMoves) {
  const struct {
    const char* name;
    bool fixedY;
    engine::Vec3 move;
    engine::Vec3 expected;
  } cases[] = {
      {"free", false, {1.0f, 3.0f, 0.0f}, {1.0f, 5.0f, 1.0f}},
      {"fixed height", true, {1.0f, 3.0f, 0.0f}, {1.0f, 2.0f, 1.0f}},
      {"below the threshold", false, {0.0004f, 0.0f, 0.0f}, {0.0f, 2.0f, 1.0f}},
  };
  for (const auto& c : cases) {
    engine::Harness h;
    engine::Object& reference = h->CreateObject("Reference");
    engine::Object& follower = h->CreateObject("Follower");
    follower.GetTransform().SetPosition({0.0f, 2.0f, 1.0f});
    CopyMovement& copy = follower.Add<CopyMovement>();
    copy.Setup(&reference, c.fixedY);
    // This frame runs with the reference still at the origin, so the move that follows is seen as
    // a change from there.
    h.Step();
    reference.GetTransform().SetPosition(c.move);
    h.Step();
    const engine::Vec3 p = follower.GetTransform().Position();
    // The tolerance is far smaller than the 0.0004 move, so a follower that did copy it would
    // fail.
    EXPECT_NEAR(p.x, c.expected.x, 1e-6f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-6f) << c.name;
    EXPECT_NEAR(p.z, c.expected.z, 1e-6f) << c.name;
  }
}

TEST(AnimationRandomTrigger, EqualBoundsFireExactlyEveryInterval) {
  engine::Harness h;
  // 0.125 and 0.5 are exact in binary, so four frames bring the timer to exactly zero and no
  // rounding can add a frame.
  h.SetFrameTime(0.125f);
  engine::Object& model = h->CreateObject("Model");
  engine::Animator& animator = model.Add<engine::Animator>();
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->parameters.push_back({"Fidget", engine::ParameterType::Trigger});
  engine::AnimatorState idle;
  idle.name = "idle";
  idle.clip = std::make_shared<engine::AnimationClip>("idle", 1.0f, true);
  controller->states.push_back(idle);
  animator.SetController(controller);
  AnimationRandomTrigger& trigger = model.Add<AnimationRandomTrigger>();
  trigger.m_Animator = &animator;
  // Equal bounds take the chance out of the draw, so the gap between firings can be checked
  // exactly.
  trigger.m_MinSeconds = trigger.m_MaxSeconds = 0.5f;
  trigger.m_TriggerNames = {"Fidget"};
  // The interval is drawn when enabled.
  trigger.SetEnabled(false);
  // Re-enabling draws a new wait from the bounds just set, in place of one drawn from the default
  // 4 to 8 s.
  trigger.SetEnabled(true);
  std::vector<std::int64_t> fired;
  for (int frame = 0; frame < 20; ++frame) {
    // The journal gets a line when a parameter is set, so a higher count after the step marks a
    // frame in which the trigger fired.
    const std::size_t before = h.GetJournal().Count("animator", "Parameter set");
    h.Step();
    if (h.GetJournal().Count("animator", "Parameter set") > before) fired.push_back(frame);
  }
  // Three firings give at least two gaps to compare. At one every five frames, 20 frames leave
  // room for four.
  ASSERT_GE(fired.size(), 3u);
  for (std::size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], fired[1] - fired[0]);
  EXPECT_EQ(fired[1] - fired[0], 5);  // four frames run the 0.5 s down, the fifth fires
}

// Calls the behaviour's methods by hand on an instance of its own, so the test decides when it is
// entered and updated.
TEST(RandomClipGenerator, DrawsAfterItsWaitAndReenteringDoesNotRestartIt) {
  engine::Harness h;
  engine::Object& model = h->CreateObject("Model");
  engine::Animator& animator = model.Add<engine::Animator>();
  animator.SetController(fight::SharedBattleAnimatorController());
  RandomClipGenerator generator;
  generator.m_TimeToChange = 2.0f;
  // No random extra time makes the wait exactly 2 s, and a single clip leaves 0 as the one number
  // that can be drawn.
  generator.m_RandomAdditionalTime = 0.0f;
  generator.m_ClipCount = 1;
  const engine::AnimatorStateInfo idle{"idle_0"};
  h.Step();
  generator.OnStateEnter(animator, idle);
  EXPECT_EQ(animator.GetInteger("random"), -1);
  h.SetFrameTime(0.5f);
  // Three updates of 0.5 s use up 1.5 s of the 2 s wait, which leaves the 0.5 s checked below.
  for (int update = 0; update < 3; ++update) {
    h.Step();
    generator.OnStateUpdate(animator, idle);
  }
  EXPECT_EQ(animator.GetInteger("random"), -1);
  // Entering again mid-wait keeps the wait and the number.
  generator.OnStateEnter(animator, idle);
  EXPECT_FLOAT_EQ(generator.m_Timer, 0.5f);
  h.Step();
  // The fourth update brings the wait to zero and draws in the same call.
  generator.OnStateUpdate(animator, idle);
  EXPECT_EQ(animator.GetInteger("random"), 0);
}

TEST(CharacterStatusEffectHandler, TheSettingHidesAndShowsTheDisplay) {
  engine::Harness h;
  core_testing::RecordingSettings settings;
  // The slot is filled before the handler is created, so the handler finds the settings there when
  // it starts listening.
  SlotsOf(h.GetEngine()).settings.Fill(settings);
  engine::Object& display = h->CreateObject("Status");
  CharacterStatusEffectServices services;
  services.m_Settings = &SlotsOf(h.GetEngine()).settings;
  CharacterStatusEffectHandler& handler = display.Add<CharacterStatusEffectHandler>(services);
  engine::Object& circle = h->CreateObject("Circle", &display);
  engine::Object& spark = h->CreateObject("Spark", &display);
  handler.m_EffectCircle = &circle;
  handler.m_EffectSpark = &spark;
  std::vector<engine::Object*> particles;
  for (const char* name : {"Burn", "Poison", "Stun"}) {
    engine::Object& effect = h->CreateObject(name, &display);
    handler.m_EffectParticles.emplace_back(&effect.Add<engine::ParticleSystem>());
    particles.push_back(&effect);
  }
  h.Step();

  // Two active effects out of three particle systems: switching the display back on must show the
  // first two and leave the third hidden.
  handler.m_ActiveEffectCount = 2;
  settings.SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, false);
  // `ActiveSelf` looks at each object's own flag, so the parent display, which stays active, does
  // not affect the result.
  for (const engine::Object* object : {&circle, &spark, particles[0], particles[1], particles[2]}) {
    EXPECT_FALSE(object->ActiveSelf()) << object->Name();
  }
  settings.SetSettings(SettingId::SHOW_STATUS_VFX, true, nullptr, false);
  EXPECT_TRUE(circle.ActiveSelf());
  EXPECT_TRUE(spark.ActiveSelf());
  EXPECT_TRUE(particles[0]->ActiveSelf());
  EXPECT_TRUE(particles[1]->ActiveSelf());
  EXPECT_FALSE(particles[2]->ActiveSelf());

  // With no active effect, switching on shows nothing.
  settings.SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, false);
  handler.ClearAll();
  settings.SetSettings(SettingId::SHOW_STATUS_VFX, true, nullptr, false);
  EXPECT_FALSE(circle.ActiveSelf());
  // Disabled, it forgets the effects it held.
  handler.m_Currents.resize(1);
  handler.m_Pendings.resize(1);
  handler.m_ActiveEffectCount = 1;
  // Switching the object off disables its components, which is what makes the handler drop its
  // lists and its count.
  display.SetActive(false);
  EXPECT_TRUE(handler.m_Currents.empty());
  EXPECT_TRUE(handler.m_Pendings.empty());
  EXPECT_EQ(handler.m_ActiveEffectCount, 0);
  h->Destroy(display);
  // The step lets the destruction take effect before the setting changes again. That last change
  // has no expectation after it: the test passes if the call does not reach the destroyed handler.
  h.Step();
  // Gone from the listeners: a later change reaches nothing.
  settings.SetSettings(SettingId::SHOW_STATUS_VFX, false, nullptr, false);
}

// With two entries of the same id the first index, 0, is returned and not 2; an id that is not in
// the list gives -1.
TEST(CharacterStatusEffectHandler, EntriesAreFoundByTheirId) {
  std::vector<Raid::StatusEffectView> list(3);
  list[0].m_Id = "burn";
  list[1].m_Id = "poison";
  list[2].m_Id = "burn";
  Raid::StatusEffectView wanted;
  wanted.m_Id = "burn";
  EXPECT_EQ(CharacterStatusEffectHandler::EffectIndex(list, wanted), 0);
  wanted.m_Id = "stun";
  EXPECT_EQ(CharacterStatusEffectHandler::EffectIndex(list, wanted), -1);
}

}  // namespace

}  // namespace fight

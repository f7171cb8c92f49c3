// The clip events and the material effects of a character's model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "core/utils/scene_checks.h"
#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/material.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_view_template.h"
#include "fight/scene/sound_group.h"
#include "fight/testing/battle_view_fixture.h"
#include "fight/testing/recording_skill_visualizer.h"

namespace fight {

namespace {

using fight_testing::BattleViewFixture;
using fight_testing::RecordingSkillVisualizer;

// One character view with its controller, plus a recorder of the calls that clip events make on a
// skill. The recorder is added before the first step, so that frame already runs with it on the
// object.
struct Model : BattleViewFixture {
  Model() : view(AddView("p1", true)), controller(*view.m_AnimationController.Get()) {
    visualizer = &view.GetObject().Add<RecordingSkillVisualizer>();
    h.Step();
  }
  float Float(const char* property) const { return MaterialFloat(view, property); }
  engine::Material& FirstMaterial() const {
    engine::Material* material = BattleViewFixture::FirstMaterial(view);
    EXPECT_NE(material, nullptr);
    return *material;
  }
  // A skill animation in progress, without playing its clip.
  void HoldSkill() { controller.m_SkillBase = visualizer; }

  // The view has to stay declared above the controller: members are initialised in this order, and
  // the controller's reference is read through the view.
  CharacterHandler& view;
  AnimationController& controller;
  RecordingSkillVisualizer* visualizer = nullptr;
};

// The curve's time runs at the scene's speed. A frame of 0.01 s at speed 2 moves it by 0.02 s, so
// a curve of 0.5 s needs 25 frames, which is 0.25 s on the clock. The tolerance leaves room for
// two frames.
TEST(ModelEffects, AtSpeedTwoAHalfSecondHitCurveEndsInAQuarterSecond) {
  Model m;
  m.playback->m_PlaySpeed = 2.0f;
  m.h.SetFrameTime(0.01f);
  engine::TaskHandle flash = engine::StartTask(m.controller, m.controller.ReceiveDamageEffect());
  int frames = 0;
  // The cap of 200 frames makes a flash that does not end fail the check below instead of hanging
  // the run.
  while (!flash.IsDone() && frames < 200) {
    m.h.Step();
    ++frames;
  }
  EXPECT_NEAR(static_cast<float>(frames) * 0.01f, 0.25f, 0.021f);
  EXPECT_EQ(m.Float("HitIntensity_"), 0.0f);
}

TEST(ModelEffects, AHitDuringAMaterialSwapWritesNothingAndTheRestoreClearsTheFlash) {
  Model m;
  auto swapped = std::make_shared<engine::Material>(m.view.m_StandardShader, "Frozen");
  // Values that a flash would overwrite: the debuff tint has no green, so a stray write shows as a
  // green of 0.
  swapped->SetFloat("HitIntensity_", 0.7f);
  swapped->SetColor("_HitColor", engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
  m.controller.ChangeMaterial(swapped);
  engine::StartTask(m.controller, m.controller.ReceiveDebuffEffect());
  // The colour after a flash also has a green of 1, so the green check can catch a stray tint just
  // while the flash runs. Hence a step shorter than the half-second curve.
  m.h.StepFor(0.2f);
  EXPECT_EQ(m.Float("HitIntensity_"), 0.7f);
  EXPECT_EQ(m.FirstMaterial().GetColor("_HitColor").g, 1.0f);
  // No frame passes between the restore and the checks. The flash is still running and, with the
  // flag cleared, would write the curve's next value on the next frame.
  m.controller.RestoreMaterial();
  EXPECT_FALSE(m.controller.m_MaterialReplaced);
  EXPECT_EQ(m.Float("HitIntensity_"), 0.0f);
}

TEST(ModelEffects, OnPhonesTheFirstZeroSwapsBackToTheOpaqueShader) {
  const struct {
    const char* name;
    float first;
    const char* shaderAfter;
  } cases[] = {{"zero first", 0.0f, fight::kBattleShader}, {"non-zero first", 0.5f, fight::kBattleAlphaShader}};
  for (const auto& c : cases) {
    Model m;
    // Without this SetMaterialFloat leaves the shader alone, whatever the value.
    m.slots.orientation.mobile = true;
    // The model starts on the transparent shader, as the flag believes.
    m.controller.ChangeShader(m.view.m_StandardShader, m.view.m_AlphaShader);
    // With 0 the active flag leads to the swap back to the opaque shader and is cleared. With 0.5
    // the flag already says transparent, so neither shader nor flag changes.
    m.controller.SetMaterialFloat("Progress_", c.first);
    EXPECT_EQ(m.FirstMaterial().GetShader()->name, c.shaderAfter) << c.name;
    EXPECT_EQ(m.controller.m_AlphaShaderActive, c.first != 0.0f) << c.name;
  }
}

TEST(ModelEffects, ADissolveWithoutDurationActsAtOnce) {
  const struct {
    bool spawn;
    float progress;
  } cases[] = {{true, 0.0f}, {false, 1.0f}};
  for (const auto& c : cases) {
    Model m;
    // Halfway between the two ends, so that both the spawn's 0 and the despawn's 1 show as a
    // change.
    m.controller.SetMaterialFloat("Progress_", 0.5f);
    // A duration of zero or less skips the loop of both effects and leaves their last write. The
    // 1.0f passed below has no say, because fixedDuration is false.
    m.controller.m_SpawnEffectDuration = -1.0f;
    engine::TaskHandle dissolve =
        engine::StartTask(m.controller, c.spawn ? m.controller.PerformSpawnEffect(false, 1.0f)
                                                : m.controller.PerformDespawnEffect(false, 1.0f));
    // Checked without a step: a started task runs at once up to its first wait, and here it meets
    // none.
    EXPECT_TRUE(dissolve.IsDone()) << c.spawn;
    EXPECT_EQ(m.Float("Progress_"), c.progress) << c.spawn;
  }
}

TEST(ClipEvents, StatusMomentsReportFastThenSlowAndTheNextSkillStartsFast) {
  Model m;
  // The visualizer keeps a plain pointer to this definition, so it is declared outside the loop
  // and lives through both casts.
  const SkillDef skill = [] {
    SkillDef def;
    def.m_Id = "skill_nature";
    SkillAnimation animation;
    animation.m_AnimationClip = "clip_cast_nature";
    def.m_SkillAnimation = animation;
    return def;
  }();
  m.visualizer->skillDef = &skill;
  for (int play = 0; play < 2; ++play) {
    engine::TaskHandle cast = engine::StartTask(m.view, m.view.PlayAnim(AnimState::ATTACK, {}, m.visualizer));
    // The first cast has to be over before the second starts, since the test is about what carries
    // over from one play to the next.
    ASSERT_TRUE(m.h.StepUntil([&] { return cast.IsDone(); }, 600));
  }
  // Had the fired flag survived the first cast, the third entry would read slow.
  EXPECT_EQ(m.visualizer->calls, (std::vector<std::string>{"OnEventStatusEffect fast", "OnEventStatusEffect slow",
                                                           "OnEventStatusEffect fast", "OnEventStatusEffect slow"}));
}

TEST(ClipEvents, ASecondSpawnMomentDoesNothing) {
  Model m;
  // Clip events reach the recorder through the skill in progress, so without this the list of
  // calls would stay empty.
  m.HoldSkill();
  engine::Object* shadow = m.view.m_ShadowFX.Get();
  ASSERT_NE(shadow, nullptr);
  shadow->SetActive(false);
  m.controller.EventSpawnShader();
  EXPECT_TRUE(shadow->ActiveSelf());
  // Hidden again by hand, so that a second event which still did its work would be seen turning
  // the shadow on.
  shadow->SetActive(false);
  m.controller.EventSpawnShader();
  EXPECT_FALSE(shadow->ActiveSelf());
  EXPECT_EQ(m.visualizer->calls, (std::vector<std::string>{"OnEventFX EventSpawnShader"}));
}

TEST(ClipEvents, TheCameraShakeReachesTheMainCameraAndTheSkill) {
  Model m;
  m.HoldSkill();
  m.controller.EventCameraShake(0.4f);
  // Asserted rather than expected, because front() below must not be called on an empty list.
  ASSERT_EQ(m.slots.cameras.shakes.size(), 1u);
  // The strength is the fixed one of the events file; the clip supplies the duration alone.
  EXPECT_EQ(m.slots.cameras.shakes.front().first, 1.5f);
  EXPECT_EQ(m.slots.cameras.shakes.front().second, 0.4f);
  EXPECT_EQ(m.visualizer->calls, (std::vector<std::string>{"OnEventFX EventCameraShake"}));
}

TEST(ClipEvents, InTheMenusOnlyTheMenuSoundsAndVoiceGroupsPlay) {
  engine::Harness h;
  core_testing::RecordingSlots slots;
  // This test builds its own scene instead of using the battle fixture, so the recording slots
  // have to be filled by hand before the character is built.
  slots.FillAll(h.GetEngine());
  engine::Scene& menus = h->GetScenes().CreateEmpty(std::string(GameUtils::kMenusScene));
  h->GetScenes().SetActive(menus);
  engine::Object& root = menus.CreateRoot("Hero");
  fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
  engine::Object& group = menus.CreateRoot("Voices");
  // A single clip makes the group's random pick certain.
  group.Add<SoundGroup>().m_AudioList = {std::make_shared<engine::AudioClip>(engine::AudioClip{"vo_group", 1.0f})};
  h.Step();
  CharacterHandler* view = root.Get<CharacterHandler>();
  ASSERT_NE(view, nullptr);
  AnimationController* found = view->m_AnimationController.Get();
  ASSERT_NE(found, nullptr);
  AnimationController& controller = *found;
  // The precondition of the whole test: the fight events below are held back by this flag, not by
  // a missing skill.
  ASSERT_FALSE(controller.m_EventsEnabled);
  controller.m_Sliding = false;
  controller.EventSlideMove();
  controller.EventEndAttack();
  controller.EventEndBasic();
  controller.EventPlayVoiceline("vo_fight");
  EXPECT_FALSE(controller.m_Sliding);
  EXPECT_FALSE(controller.m_AnimationEnded);
  controller.EventVoicelineMenus("vo_menu");
  controller.EventSFXMenus("sfx_menu");
  controller.EventPlayVoicelineGroup(&group);
  // The list is compared whole, so it also proves that vo_fight was not played. The group's entry
  // is marked as overlapping because that event asks for it.
  EXPECT_EQ(slots.audio.calls, (std::vector<std::string>{"PlayVoiceLine vo_menu", "PlaySound sfx_menu",
                                                         "PlayVoiceLine vo_group overlap"}));
}

TEST(AttachPoints, TheDefaultPointIsTheModelWhateverTheTable) {
  Model m;
  engine::Object& elsewhere = m.h->CreateObject("Elsewhere");
  elsewhere.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
  m.controller.m_ProjectileSpawnPoints[SpawnPointKind::DEFAULT] = &elsewhere;
  // The position lookup ignores the table for DEFAULT, while the object lookup below returns the
  // table's entry for the same kind. The test pins down this difference.
  EXPECT_EQ(m.controller.GetProjectileSpawnPoint(SpawnPointKind::DEFAULT).x,
            m.controller.GetObject().GetTransform().Position().x);
  EXPECT_EQ(&m.controller.GetSpawnPointTransform(SpawnPointKind::DEFAULT), &elsewhere);
  // An entry without its object falls back to the model, with the error.
  m.controller.m_ProjectileSpawnPoints[SpawnPointKind::LEFT_HAND] = engine::Ref<engine::Object>(nullptr);
  EXPECT_EQ(&m.controller.GetSpawnPointTransform(SpawnPointKind::LEFT_HAND), &m.controller.GetObject());
  // One failed lookup writes one error; the DEFAULT lookups above add none for this point.
  EXPECT_EQ(m.h.GetJournal().Count("game", "The spawn point LEFT_HAND of Model"), 1u);
}

}  // namespace

}  // namespace fight

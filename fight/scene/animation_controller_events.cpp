// The methods a character's clips call by name through their animation
// events. Most report the moment to the skill now playing; the others move,
// scale or end the animation, shake the camera or play sounds.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/geometry.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/float_text.h"
#include "fight/scene/skill_visualizer.h"
#include "fight/scene/sound_group.h"
#include "fight/scene/vfx_visualizer_controller.h"

namespace fight {

namespace {

// The camera shake of a clip event is this strong.
constexpr float kShakeStrength = 1.5f;

// An event carries just a name, so a new clip is made from it on each call. An empty name gives
// null, though the callers here check for that first and then play nothing at all.
engine::AudioClipRef ClipNamed(const std::string& name) {
  if (name.empty()) return nullptr;
  return std::make_shared<engine::AudioClip>(engine::AudioClip{name, 0.0f});
}

}  // namespace

// Clips find a method by the string given here, so renaming a method in C++ leaves the clips
// working, while changing a string cuts off the clips that use it. A new event method needs its
// own line.
void AnimationController::RegisterEvents() {
  RegisterCall("EventDamage1", &AnimationController::EventDamage1);
  RegisterCall("EventDamage2", &AnimationController::EventDamage2);
  RegisterCall("EventHeal1", &AnimationController::EventHeal1);
  RegisterCall("EventHeal2", &AnimationController::EventHeal2);
  RegisterCall("EventShield1", &AnimationController::EventShield1);
  RegisterCall("EventShield2", &AnimationController::EventShield2);
  RegisterCall("EventSpecial", &AnimationController::EventSpecial);
  // Two names lead to the same method: clips may say EventSpecial or EventSpecial1 for the first
  // special moment.
  RegisterCall("EventSpecial1", &AnimationController::EventSpecial);
  RegisterCall("EventSpecial2", &AnimationController::EventSpecial2);
  RegisterCall("EventStatus", &AnimationController::EventStatus);
  RegisterCall("EventStatChanges", &AnimationController::EventStatChanges);
  RegisterCall("EventFX", &AnimationController::EventFX);
  RegisterCall("EventSound", &AnimationController::EventSound);
  RegisterCall("EventActivateProjectile", &AnimationController::EventActivateProjectile);
  RegisterCall("EventCameraShake", &AnimationController::EventCameraShake);
  RegisterCall("EventSlideMove", &AnimationController::EventSlideMove);
  RegisterCall("EventSlideStop", &AnimationController::EventSlideStop);
  RegisterCall("EventSlideFlip", &AnimationController::EventSlideFlip);
  RegisterCall("EventSlideSetOffset", &AnimationController::EventSlideSetOffset);
  RegisterCall("EventSpawnShader", &AnimationController::EventSpawnShader);
  RegisterCall("EventChangeTargetMaterial", &AnimationController::EventChangeTargetMaterial);
  RegisterCall("EventRestoreTargetMaterial", &AnimationController::EventRestoreTargetMaterial);
  RegisterCall("EventEndAttack", &AnimationController::EventEndAttack);
  RegisterCall("EventEndBasic", &AnimationController::EventEndBasic);
  RegisterCall("EventSetScale", &AnimationController::EventSetScale);
  RegisterCall("EventPlayVoiceline", &AnimationController::EventPlayVoiceline);
  RegisterCall("EventOverlapVoiceLine", &AnimationController::EventOverlapVoiceLine);
  RegisterCall("EventPlayVoicelineGroup", &AnimationController::EventPlayVoicelineGroup);
  RegisterCall("EventVoicelineMenus", &AnimationController::EventVoicelineMenus);
  RegisterCall("EventPlaySFX", &AnimationController::EventPlaySFX);
  RegisterCall("EventSFXMenus", &AnimationController::EventSFXMenus);
  RegisterCall("EventVFX", &AnimationController::EventVFX);
  RegisterCall("EventCharacterVFX", &AnimationController::EventCharacterVFX);
}

// Writes the event with the clip time at which it came. The animator's normalized time is turned
// into seconds: 0.5 of a clip of 1.2 s is written as 0.60. Without an animator the line is still
// written, but has no time field.
void AnimationController::JournalEvent(const char* name) {
  std::vector<engine::JournalField> fields = {{"id", Id()}, {"name", name}};
  if (const engine::Animator* animator = m_ModelAnimator.Get()) {
    const engine::AnimatorStateInfo state = animator->CurrentStateInfo();
    fields.push_back({"t", fight::TwoDecimalsText(state.normalizedTime * state.length)});
  }
  GetEngine().GetJournal().Info(kChannel, "event", std::move(fields));
}

// The journal line comes first and does not depend on a skill, so the moment is on record even
// when Visualizer() gives null and nobody is told. The second damage event and both heal events
// work the same way.
void AnimationController::EventDamage1() {
  JournalEvent("EventDamage1");
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventDamage1(-1.0f);
}

void AnimationController::EventDamage2() {
  JournalEvent("EventDamage2");
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventDamage2(-1.0f);
}

void AnimationController::EventHeal1() {
  JournalEvent("EventHeal1");
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventHeal1(-1.0f);
}

void AnimationController::EventHeal2() {
  JournalEvent("EventHeal2");
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventHeal2(-1.0f);
}

// Unlike damage and heal, the shield, special and stat change events leave no journal line of
// their own here.
void AnimationController::EventShield1() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventShield1();
}

void AnimationController::EventShield2() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventShield2();
}

void AnimationController::EventSpecial() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventSpecial();
}

void AnimationController::EventSpecial2() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventSpecial2();
}

void AnimationController::EventStatus() {
  JournalEvent("EventStatus");
  SkillVisualizer* skill = Visualizer();
  // Leaving before the flag is set means that a moment without a skill does not use up the fast
  // effects.
  if (skill == nullptr) return;
  // The first status moment of a skill shows the fast effects.
  skill->OnEventStatusEffect(!m_StatusEventFired);
  // Set after the call above has read it. The first moment thus passes true, and the second and
  // later ones pass false until the flag is reset, which does not happen in this method.
  m_StatusEventFired = true;
}

void AnimationController::EventStatChanges() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventStatChanges();
}

// OnEventFX is shared by many events, and the string passed is what tells them apart. A skill that
// reacts to a moment compares against exactly this text.
void AnimationController::EventFX() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventFX");
}

void AnimationController::EventSound() {
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSound");
}

void AnimationController::EventActivateProjectile() {
  SkillVisualizer* skill = Visualizer();
  if (skill == nullptr) return;
  // The mark is set before the report, so a skill that looks at it inside OnEventFX finds it
  // already set.
  skill->SetActivateProjectileTriggered();
  skill->OnEventFX("EventActivateProjectile");
}

// The camera shakes whether or not a skill is playing, and this event does not ask
// m_EventsEnabled. The skill is told afterwards.
void AnimationController::EventCameraShake(float duration) {
  GameUtils::ShakeCamera(kShakeStrength, duration);
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventCameraShake");
}

// Turns the slide on for the controller. The direction is left as it is, so a move event that
// follows a flip starts the way back.
void AnimationController::EventSlideMove() {
  if (!m_EventsEnabled) return;
  m_Sliding = true;
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSlideMove");
}

void AnimationController::EventSlideStop() {
  if (!m_EventsEnabled) return;
  m_Sliding = false;
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSlideStop");
}

// Changes the direction alone. Whether the model is sliding is still up to the move and stop
// events, so a flip during a pause takes effect with the next move.
void AnimationController::EventSlideFlip() {
  if (!m_EventsEnabled) return;
  m_SlidingForward = false;
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSlideFlip");
}

// The parameter goes unused but has to stay in the signature, since the clip's event brings a
// number with it.
void AnimationController::EventSlideSetOffset(float /*offset*/) {
  // The offset itself is read from the clip before the animation starts.
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSlideSetOffset");
}

void AnimationController::EventSpawnShader() {
  // A clip may hold this event more than once. The flag lets the first one through and is set even
  // when no skill is playing.
  if (m_SpawnEffectStarted) return;
  m_SpawnEffectStarted = true;
  if (SkillVisualizer* skill = Visualizer()) skill->OnEventFX("EventSpawnShader");
  // 0 is the end of the dissolve in, so the model shows in full at once, without the gradual run
  // of PerformSpawnEffect. On phones the same write brings back the opaque shader.
  SetMaterialFloat("Progress_", 0.0f);
  if (CharacterHandler* view = GetCharacterHandler()) {
    if (engine::Object* shadow = view->m_ShadowFX.Get()) shadow->SetActive(true);
  }
}

void AnimationController::EventChangeTargetMaterial() {
  SkillVisualizer* skill = Visualizer();
  if (skill == nullptr) return;
  skill->ChangeTargetMaterial();
  // The flag follows what the skill was asked to do: with no skill playing, neither this event nor
  // the restore below touches it.
  m_TargetMaterialChanged = true;
}

void AnimationController::EventRestoreTargetMaterial() {
  SkillVisualizer* skill = Visualizer();
  if (skill == nullptr) return;
  skill->RestoreTargetMaterial();
  m_TargetMaterialChanged = false;
}

// The journal line is written before the animation ends, so it stands ahead of whatever the end
// sets off, such as the start of a waiting skill. The argument tells the end of an attack (true)
// from that of a basic animation (false).
void AnimationController::EventEndAttack() {
  if (!m_EventsEnabled) return;
  JournalEvent("EventEndAttack");
  OnEndOfAnimation(true);
}

void AnimationController::EventEndBasic() {
  if (!m_EventsEnabled) return;
  JournalEvent("EventEndBasic");
  OnEndOfAnimation(false);
}

// The factor applies to the base scale, not to the present one, so repeated events do not build
// up: 1.2 twice gives 1.2 times the base, not 1.44, and a factor of 1 leads back to the base.
void AnimationController::EventSetScale(float factor) {
  if (m_EventsEnabled) engine::StartTask(*this, ScaleTo(m_BaseScale * factor));
}

// Moves in a straight line from the scale found at the start to the target. With frames of 0.1 s,
// a change from 1 to 2 writes 1.5 at once and 2 on the next frame. The target is taken by value
// because the task outlives the call that started it.
engine::Task AnimationController::ScaleTo(engine::Vec3 target) {
  constexpr float kDuration = 0.2f;
  const engine::Vec3 start = GetObject().GetTransform().LocalScale();
  float t = 0.0f;
  while (t < kDuration) {
    // Plain frame time, without the SceneSpeed factor that the hit flash applies, so this duration
    // does not follow that factor.
    t += GetEngine().GetTime().Delta();
    const float f = std::min(1.0f, std::max(0.0f, t / kDuration));
    GetObject().GetTransform().SetLocalScale(start + (target - start) * f);
    co_await engine::NextFrame();
  }
  // Writes the exact target, free of the rounding in the sum above.
  GetObject().GetTransform().SetLocalScale(target);
}

void AnimationController::EventPlayVoiceline(const std::string& clip) {
  if (m_EventsEnabled && !clip.empty()) GameUtils::PlayVoiceLine(ClipNamed(clip), false);
}

// Differs from EventPlayVoiceline in the last argument alone, which lets the line sound over one
// already playing.
void AnimationController::EventOverlapVoiceLine(const std::string& clip) {
  if (m_EventsEnabled && !clip.empty()) GameUtils::PlayVoiceLine(ClipNamed(clip), true);
}

// Has no check of m_EventsEnabled or of the scene, so a group plays in fights and menus alike. A
// missing object, an object without a SoundGroup and an empty list all end in silence.
void AnimationController::EventPlayVoicelineGroup(engine::Object* group) {
  const SoundGroup* sounds = group != nullptr ? group->Get<SoundGroup>() : nullptr;
  if (sounds == nullptr || sounds->m_AudioList.empty()) return;
  const std::size_t count = sounds->m_AudioList.size();
  // A group of one draws no random number, so it leaves the random sequence where it was.
  const std::size_t pick =
      count == 1 ? 0 : static_cast<std::size_t>(GetEngine().GetRandom().Int(0, static_cast<int>(count)));
  GameUtils::PlayVoiceLine(sounds->m_AudioList[pick], true);
}

// Here the loaded scene decides, not m_EventsEnabled: a clip shared by both places can carry a
// fight event and a menu event, and each answers in its own place.
void AnimationController::EventVoicelineMenus(const std::string& clip) {
  if (GameUtils::IsMenusSceneLoaded() && !clip.empty()) GameUtils::PlayVoiceLine(ClipNamed(clip), false);
}

void AnimationController::EventPlaySFX(const std::string& clip) {
  if (m_EventsEnabled && !clip.empty()) GameUtils::PlaySound(ClipNamed(clip));
}

void AnimationController::EventSFXMenus(const std::string& clip) {
  if (GameUtils::IsMenusSceneLoaded() && !clip.empty()) GameUtils::PlaySound(ClipNamed(clip));
}

void AnimationController::EventVFX(const std::string& address) { fight::PlayVFXVisualization(*this, address); }

// Needs the table, an entry for the key and the visualizer controller. If one of them is absent
// the event does nothing and writes no journal line here.
void AnimationController::EventCharacterVFX(const std::string& key) {
  const CharacterVFXDictionary* table = m_CharacterVFXDictionary.get();
  const VFXVisualization* found = table != nullptr ? table->Find(key) : nullptr;
  VFXVisualizerController* controller = m_VFXVisualizerController.Get();
  if (found != nullptr && controller != nullptr) engine::StartTask(*this, controller->SetUp(*found));
}

}  // namespace fight

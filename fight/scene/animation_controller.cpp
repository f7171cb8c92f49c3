/*
 * Plays animation states on a character's model and moves the model along with skill clips.
 * PlayAnim records the state, has SetupAnimation pick and analyse the clip and start the slide or
 * turn task, then starts the animator by state name or by parameter and waits while
 * m_PlayingAttackAnimation is set. OnEndOfAnimation releases that wait and sets m_AnimationEnded,
 * which stops the motion tasks. The start pose stored by SetupAnimation is the one the model
 * returns to.
 */
#include "fight/scene/animation_controller.h"

#include <algorithm>
#include <utility>

#include "content/defs/skill_def.h"
#include "core/log/game_log.h"
#include "core/utils/geometry.h"
#include "core/utils/scene_checks.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "fight/scene/animation_curve_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/clip_analysis.h"
#include "fight/scene/float_text.h"
#include "fight/scene/scene_speed.h"
#include "fight/scene/skill_visualizer.h"

namespace fight {

namespace {

constexpr const char* kNoAnimator = "Trying to set an animation on an object that doesn't have an animator assigned";
constexpr const char* kSpeedParameter = "speedMultiplier";

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

// The switch has no default, so a number outside the enum falls through to UNKNOWN.
const char* SpawnPointKindName(SpawnPointKind kind) {
  switch (kind) {
    case SpawnPointKind::DEFAULT:
      return "DEFAULT";
    case SpawnPointKind::HEAD:
      return "HEAD";
    case SpawnPointKind::RIGHT_HAND:
      return "RIGHT_HAND";
    case SpawnPointKind::LEFT_HAND:
      return "LEFT_HAND";
    case SpawnPointKind::RIGHT_FOOT:
      return "RIGHT_FOOT";
    case SpawnPointKind::LEFT_FOOT:
      return "LEFT_FOOT";
    case SpawnPointKind::WEAPON:
      return "WEAPON";
    case SpawnPointKind::THROWABLE:
      return "THROWABLE";
    case SpawnPointKind::WAIST:
      return "WAIST";
  }
  return "UNKNOWN";
}

AnimationController::AnimationController() { RegisterEvents(); }

// The registered calls are copied with the component.
AnimationController::AnimationController(const AnimationController& other) = default;

void AnimationController::OnEnabled() {
  engine::Object& model = GetObject();
  m_ModelAnimator = model.Get<engine::Animator>();
  m_ModelBoxCollider = model.Get<engine::BoxCollider>();
  m_ModelCapsuleCollider = model.Get<engine::CapsuleCollider>();
  if (engine::Animator* animator = m_ModelAnimator.Get()) {
    // Scene speed applies only in the gameplay scene; elsewhere the model animates at normal
    // speed.
    animator->SetFloat(kSpeedParameter, GameUtils::IsGameplaySceneLoaded() ? fight::SceneSpeed(GetEngine()) : 1.0f);
  }
  m_EventsEnabled = GameUtils::IsCharacterViewerSceneLoaded() || GameUtils::IsGameplaySceneLoaded();
  CollectRenderers();
  if (m_Geometry.Get() != nullptr) engine::StartTask(*this, ReactivateGeometry());
  // This call has no visualizer, so it counts as no skill and the looping clip is started by state
  // name.
  if (GameUtils::IsTreasureRoomSceneLoaded()) {
    engine::StartTask(*this, PlayAnim(AnimState::IDLE_COLLECTION, {}, false, nullptr, nullptr));
  }
}

// Switches the geometry off for one frame and on again. The handle is read afresh after the wait,
// since the object may be gone by then.
engine::Task AnimationController::ReactivateGeometry() {
  engine::Object* geometry = m_Geometry.Get();
  if (geometry == nullptr) co_return;
  geometry->SetActive(false);
  co_await engine::NextFrame();
  if (engine::Object* again = m_Geometry.Get()) again->SetActive(true);
}

void AnimationController::Setup(std::shared_ptr<engine::AnimatorOverrideController> overrides,
                                AnimationCurveHandler* curves, bool isHero) {
  m_AnimatorOverrideController = std::move(overrides);
  m_AnimationCurves = curves;
  m_IsHeroModel = isHero;
  // Takes whatever scale the model has now as its base, so calling Setup on a model that is
  // already scaled changes that base.
  m_BaseScale = GetObject().GetTransform().LocalScale();
  // Null spawn points are only reported here; their entries stay in the map and the getters below
  // fall back to the model.
  for (const auto& [kind, point] : m_ProjectileSpawnPoints) {
    if (point.Get() == nullptr) {
      GameUtils::GameLog::LogError(std::string("The spawn point ") + SpawnPointKindName(kind) + " of " +
                                       GetObject().Name() + " is present in the dictionary, but the reference is null",
                                   true);
    }
  }
}

// Null when no skill is set, since a dynamic_cast of a null pointer gives null. CurrentSkillDef
// relies on this to return null outside a skill.
SkillVisualizer* AnimationController::Visualizer() const { return dynamic_cast<SkillVisualizer*>(m_SkillBase.Get()); }

const SkillDef* AnimationController::CurrentSkillDef() const {
  const SkillVisualizer* visualizer = Visualizer();
  return visualizer != nullptr ? visualizer->GetSkillDef() : nullptr;
}

// Falls back to the model's own name when no character handler sits two levels above it.
std::string AnimationController::Id() const {
  const CharacterHandler* view = GetCharacterHandler();
  return view != nullptr ? view->m_Id : GetObject().Name();
}

engine::Task AnimationController::PlayAnim(AnimState state, std::vector<CharacterHandler*> targets, bool enableRotation,
                                           engine::Component* visualizer, engine::Object* effect) {
  // Held by handle: the caller's objects may go while this task waits.
  std::vector<engine::Ref<CharacterHandler>> targetRefs(targets.begin(), targets.end());
  engine::Ref<engine::Component> visualizerRef(visualizer);
  engine::Ref<engine::Object> effectRef(effect);
  // This raw pointer and the definition read from it are used only before the first wait; after it
  // the code goes through the handles.
  const auto* skillVisualizer = dynamic_cast<const SkillVisualizer*>(visualizer);
  const SkillDef* def = skillVisualizer != nullptr ? skillVisualizer->GetSkillDef() : nullptr;
  // A skill's own multiplier replaces the default unless its animation is disabled by either flag.
  // At scene speed 2, a debuff reaction gives 2 * 1.5 = 3, and a skill with multiplier 0.8 gives
  // 1.6.
  float k = state == AnimState::RECEIVE_DEBUFF ? 1.5f : 1.0f;
  if (def != nullptr && def->m_SkillAnimation.has_value() && !def->m_DisableAnimationAndVFX &&
      !def->m_DisableAnimationButKeepVFX) {
    k = def->m_SkillAnimation->m_SpeedMultiplier;
  }
  const float speed = fight::SceneSpeed(GetEngine()) * k;
  const bool isSkill = visualizer != nullptr;
  // A skill waits for a running hit reaction to end, whatever the speed.
  if (isSkill && IsHitReaction(m_AnimState)) co_await engine::While([this] { return IsHitReaction(m_AnimState); });
  // Set after the wait, so a skill that is still waiting does not replace the current one, and
  // before SetupAnimation, which finds the skill definition through m_SkillBase.
  if (isSkill) {
    m_SkillBase = visualizerRef;
    m_StatusEventFired = false;
  }
  // The old state must be saved before it is overwritten: UpdateAnimationState compares the pair
  // to tell whether one hit reaction follows another.
  m_PreviousAnimState = m_AnimState;
  m_AnimState = state;
  GetEngine().GetJournal().Info(kChannel, "state", {{"id", Id()}, {"state", std::string(AnimStateName(state))}});
  if (m_ModelAnimator.Get() == nullptr) m_ModelAnimator = GetObject().Get<engine::Animator>();
  engine::Animator* animator = m_ModelAnimator.Get();
  if (animator == nullptr) GameUtils::GameLog::LogError(kNoAnimator, true);
  if (animator != nullptr) animator->SetFloat(kSpeedParameter, speed);
  // Raised before the clip starts, so the wait at the end of this task holds until
  // OnEndOfAnimation(true) clears it.
  if (isSkill) m_PlayingAttackAnimation = true;
  // Targets are resolved only now, after the possible wait. Those that have gone are dropped, so a
  // skill sent at three targets may end up aiming at one or none.
  std::vector<CharacterHandler*> live;
  for (const engine::Ref<CharacterHandler>& target : targetRefs) {
    if (CharacterHandler* handler = target.Get()) live.push_back(handler);
  }
  SetupAnimation(live, enableRotation, isSkill);
  // Read again through m_SkillBase instead of reusing the earlier definition, which was fetched
  // before the wait.
  const SkillDef* playing = CurrentSkillDef();
  // A skill clip starts by name with the default fade, and the entrance and menu states start by
  // name with no fade. The rest go through parameters: HEAL without a visualizer sets "Heal",
  // while ENTRANCE plays "entrance_0" directly.
  if (isSkill && m_CurrentClip != nullptr && playing != nullptr && playing->m_SkillAnimation.has_value()) {
    PlayAnimByStateName(GetStateNameOfClip(m_CurrentClip), -1.0f);
  } else if (IsPlayedByName(m_AnimState)) {
    PlayAnimByStateName(std::string(GetStateClipName(m_AnimState)), 0.0f);
  } else {
    UpdateAnimationState(state);
  }
  // For a sliding skill the effect object is hidden at the start and again at the end, in case it
  // was switched on in between.
  const bool hideEffect = isSkill && playing != nullptr && playing->m_ApplySliding;
  if (hideEffect && effectRef.Get() != nullptr) effectRef.Get()->SetActive(false);
  // The wait looks at the shared flag and not at this call's state, so a hit reaction played while
  // a skill is running also waits here until the skill ends.
  co_await engine::While([this] { return m_PlayingAttackAnimation; });
  if (hideEffect && effectRef.Get() != nullptr) effectRef.Get()->SetActive(false);
  m_SkillBase = engine::Ref<engine::Component>();
  m_TargetPoint = engine::Vec3{};
  m_Targets.clear();
}

void AnimationController::UpdateAnimationState(AnimState state) {
  engine::Animator* animator = m_ModelAnimator.Get();
  if (animator == nullptr) {
    GameUtils::GameLog::LogError(kNoAnimator, true);
    return;
  }
  // Clears these four flags first, so that at most one of them is on once the new state is set.
  for (const char* name : {"Die", "Idle", "Victory", "Defeat"}) animator->SetBool(name, false);
  const std::string name(GetStateParameterName(state));
  if (state == AnimState::DIE) {
    engine::StartTask(*this, ReceiveDamageEffect());
    animator->SetBool(name, true);
  } else if (IsHitReaction(state)) {
    // The material effect starts on every hit, even when the trigger below is skipped.
    engine::StartTask(*this, state == AnimState::RECEIVE_ATTACK ? ReceiveDamageEffect() : ReceiveDebuffEffect());
    // A hit during a running hit reaction does not restart it.
    if (!(IsHitReaction(m_PreviousAnimState) && IsHitReaction(m_AnimState))) {
      animator->SetTrigger(name);
      GetEngine().GetJournal().Info(kChannel, "param", {{"id", Id()}, {"name", name}});
    }
  } else if (!name.empty()) {
    animator->SetBool(name, true);
  }
  // Matters when OnEndOfAnimation calls this with IDLE: the next PlayAnim then records IDLE as the
  // previous state, so a new hit fires its trigger again.
  m_AnimState = state;
}

void AnimationController::PlayAnimByStateName(const std::string& state, float transition) {
  engine::Animator* animator = m_ModelAnimator.Get();
  if (animator == nullptr) {
    GameUtils::GameLog::LogError(kNoAnimator, true);
    return;
  }
  const float fade = transition == -1.0f ? m_TransitionDuration : transition;
  const float speed = fight::SceneSpeed(GetEngine());
  // The fade shrinks with the scene speed: the default 0.1 at speed 2 becomes 0.05. At speed 0 the
  // fade is used undivided, which avoids dividing by zero.
  animator->CrossFadeFixed(state, speed > 0.0f ? fade / speed : fade);
}

// Goes straight to the animator: m_AnimState does not change and no clip events are analysed,
// unlike PlayAnim with ENTRANCE.
void AnimationController::PlayEntranceAnimation() {
  if (engine::Animator* animator = m_ModelAnimator.Get()) animator->Play(GetStateClipName(AnimState::ENTRANCE));
}

bool AnimationController::HasEntranceAnimation() const {
  if (m_AnimatorOverrideController == nullptr) return false;
  for (const engine::AnimatorOverrideController::Entry& entry : m_AnimatorOverrideController->Overrides()) {
    // Compares the name of the original clip, because the replacement may be called anything. An
    // entry without a replacement counts as having no entrance.
    if (entry.original != nullptr && entry.original->Name() == GetStateClipName(AnimState::ENTRANCE) &&
        entry.override != nullptr) {
      return true;
    }
  }
  return false;
}

// Matches the name of the replacement clip, whereas FindClipByName passes its name to the override
// controller's own lookup.
engine::ClipRef AnimationController::FindOverrideClip(std::string_view name) const {
  if (m_AnimatorOverrideController == nullptr) return nullptr;
  for (const engine::AnimatorOverrideController::Entry& entry : m_AnimatorOverrideController->Overrides()) {
    if (entry.override != nullptr && entry.override->Name() == name) return entry.override;
  }
  return nullptr;
}

engine::ClipRef AnimationController::FindClipByName(std::string_view name) const {
  if (name.empty() || m_AnimatorOverrideController == nullptr) return nullptr;
  return m_AnimatorOverrideController->ClipFor(name);
}

// Needs m_AnimState and m_SkillBase to be set already, and must run before the animator starts,
// since PlayAnim chooses how to start from the clip found here.
void AnimationController::SetupAnimation(const std::vector<CharacterHandler*>& targets, bool enableRotation,
                                         bool isSkill) {
  bool rotate = false;
  float targetRadius = 0.0f;
  if (!targets.empty()) {
    m_Targets.assign(targets.begin(), targets.end());
    // One target gives its position and capsule radius. Several give the centre of their positions
    // with radius 0. With no targets the model is not turned.
    if (targets.size() == 1) {
      m_TargetPoint = targets.front()->GetObject().GetTransform().Position();
      const engine::CapsuleCollider* capsule = targets.front()->m_CapsuleCollider.Get();
      targetRadius = capsule != nullptr ? capsule->radius : 0.0f;
    } else {
      std::vector<engine::Vec3> points;
      for (const CharacterHandler* target : targets) points.push_back(target->GetObject().GetTransform().Position());
      m_TargetPoint = GameUtils::GetCentroid(points);
    }
    rotate = enableRotation;
  }
  if (isSkill) {
    const SkillDef* def = CurrentSkillDef();
    // Cleared first, so that when the skill's clip is not found AnalyseClipEvents falls back to
    // the clip of the state.
    m_CurrentClip = nullptr;
    if (Visualizer() == nullptr) {
      GameUtils::GameLog::LogError("Setting up the animation of a skill, but there's no skill assigned", true);
    } else if (def != nullptr) {
      if (!def->m_SkillAnimation.has_value() || def->m_SkillAnimation->m_AnimationClip.empty()) {
        GameUtils::GameLog::LogError(
            "Trying to play the animation of the skill " + def->m_Id + ", but it's not setted up", true);
      } else {
        m_CurrentClip = FindOverrideClip(def->m_SkillAnimation->m_AnimationClip);
      }
    }
    m_ApplySliding = def != nullptr && def->m_ApplySliding;
  } else {
    m_CurrentClip = nullptr;
    m_ApplySliding = false;
  }
  m_SpawnEffectStarted = false;
  // Must come before the slide vector below, because it sets m_SlideOffset from the clip.
  AnalyseClipEvents(isSkill);
  engine::Transform& model = GetObject().GetTransform();
  // The start pose is stored before LookAt turns the model; read later, the model would return to
  // the facing rotation instead of its own.
  m_StartPosition = model.Position();
  m_StartRotation = model.Rotation();
  // Reset before the motion tasks are started, since both loop only while this is false.
  m_AnimationEnded = false;
  m_Sliding = false;
  m_SlidingForward = true;
  if (!isSkill) return;
  if (rotate) model.LookAt(m_TargetPoint);
  m_FacingRotation = model.Rotation();
  const engine::CapsuleCollider* own = m_ModelCapsuleCollider.Get();
  // Distance to keep from the target. With radii 0.5 and 0.7 and an offset of 5.4 it is 6.6, so a
  // target 10 units ahead gives a slide of 3.4. A target closer than 6.6 gives a vector pointing
  // backwards.
  const float d = (own != nullptr ? own->radius : 0.0f) + targetRadius + m_SlideOffset;
  m_SlideVector = m_TargetPoint - (model.Position() + model.Forward() * d);
  // A slide takes precedence over turning in place. With several targets and no slide, the model
  // stays turned towards their centre until ResetTransform.
  if (m_ApplySliding) {
    engine::StartTask(*this, SlideAnimation());
  } else if (rotate && m_Targets.size() == 1) {
    engine::StartTask(*this, RotateInPlace());
  }
}

void AnimationController::AnalyseClipEvents(bool isSkill) {
  if (m_CurrentClip == nullptr) {
    const std::string_view name = GetStateClipName(m_AnimState);
    // IDLE has no clip name, so it leaves here and the timings of the clip before it stay in
    // place.
    if (name.empty()) return;
    m_CurrentClip = FindClipByName(name);
    if (m_CurrentClip == nullptr) {
      const SkillDef* def = CurrentSkillDef();
      GameUtils::GameLog::LogError(
          isSkill ? "Character doesn't have an animation clip assigned for the skill: " + (def ? def->Name : "")
                  : "Animation clip " + std::string(name) + " not found",
          true);
      return;
    }
  }
  // The qualifier is needed: without it the name would resolve to this member function, which
  // hides the free one.
  const fight::ClipTiming timing = fight::AnalyseClipEvents(*m_CurrentClip, m_DefaultSlideOffset, isSkill);
  m_ForwardSlideDuration = timing.forwardSlideDuration;
  m_ReturnSlideDuration = timing.returnSlideDuration;
  m_SlideOffset = timing.slideOffset;
  if (timing.spawnEffectDuration.has_value()) {
    // The model starts dissolved and appears at the spawn event.
    SetMaterialFloat("Progress_", 1.0f);
    m_SpawnEffectDuration = *timing.spawnEffectDuration;
  }
  m_ClipLength = m_CurrentClip->Length();
}

// Moves the model only in frames where m_Sliding is set. Forward and return time are counted
// separately, so a pause between the two advances neither.
engine::Task AnimationController::SlideAnimation() {
  const SkillDef* def = CurrentSkillDef();
  const bool instant = def != nullptr && def->m_InstantSliding;
  float t = 0.0f;
  float r = 0.0f;
  while (!m_AnimationEnded) {
    if (m_Sliding) {
      const float s = fight::SceneSpeed(GetEngine());
      const float delta = GetEngine().GetTime().Delta();
      engine::Transform& model = GetObject().GetTransform();
      if (m_SlidingForward) {
        t += delta;
        // Durations are given for normal speed and divided by the scene speed: 0.6 at speed 2
        // takes 0.3, so after 0.15 the model is halfway. An instant slide covers the whole vector
        // in one frame.
        const float f = instant ? 1.0f : t / (m_ForwardSlideDuration / s);
        model.SetPosition(m_StartPosition + m_SlideVector * Clamp01(f));
      } else {
        r += delta;
        const float f = Clamp01(instant ? 1.0f : r / (m_ReturnSlideDuration / s));
        // The return runs the same vector backwards while turning from the facing to the start
        // rotation; at f = 1 the model is exactly in its start pose.
        model.SetPosition(m_StartPosition + m_SlideVector * (1.0f - f));
        model.SetRotation(engine::Quat::Slerp(m_FacingRotation, m_StartRotation, f));
      }
      const engine::Vec3 p = model.Position();
      GetEngine().GetJournal().Info(
          kChannel, "slide", {{"id", Id()}, {"x", fight::TwoDecimalsText(p.x)}, {"z", fight::TwoDecimalsText(p.z)}});
    }
    co_await engine::NextFrame();
  }
}

engine::Task AnimationController::RotateInPlace() {
  // Share of the clip spent on each turn. With 15 percent of a clip of length 2 at scene speed 1,
  // the model turns until 0.3, faces the target until 1.7 and turns back by 2.0.
  const float turning = m_RotatePercent * m_ClipLength / 100.0f;
  const float back = m_ClipLength - turning;
  float t = 0.0f;
  while (!m_AnimationEnded) {
    const float s = fight::SceneSpeed(GetEngine());
    t += GetEngine().GetTime().Delta();
    engine::Transform& model = GetObject().GetTransform();
    const float turn = turning / s;
    if (t < turning) {
      // The check on turn covers a clip of length 0, where the division would have no valid
      // result.
      model.SetRotation(engine::Quat::Slerp(m_StartRotation, m_FacingRotation, Clamp01(turn > 0 ? t / turn : 1.0f)));
    } else if (t < back) {
      model.SetRotation(m_FacingRotation);
    } else {
      model.SetRotation(
          engine::Quat::Slerp(m_FacingRotation, m_StartRotation, Clamp01(turn > 0 ? (t - back) / turn : 1.0f)));
    }
    co_await engine::NextFrame();
  }
}

void AnimationController::OnEndOfAnimation(bool attackEnded) {
  // Set before the transform is reset: the motion tasks test it after each frame's wait, so they
  // do not move the model again afterwards.
  m_AnimationEnded = true;
  // Only the end of an attack releases a waiting PlayAnim and puts the model back at its start
  // pose.
  if (attackEnded) {
    m_PlayingAttackAnimation = false;
    ResetTransform();
  }
  if (m_AnimState == AnimState::DIE) {
    m_DyingAnimationHasFinished = true;
    if (m_IsHeroModel) {
      // A hero stays in its death pose until it is brought back.
      if (m_TargetMaterialChanged) EventRestoreTargetMaterial();
      return;
    }
    // A model that is not a hero dissolves after its death animation.
    engine::StartTask(*this, PerformDespawnEffect(false, 1.0f));
  }
  // Death, victory and defeat keep their last state; anything else goes back to IDLE.
  if (m_AnimState != AnimState::DIE && m_AnimState != AnimState::VICTORY && m_AnimState != AnimState::DEFEAT) {
    UpdateAnimationState(AnimState::IDLE);
  }
  if (m_TargetMaterialChanged) EventRestoreTargetMaterial();
}

// Relies on the pose stored by the latest SetupAnimation, so it has meaning only after one has
// run.
void AnimationController::ResetTransform() {
  engine::Transform& model = GetObject().GetTransform();
  model.SetPosition(m_StartPosition);
  model.SetRotation(m_StartRotation);
}

// Does nothing for models that are not heroes.
void AnimationController::SetIdleCombat(bool on) {
  if (m_IsHeroModel) SetBoolInAnimator("IdleCombat", on);
}

void AnimationController::SetBoolInAnimator(const std::string& name, bool value) {
  if (engine::Animator* animator = m_ModelAnimator.Get()) animator->SetBool(name, value);
}

void AnimationController::OnPlaySpeedModified(float speed) {
  engine::Animator* animator = m_ModelAnimator.Get();
  if (animator == nullptr) return;
  // The value replaces the whole speed parameter, including a skill or debuff multiplier set by
  // PlayAnim, until the next PlayAnim sets it again.
  animator->SetFloat(kSpeedParameter, speed == -1.0f ? fight::SceneSpeed(GetEngine()) : speed);
}

// Climbs exactly two parents; null when either is missing or the upper one has no handler.
CharacterHandler* AnimationController::GetCharacterHandler() const {
  const engine::Object* parent = GetObject().Parent();
  const engine::Object* root = parent != nullptr ? parent->Parent() : nullptr;
  return root != nullptr ? root->Get<CharacterHandler>() : nullptr;
}

// Works back from the replacement clip to the original it stands for, whose name is used as the
// state name. Clips are compared by name, not by pointer.
std::string AnimationController::GetStateNameOfClip(const engine::ClipRef& clip) const {
  if (clip == nullptr) {
    GameUtils::GameLog::LogError("No animation clip to play on " + GetObject().Name(), true);
    return {};
  }
  const engine::Animator* animator = m_ModelAnimator.Get();
  const engine::AnimatorOverrideController* overrides =
      animator != nullptr ? animator->OverrideController() : m_AnimatorOverrideController.get();
  if (overrides != nullptr) {
    for (const engine::AnimatorOverrideController::Entry& entry : overrides->Overrides()) {
      if (entry.override != nullptr && entry.override->Name() == clip->Name() && entry.original != nullptr) {
        return entry.original->Name();
      }
    }
  }
  GameUtils::GameLog::LogError(
      "The animation clip " + clip->Name() + " is not in the override table of " + GetObject().Name(), true);
  return {};
}

engine::Vec3 AnimationController::GetProjectileSpawnPoint(SpawnPointKind kind) {
  if (kind == SpawnPointKind::DEFAULT) return GetObject().GetTransform().Position();
  return GetSpawnPointTransform(kind).GetTransform().Position();
}

// Always returns an object. A kind missing from the map quietly gives the model itself, while an
// entry whose reference is null gives the model and logs an error.
engine::Object& AnimationController::GetSpawnPointTransform(SpawnPointKind kind) {
  const auto found = m_ProjectileSpawnPoints.find(kind);
  if (found == m_ProjectileSpawnPoints.end()) return GetObject();
  if (engine::Object* point = found->second.Get()) return *point;
  GameUtils::GameLog::LogError(std::string("The spawn point ") + SpawnPointKindName(kind) + " of " +
                                   GetObject().Name() + " is present in the dictionary, but the reference is null",
                               true);
  return GetObject();
}

// Same fallback to the model as GetSpawnPointTransform, but without logging a null reference.
engine::Object& AnimationController::GetProjectileSpawnPointTransform(SpawnPointKind kind) {
  const auto found = m_ProjectileSpawnPoints.find(kind);
  engine::Object* point = found != m_ProjectileSpawnPoints.end() ? found->second.Get() : nullptr;
  return point != nullptr ? *point : GetObject();
}

// Looks again whenever the handle is empty, so a collider added after OnEnabled, or one replaced
// since, is still found.
engine::BoxCollider* AnimationController::GetBoxCollider() {
  if (m_ModelBoxCollider.Get() == nullptr) m_ModelBoxCollider = GetObject().Get<engine::BoxCollider>();
  return m_ModelBoxCollider.Get();
}

// Unlike this getter, SetupAnimation reads the handle directly and takes a radius of 0 when it is
// empty.
engine::CapsuleCollider* AnimationController::GetCapsuleCollider() {
  if (m_ModelCapsuleCollider.Get() == nullptr) m_ModelCapsuleCollider = GetObject().Get<engine::CapsuleCollider>();
  return m_ModelCapsuleCollider.Get();
}

}  // namespace fight

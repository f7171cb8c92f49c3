/*
 * Flies an effect in a straight line to an aim point and marks its arrival. SetupCommon turns the
 * travel time into a speed, StartMoving fixes the direction and the distance left, and OnUpdate
 * spends that distance frame by frame until OnTargetReached is called. SetupCommon has to run
 * before StartMoving, because it assigns unreachable_, which StartMoving may then raise.
 */
#include "fight/playback/moving_vfx_handler.h"

#include <cmath>

#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/scene_speed.h"

namespace fight {

namespace {

float Length(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

engine::Vec3 MovingVFXHandler::AimPoint() const {
  const engine::Object* target = m_Target.Get();
  const engine::Vec3 base = target != nullptr ? target->GetTransform().Position() : lastTargetPosition_;
  return base + m_TargetOffset;
}

void MovingVFXHandler::SetupCommon(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 targetOffset,
                                   float travelTime, float duration, engine::AudioClipRef clip) {
  m_SkillBase = skillBase;
  m_Target = target;
  if (target != nullptr) lastTargetPosition_ = target->GetTransform().Position();
  m_TargetOffset = targetOffset;
  m_Clip = std::move(clip);
  m_VFX_Duration = duration;
  // The speed comes from the distance at set-up: 20 units in 2 seconds give 10 units a second,
  // before the play speed factor.
  const float distance = Length(AimPoint() - GetObject().GetTransform().Position());
  // A travel time of 0 or less cannot be flown: it lands on the next frame.
  unreachable_ = travelTime <= 0.0f;
  m_Speed = travelTime > 0.0f ? distance / travelTime : 0.0f;
}

void MovingVFXHandler::StartMoving(bool lookAt) {
  const engine::Vec3 aim = AimPoint();
  engine::Transform& transform = GetObject().GetTransform();
  const engine::Vec3 to = aim - transform.Position();
  const float length = Length(to);
  if (lookAt && length > kMinDistance) transform.SetRotation(engine::Quat::LookRotation(to));
  if (length > kMinDistance) {
    m_Direction = to * (1.0f / length);
  } else {
    // Too close to steer: it counts as there.
    m_Direction = {};
    unreachable_ = true;
  }
  // OnUpdate does not aim again, so a target that moves after this point is not followed.
  m_RemainingDistance = length;
  m_IsMoving = true;
}

void MovingVFXHandler::OnTargetReached(float /*destroyDelay*/) {
  m_TargetReached = true;
  if (m_Clip != nullptr) GameUtils::PlaySound(m_Clip);
}

float MovingVFXHandler::SpeedFactor() const {
  if (GameUtils::IsCharacterViewerSceneLoaded() || GameUtils::IsGameplaySceneLoaded()) {
    return fight::SceneSpeed(GetEngine());
  }
  return -1.0f;
}

// IsSet tells a target that was there and is gone from one that was never given; only the first
// counts as stranded.
bool MovingVFXHandler::Stranded() const { return unreachable_ || (m_Target.IsSet() && m_Target.Get() == nullptr); }

void MovingVFXHandler::OnUpdate() {
  if (const engine::Object* target = m_Target.Get()) lastTargetPosition_ = target->GetTransform().Position();
  if (m_DontMoveUntilEvent && !m_IsMoving) {
    const SkillVisualizerManager* skill = m_SkillBase.Get();
    if (skill == nullptr || !skill->m_EventActivateProjectileTriggered) return;
    // Leaves the parent before StartMoving, so that the parent's movement no longer carries the
    // effect along.
    GetObject().SetParent(nullptr, true);
    StartMoving(true);
  }
  const bool active =
      (m_IsMoving && !m_TargetReached && m_MoveEveryFrame) || (m_MovePastLastTarget && m_RemainingDistance > 0.0f);
  if (!active) return;
  const bool arrivalPending = m_IsMoving && !m_TargetReached && !m_MovePastLastTarget;
  // Tested before the step, so the effect lands one frame after its distance is used up: with 1
  // unit left and steps of 0.6, two frames move it and the third arrives.
  if (arrivalPending && (m_RemainingDistance <= 0.0f || Stranded())) {
    OnTargetReached(-1.0f);
    return;
  }
  const float factor = SpeedFactor();
  // Outside a fight or the viewer the effect goes without arriving. A factor of 0 is not negative:
  // it only freezes the effect.
  if (factor < 0.0f) {
    GetEngine().Destroy(GetObject());
    return;
  }
  engine::Transform& transform = GetObject().GetTransform();
  const engine::Vec3 before = transform.Position();
  transform.SetPosition(before + m_Direction * (m_Speed * GetEngine().GetTime().Delta() * factor));
  m_RemainingDistance -= Length(transform.Position() - before);
  // With no direction the step covers nothing, so the distance would never shrink and the effect
  // would stay active for good.
  if (m_MovePastLastTarget && m_Direction.x == 0.0f && m_Direction.y == 0.0f && m_Direction.z == 0.0f) {
    m_RemainingDistance = 0.0f;
  }
}

std::string MovingVFXHandler::TargetName() const {
  const engine::Object* target = m_Target.Get();
  if (target == nullptr) return {};
  const CharacterHandler* view = target->GetInParent<CharacterHandler>();
  return view != nullptr ? view->m_Id : target->Name();
}

}  // namespace fight

/*
 * Wraps a launch and an arrival around the motion of the base class. Setup stores the effect names
 * before it may launch at once, because StartMoving reads the flash name; with dontMoveUntilEvent
 * set, the launch is left to a later StartMoving call. OnTargetReached closes the flight by
 * reporting the hit, spawning the hit effect and scheduling the object's destruction. Both effects
 * go through SpawnSideEffect, whose callback can run after the projectile has gone.
 */
#include "fight/playback/projectile_handler.h"

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/quat.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/scene/scene_speed.h"
#include "fight/scene/spawned_effect.h"

namespace fight {

void ProjectileHandler::Setup(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 targetOffset,
                              float travelTime, float duration, int targetIndex, std::string hitFX, std::string flashFX,
                              bool dontMoveUntilEvent, engine::AudioClipRef clip) {
  SetupCommon(skillBase, target, targetOffset, travelTime, duration, std::move(clip));
  m_TargetIndex = targetIndex;
  m_HitFX = std::move(hitFX);
  m_FlashFX = std::move(flashFX);
  m_DontMoveUntilEvent = dontMoveUntilEvent;
  if (!m_DontMoveUntilEvent) StartMoving(true);
}

void ProjectileHandler::SpawnSideEffect(const std::string& address, engine::Vec3 position, engine::Quat rotation,
                                        engine::Ref<engine::Object>& into) {
  if (address.empty()) return;
  // Speed and duration are read now and captured by value, since the callback cannot read them
  // from a projectile that may no longer exist.
  const float speed = fight::SceneSpeed(GetEngine());
  const float duration = m_VFX_Duration;
  // A weak self, not WhileAlive: an effect that arrives after the projectile
  // went is still placed and timed out; only its slot needs the projectile.
  const engine::Ref<ProjectileHandler> self(this);
  // Points into this projectile, so the callback may write through it only after self.Get() has
  // proved non-null.
  engine::Ref<engine::Object>* slot = &into;
  fight::SpawnEffect(GetEngine(), address, nullptr, fight::FormatPoint(position.x, position.y, position.z),
                     [self, slot, position, rotation, speed, duration](engine::Object& effect) {
                       effect.GetTransform().SetPosition(position);
                       effect.GetTransform().SetRotation(rotation);
                       fight::SetTreeSpeed(&effect, speed, true);
                       effect.GetEngine().Destroy(effect, duration > 0.0f ? duration : 0.0f);
                       if (self.Get() != nullptr) *slot = engine::Ref<engine::Object>(&effect);
                     });
}

void ProjectileHandler::StartMoving(bool lookAt) {
  MovingVFXHandler::StartMoving(lookAt);
  // The pose is read after the base call, so a turn made there also reaches the flash.
  const engine::Transform& transform = GetObject().GetTransform();
  SpawnSideEffect(m_FlashFX, transform.Position(), transform.Rotation(), m_FlashFXInstance);
}

void ProjectileHandler::OnTargetReached(float destroyDelay) {
  // A projectile reports its arrival once, whatever calls it again.
  if (arrived_) return;
  // Set before the report below, so a call that comes back here from the skill visualiser returns
  // at once.
  arrived_ = true;
  GetEngine().GetJournal().Info(SkillVisualizerManager::kChannel, "projectile arrive",
                                {{"target", TargetName()}, {"index", std::to_string(m_TargetIndex)}});
  if (SkillVisualizerManager* skill = m_SkillBase.Get()) skill->OnProjectileMeetsTarget(m_TargetIndex);
  const engine::Transform& transform = GetObject().GetTransform();
  const engine::Vec3 at = transform.Position();
  const float yaw = transform.EulerAngles().y;
  SpawnSideEffect(m_HitFX, {at.x, 0.0f, at.z}, engine::Quat::Euler({0.0f, yaw, 0.0f}), m_HitFXInstance);
  MovingVFXHandler::OnTargetReached(destroyDelay);
  // A negative delay means the effect duration: -1 with a duration of 2 destroys after 2 seconds,
  // while 0 destroys without delay.
  GetEngine().Destroy(GetObject(),
                      destroyDelay >= 0.0f ? destroyDelay : (m_VFX_Duration > 0.0f ? m_VFX_Duration : 0.0f));
}

}  // namespace fight

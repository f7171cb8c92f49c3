// `MovingVFXHandler`: on a travelling effect (a projectile, an area effect
// through the enemy line), the straight move towards a target at a speed
// scaled by the play speed, the arrival test and the arrival sound. The
// subclasses aim and arrive their own way. It reports to the skill
// visualiser that spawned it and destroys its own object when done.
//
// A travel time of 0 or less, an aim point within 0.00001 of the effect and
// a target destroyed in flight all make the effect arrive on the next
// frame (at the target's last position), so a skill never waits for an
// effect that cannot land.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class SkillVisualizerManager;

class MovingVFXHandler : public engine::Component {
 public:
  static constexpr float kMinDistance = 0.00001f;

  MovingVFXHandler() = default;
  MovingVFXHandler(const MovingVFXHandler&) = default;

  engine::Ref<SkillVisualizerManager> m_SkillBase;
  engine::Ref<engine::Object> m_Target;
  engine::Vec3 m_TargetOffset{};
  float m_Speed = 0.0f;
  float m_VFX_Duration = 0.0f;
  engine::Vec3 m_Direction{};
  float m_RemainingDistance = 0.0f;
  bool m_IsMoving = false;
  bool m_TargetReached = false;
  engine::AudioClipRef m_Clip;
  bool m_MoveEveryFrame = true;
  bool m_DontMoveUntilEvent = false;
  bool m_MovePastLastTarget = false;

  void SetupCommon(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 targetOffset,
                   float travelTime, float duration, engine::AudioClipRef clip);
  virtual void StartMoving(bool lookAt);
  // A negative delay keeps the effect for its own duration.
  virtual void OnTargetReached(float destroyDelay);

  void OnUpdate() override;

 protected:
  // The target as the journal names it: the character's id when the target
  // is (part of) a character view, else the object's name.
  std::string TargetName() const;
  // The aim point: the target's position (its last known one once it is
  // gone) plus the offset.
  engine::Vec3 AimPoint() const;
  // The speed everything animated follows now; negative outside a fight or
  // the character viewer.
  float SpeedFactor() const;
  // The target went away or can never be reached by moving.
  bool Stranded() const;

  engine::Vec3 lastTargetPosition_{};
  bool unreachable_ = false;
};

}  // namespace fight

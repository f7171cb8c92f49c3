// `ProjectileHandler`: a straight projectile from the caster to one target:
// a flash effect when it starts moving, and on arrival the skill
// visualiser's hit report (exactly once), a hit effect on the ground under
// it facing its yaw, and its own destruction.
#pragma once

#include <string>

#include "engine/core/quat.h"
#include "fight/playback/moving_vfx_handler.h"

namespace fight {

class ProjectileHandler : public MovingVFXHandler {
 public:
  ProjectileHandler() = default;
  ProjectileHandler(const ProjectileHandler&) = default;

  int m_TargetIndex = 0;
  std::string m_HitFX;
  std::string m_FlashFX;
  engine::Ref<engine::Object> m_HitFXInstance;
  engine::Ref<engine::Object> m_FlashFXInstance;

  void Setup(SkillVisualizerManager* skillBase, engine::Object* target, engine::Vec3 targetOffset, float travelTime,
             float duration, int targetIndex, std::string hitFX, std::string flashFX, bool dontMoveUntilEvent,
             engine::AudioClipRef clip);
  void StartMoving(bool lookAt) override;
  void OnTargetReached(float destroyDelay) override;

 protected:
  // Spawns a flash or hit effect at a pose, sped and timed by the
  // projectile; `into` receives the object.
  void SpawnSideEffect(const std::string& address, engine::Vec3 position, engine::Quat rotation,
                       engine::Ref<engine::Object>& into);
  bool arrived_ = false;
};

}  // namespace fight

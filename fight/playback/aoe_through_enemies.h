// `AOEThroughEnemies`: an area effect that sweeps through the enemy line,
// hitting each target in turn: one damage event of the skill visualiser at
// set-up for the first target and one at each later arrival; after the
// last it marks the skill's travelling effects finished, runs on past the
// last target for the length of its offset and is destroyed after its
// duration.
#pragma once

#include <deque>
#include <vector>

#include "fight/playback/moving_vfx_handler.h"

namespace fight {

class AOEThroughEnemies : public MovingVFXHandler {
 public:
  AOEThroughEnemies() = default;
  AOEThroughEnemies(const AOEThroughEnemies&) = default;

  std::deque<engine::Ref<engine::Object>> m_Targets;
  engine::Vec3 m_AOEOffset{};

  void Setup(SkillVisualizerManager* skillBase, engine::Object* firstTarget, engine::Vec3 aoeOffset, float travelTime,
             float duration, const std::vector<engine::Object*>& targets, engine::AudioClipRef clip);
  void StartMoving(bool lookAt) override;
  void OnTargetReached(float destroyDelay) override;
};

}  // namespace fight

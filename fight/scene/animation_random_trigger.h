// `AnimationRandomTrigger`: fires one of its animator triggers, picked at
// random, after a random interval between two bounds, again and again, to
// vary idle animations. The interval restarts each time it is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Animator;
}

namespace fight {

class AnimationRandomTrigger : public engine::Component {
 public:
  AnimationRandomTrigger() = default;
  AnimationRandomTrigger(const AnimationRandomTrigger&) = default;

  engine::Ref<engine::Animator> m_Animator;
  float m_MinSeconds = 4.0f;
  float m_MaxSeconds = 8.0f;
  std::vector<std::string> m_TriggerNames;
  float m_Timer = 0.0f;

  void OnEnabled() override;
  void OnUpdate() override;

 private:
  void DrawInterval();
};

}  // namespace fight

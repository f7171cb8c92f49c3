// `GrowOnEnable`: each time its object is shown, grows an interface node
// from nothing to its scale over `m_Timer` seconds of game time; hidden half
// way, the node gets its full scale back at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class RectNode;
}

class GrowOnEnable : public engine::Component {
 public:
  engine::Ref<engine::RectNode> m_RectTransform;
  float m_Timer = 0.25f;
  // The scale the node had when the growth began.
  engine::Vec3 m_TargetScale = engine::Vec3::One();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task Grow();
};

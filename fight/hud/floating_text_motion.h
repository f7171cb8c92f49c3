// `FloatingTextMotion`: the floating text template's own animation. Each
// time the text is enabled it grows the animated root from zero to full
// size and lets it rise over the character.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"

namespace fight {

class FloatingTextMotion : public engine::Component {
 public:
  static constexpr float kGrowSeconds = 0.2f;
  static constexpr float kRiseSeconds = 1.5f;
  static constexpr float kRise = 140.0f;

  FloatingTextMotion() = default;
  FloatingTextMotion(const FloatingTextMotion&) = default;

  engine::Ref<engine::Object> m_AnimatedRoot;

  void OnEnabled() override { elapsed_ = 0.0f; }
  void OnUpdate() override;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace fight

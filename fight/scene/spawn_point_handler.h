// `SpawnPointHandler`: on a spawn point of a stage layout, the index and
// side of the character placed on it, its visual marker (hidden once a
// character stands there) and the selector effects targeting plays under
// that character.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/scene/selector_vfx_animators.h"

namespace engine {
class Object;
}

namespace fight {

class SpawnPointHandler : public engine::Component {
 public:
  SpawnPointHandler() = default;
  SpawnPointHandler(const SpawnPointHandler&) = default;

  engine::Ref<engine::Object> m_Visuals;
  // The target selector; driven by the targeting effects.
  engine::Ref<SelectorVFXAnimators> m_Animator;

  int Index() const { return index_; }
  bool Ally() const { return ally_; }

  void Setup(int index, bool ally);
  SelectorVFXAnimators* GetTargetingAnimator() const { return m_Animator.Get(); }

 private:
  int index_ = 0;
  bool ally_ = false;
};

}  // namespace fight

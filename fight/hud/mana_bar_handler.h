// `ManaBarHandler`: the row of mana bubbles of the local player. What stands
// here is the least the fight screen drives: the amount shown at once, or
// filled bubble by bubble as an animated refill. The raid HUD's work
// completes this class with the bubbles' art and their animation.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

class ManaBarHandler : public engine::Component {
 public:
  // Time between two bubbles of the refill.
  static constexpr float kBubbleSeconds = 0.1f;

  ManaBarHandler() = default;
  ManaBarHandler(const ManaBarHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  int m_Mana = 0;

  void Setup(int mana);
  // The refill: one bubble more every `kBubbleSeconds` up to `mana`.
  engine::Task SetupCoroutine(int mana);

 private:
  void Show(int mana);
};

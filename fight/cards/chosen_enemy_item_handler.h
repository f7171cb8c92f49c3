// `ChosenEnemyItemHandler`: the panel that shows the power the opponent
// chose: a flat power card and the sequence that brings it on screen. It
// has no behaviour; the item visualisation drives it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class PowerCardHandler;

class ChosenEnemyItemHandler : public engine::Component {
 public:
  ChosenEnemyItemHandler() = default;
  ChosenEnemyItemHandler(const ChosenEnemyItemHandler&) = default;

  engine::Ref<PowerCardHandler> m_PowerCardHandler;
  engine::Ref<ui::UIAnimationHandler> m_Animation;
};

}  // namespace fight

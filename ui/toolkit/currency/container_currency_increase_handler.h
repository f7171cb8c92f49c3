// `ContainerCurrencyIncreaseHandler`: shows an amount with a delta beside it
// and counts the delta into the amount, then an optional bonus with its own
// label. Numbers are plain integers ("{0}", "+{0}").
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace ui {

// The handles of `ContainerCurrencyIncreaseHandler` its layout binds, in one value the
// compiler copies.
struct ContainerCurrencyIncreaseRefs : ui::kit::Refs<ContainerCurrencyIncreaseRefs> {
  engine::Ref<engine::Label> m_TextCurrentAmount;
  engine::Ref<engine::Label> m_TextDeltaAmount;  // its object carries a UIAnimationHandler
  engine::Ref<engine::Label> m_TextExtraAmount;  // its object carries a UIAnimationHandler
  engine::Ref<engine::Object> m_TextExtra;       // carries a UIAnimationHandler
};

class ContainerCurrencyIncreaseHandler : public engine::Component, public ContainerCurrencyIncreaseRefs {
 public:
  float m_AnimationDuration = 1.5f;

  std::int32_t m_CurrentAmount = 0;
  std::int32_t m_DeltaAmount = 0;
  std::int32_t m_ExtraAmount = 0;

  void Setup(std::int32_t currentAmount, std::int32_t deltaAmount, std::int32_t extraAmount);
  engine::Task AnimatedMultipleValues();
  engine::Task AnimateSingleValue();
  // Counts one amount into the current amount through `textDelta`.
  engine::Task AnimateDeltaValue(engine::Ref<engine::Label> textDelta, std::int32_t deltaAmount);

 private:
  void ShowCurrent(std::int64_t amount);
  void PlayAnimationOn(engine::Object& object);
};

}  // namespace ui

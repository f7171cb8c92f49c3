// `CurrencySpawnController`: a floating amount label: a gain with a plus
// sign in green or a loss in red, drifting to its parent's origin height
// while it fades, removed two seconds after its set-up.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"

namespace ui {

class CurrencySpawnController : public engine::Component {
 public:
  float speed = 2.0f;
  bool m_SetupComplete = false;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Vec3 m_TargetPosition{};

  void Setup(float amount);
  void OnUpdate() override;
};

}  // namespace ui

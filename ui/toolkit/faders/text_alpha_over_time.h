// `TextAlphaOverTime`: fades a label's opacity from one value to another over
// a duration each time it is enabled, once or back and forth without end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class Label;
}

namespace ui {

class TextAlphaOverTime : public engine::Component {
 public:
  engine::Ref<engine::Label> m_Text;
  float m_AlphaStart = 0.0f;
  float m_AlphaEnd = 0.0f;
  // Seconds per leg.
  float m_Duration = 0.0f;
  // Each leg is followed by one in the other direction. A duration of 0 or
  // less cannot loop: the fade then stays at the start alpha and ends.
  bool m_Loop = false;

  void OnEnabled() override;

 private:
  engine::Task FadeTask();
  void SetAlpha(float alpha);
};

}  // namespace ui

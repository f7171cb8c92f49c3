// `AnimationEventsHolder`: lets animation clips fire designer events by
// index through the registered call "TriggerEvent".
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"

namespace ui {

class AnimationEventsHolder : public engine::Component {
 public:
  AnimationEventsHolder();
  AnimationEventsHolder(const AnimationEventsHolder&) = default;

  std::vector<engine::Signal> m_Events;

  // An index outside the list does nothing.
  void TriggerEvent(int index);

 private:
  void TriggerEventByCall(float index) { TriggerEvent(static_cast<int>(index)); }
};

}  // namespace ui

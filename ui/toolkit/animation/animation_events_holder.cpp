/*
 * Binds the call name to an index lookup that invokes the chosen signal, and skips an index
 * outside the list.
 */
#include "ui/toolkit/animation/animation_events_holder.h"

namespace ui {

AnimationEventsHolder::AnimationEventsHolder() {
  RegisterCall("TriggerEvent", &AnimationEventsHolder::TriggerEventByCall);
}

void AnimationEventsHolder::TriggerEvent(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_Events.size()) return;
  m_Events[static_cast<std::size_t>(index)].Invoke();
}

}  // namespace ui

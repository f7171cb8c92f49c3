// `OnHoverBehaviour`: runs a designer event when the pointer enters or leaves
// the element, except in a fight while a skill card is dragged (then the
// event is dropped, not delayed).
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/services.h"

namespace ui {

class GameManagerView;

// What the element uses of the fight, handed in by the layout that puts it
// on a card.
struct OnHoverBehaviourServices : ui::kit::Services<OnHoverBehaviourServices> {
  // The fight's controller while a fight runs, whose skill drag holds the
  // events back.
  Slot<GameManagerView>* m_Fight = nullptr;
};

class OnHoverBehaviour : public engine::Component,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler,
                         public OnHoverBehaviourServices {
 public:
  explicit OnHoverBehaviour(const OnHoverBehaviourServices& services = {}) : OnHoverBehaviourServices(services) {}

  engine::Signal m_EnterCallback;
  engine::Signal m_ExitCallback;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 private:
  bool HoverAllowed() const;
};

}  // namespace ui

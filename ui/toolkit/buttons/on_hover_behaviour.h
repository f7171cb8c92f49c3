// `OnHoverBehaviour`: runs a designer event when the pointer enters or leaves
// the element, except in a fight while a skill card is dragged (then the
// event is dropped, not delayed).
#pragma once

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/input/pointer_event.h"

namespace ui {

class OnHoverBehaviour : public engine::Component,
                         public engine::PointerEnterHandler,
                         public engine::PointerExitHandler {
 public:
  engine::Signal m_EnterCallback;
  engine::Signal m_ExitCallback;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 private:
  static bool HoverAllowed();
};

}  // namespace ui

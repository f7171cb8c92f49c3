// `ClosePopupWhenClicked`: a click on the element closes the popup shown
// last (whichever it is) and blocks input for a moment so a double click
// closes only one.
#pragma once

#include "engine/core/component.h"
#include "engine/input/pointer_event.h"

namespace ui {

class ClosePopupWhenClicked : public engine::Component, public engine::PointerClickHandler {
 public:
  static constexpr float kInputBlockSeconds = 0.2f;

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace ui

// `ClosePopupWhenClicked`: a click on the element closes the popup shown
// last (whichever it is) and blocks input for a moment so a double click
// closes only one.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/services.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui {

// What the element uses, handed in by the layout that puts it on a popup.
struct ClosePopupWhenClickedServices : ui::kit::Services<ClosePopupWhenClickedServices> {
  // The popup stack whose last popup a click closes.
  Slot<PopupStack>* m_Popups = nullptr;
  // The timed block that keeps a double click from closing two popups.
  Slot<TimedInputBlock>* m_InputBlock = nullptr;
};

class ClosePopupWhenClicked : public engine::Component,
                              public engine::PointerClickHandler,
                              public ClosePopupWhenClickedServices {
 public:
  static constexpr float kInputBlockSeconds = 0.2f;

  explicit ClosePopupWhenClicked(const ClosePopupWhenClickedServices& services = {})
      : ClosePopupWhenClickedServices(services) {}

  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace ui

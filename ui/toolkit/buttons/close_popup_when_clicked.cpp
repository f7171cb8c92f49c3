#include "ui/toolkit/buttons/close_popup_when_clicked.h"

#include "core/utils/manager_access.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui {

void ClosePopupWhenClicked::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::CanProcessInput()) return;
  ToolkitSlots* slots = CurrentToolkitSlots();
  if (slots == nullptr) return;
  if (TimedInputBlock* block = slots->inputBlock.Get()) block->BlockInputDuringSeconds(kInputBlockSeconds);
  if (PopupStack* popups = slots->popups.Get()) popups->CloseLastShownPopup();
}

}  // namespace ui

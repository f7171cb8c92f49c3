/*
 * Ignores the click while input is blocked, otherwise starts the block before closing the popup,
 * skipping whichever service is not seated.
 */
#include "ui/toolkit/buttons/close_popup_when_clicked.h"

#include "core/utils/manager_access.h"

namespace ui {

void ClosePopupWhenClicked::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::CanProcessInput()) return;
  if (TimedInputBlock* block = ui::kit::Seated(m_InputBlock)) block->BlockInputDuringSeconds(kInputBlockSeconds);
  if (PopupStack* popups = ui::kit::Seated(m_Popups)) popups->CloseLastShownPopup();
}

}  // namespace ui

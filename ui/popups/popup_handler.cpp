/*
 * Runs the shared close steps and forwards header texts; a popup without a header or a manager
 * simply skips those parts.
 */
#include "ui/popups/popup_handler.h"

#include "engine/core/object.h"
#include "ui/popups/popups_manager.h"

namespace ui {

bool PopupHandler::ClosePopup(bool /*byManager*/, bool /*runDefault*/) {
  // Comes first, so the manager and the close listeners already find the popup inactive.
  GetObject().SetActive(false);
  if (PopupsManager* manager = m_PopupsManager.Get()) {
    manager->JournalClose(*this);
    manager->AfterClosingPopup(&GetObject(), true);
  }
  OnPopUpClose.Invoke();
  return true;
}

void PopupHandler::SetupHeader(const std::string& label, const std::string& subLabel) {
  if (PopupHeader* header = m_HeaderManager.Get()) header->Setup(label, subLabel);
}

void PopupHandler::Close() { ClosePopup(false, true); }

void PopupHandler::RefreshHeader() {
  if (PopupHeader* header = m_HeaderManager.Get()) header->Refresh();
}

}  // namespace ui

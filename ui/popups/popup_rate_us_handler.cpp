/*
 * Fills the rating prompt, opens the store address on a rating click and stores the box's answer
 * on the way out. Both exits, the close button and the manager's close, meet in `ClosePopup`,
 * which writes the preference before the base closes the popup.
 */
#include "ui/popups/popup_rate_us_handler.h"

#include "core/slots/server_data_view.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "platform/web/browser.h"

namespace ui {

namespace {
constexpr const char* kShowRateUs = "Show_RateUs_Popup";
}

void PopupRateUsHandler::Setup(const std::string& description) {
  // The popup object is reused between shows, so a tick left from the last one is cleared here,
  // without running the toggle's listeners.
  if (engine::Toggle* box = m_CheckBox.Get()) {
    box->SetIsOnWithoutNotify(false);
    box->SetInteractable(true);
  }
  if (engine::Label* l = m_Description.Get()) l->SetText(description);
}

PopupRateUsHandler::PopupRateUsHandler(const PopupRateUsServices& services) : PopupRateUsServices(services) {
  RegisterCall("OnRateButtonClicked", &PopupRateUsHandler::OnRateButtonClicked);
  RegisterCall("OnClose", &PopupRateUsHandler::OnClose);
}

void PopupRateUsHandler::OnRateButtonClicked() {
  engine::Prefs& prefs = GetEngine().GetPrefs();
  prefs.SetInt(kShowRateUs, 0);
  const ServerDataView* server = ui::kit::Seated(m_Links.m_ServerData);
  const std::string url = server != nullptr ? server->GetURL("GOOGLE_PLAY") : std::string();
  if (!url.empty())
    if (platform::Browser* browser = ui::kit::Seated(m_Links.m_Browser)) browser->OpenUrl(url);
  prefs.Save();
}

void PopupRateUsHandler::OnClose() { ClosePopup(false, true); }

// A ticked box stores 0; an unticked or missing one stores 1, which also overwrites the 0 that a
// rating click stored before.
bool PopupRateUsHandler::ClosePopup(bool byManager, bool /*runDefault*/) {
  const engine::Toggle* box = m_CheckBox.Get();
  engine::Prefs& prefs = GetEngine().GetPrefs();
  prefs.SetInt(kShowRateUs, box != nullptr && box->IsOn() ? 0 : 1);
  prefs.Save();
  return PopupHandler::ClosePopup(byManager, true);
}

PopupTexts PopupRateUsHandler::ShownTexts() const {
  PopupTexts texts;
  if (const engine::Label* l = m_Description.Get()) texts.text = l->Text();
  return texts;
}

}  // namespace ui

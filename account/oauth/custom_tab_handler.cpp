/*
 * Tries the in-app tab first and falls back to the system browser, logging an error on each
 * fallback.
 */
#include "account/oauth/custom_tab_handler.h"

#include "core/log/game_log.h"

namespace account {

void CustomTabHandler::OpenCustomTab(const std::string& url) {
  platform::CustomTabRequest request;
  request.url = url;
  request.shareStateOff = true;
  request.toolbarColor = kToolbarColor;
  request.showTitle = true;
  request.hideUrlBarOnScroll = true;
  // Stays the logged reason when there are no tabs at all; a failed `Open` replaces it with its
  // own message.
  std::string failure = "no in-app browser tab on this device";
  if (platform::CustomTabs* tabs = ui::kit::Seated(m_Tabs)) {
    const platform::Result<void> opened = tabs->Open(request);
    if (opened.Ok()) return;
    failure = opened.GetError().message;
  }
  GameUtils::GameLog::LogError("Failed to open Android Custom Tab: " + failure);
  if (platform::Browser* browser = ui::kit::Seated(m_Browser)) browser->OpenUrl(url);
}

}  // namespace account

/*
 * Opens an address in the seated system browser, if there is one.
 */
#include "account/oauth/sf_safari_view.h"

namespace account {

void SFSafariView::LaunchUrl(const std::string& url) {
  if (platform::Browser* browser = ui::kit::Seated(m_Browser)) browser->OpenUrl(url);
}

}  // namespace account

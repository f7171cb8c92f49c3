#include "account/oauth/sf_safari_view.h"

#include "account/oauth/browser_services.h"

namespace account {

void SFSafariView::LaunchUrl(const std::string& url) {
  if (platform::Browser* browser = SystemBrowser(GetEngine())) browser->OpenUrl(url);
}

}  // namespace account

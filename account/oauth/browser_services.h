// `BrowserServices`: where the log-in page opens, the in-app browser tabs
// and the system browser, as the OAuth client's registration
// (`AddTolkOAuth`) hands them to the components that open it. Each is read
// when used and answers null when the device has none.
#pragma once

#include "platform/web/browser.h"
#include "ui/kit/services.h"

namespace account {

struct BrowserServices : ui::kit::Services<BrowserServices> {
  // The in-app browser tabs of the platform services.
  ui::kit::Source<platform::CustomTabs> m_Tabs;
  // The system browser: the platform services', else the one in the
  // engine's browser slot.
  ui::kit::Source<platform::Browser> m_Browser;
};

}  // namespace account

// `CustomTabHandler`: opens the identity platform's log-in page in an
// in-app browser tab over the game (toolbar "#1E192E", page title shown,
// address bar hidden on scroll, share state off); when the tab cannot be
// opened it logs why and opens the system browser instead. The caller is
// never told of a failure.
#pragma once

#include <string>

#include "account/oauth/browser_services.h"
#include "engine/core/component.h"

namespace account {

class CustomTabHandler : public engine::Component, public BrowserServices {
 public:
  static constexpr const char* kToolbarColor = "#1E192E";

  explicit CustomTabHandler(const BrowserServices& services = {}) : BrowserServices(services) {}

  void OpenCustomTab(const std::string& url);
};

}  // namespace account

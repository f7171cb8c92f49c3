// `SFSafariView`: stands for the in-app browser view of the other phone
// operating system; here it only opens the system browser. Nothing calls it
// yet.
#pragma once

#include <string>

#include "account/oauth/browser_services.h"
#include "engine/core/component.h"

namespace account {

class SFSafariView : public engine::Component, public BrowserServices {
 public:
  explicit SFSafariView(const BrowserServices& services = {}) : BrowserServices(services) {}

  void LaunchUrl(const std::string& url);
  void Dismiss() {}
};

}  // namespace account

// `CustomTabHandler`: opens the identity platform's log-in page in an
// in-app browser tab over the game (toolbar "#1E192E", page title shown,
// address bar hidden on scroll, share state off); when the tab cannot be
// opened it logs why and opens the system browser instead. The caller is
// never told of a failure.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace account {

class CustomTabHandler : public engine::Component {
 public:
  static constexpr const char* kToolbarColor = "#1E192E";

  void OpenCustomTab(const std::string& url);
};

}  // namespace account

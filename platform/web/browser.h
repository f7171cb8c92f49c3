// Leaving the game for an outside address: the system browser (the
// operating system's URL opener) and an in-app browser tab over the game.
// Opening a tab can fail (no browser that supports tabs); the caller then
// falls back to the system browser.
#pragma once

#include <string>

#include "platform/result.h"

namespace platform {

class Browser {
 public:
  virtual ~Browser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

struct CustomTabRequest {
  std::string url;
  std::string toolbarColor;  // "#RRGGBB"
  bool showTitle = false;
  bool hideUrlBarOnScroll = false;
  bool shareStateOff = false;
};

class CustomTabs {
 public:
  virtual ~CustomTabs() = default;
  virtual Result<void> Open(const CustomTabRequest& request) = 0;
};

}  // namespace platform

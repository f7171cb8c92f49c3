// Links that open the app from outside (referral and log-in redirects): the
// link the app was last opened with, and an event for each one that arrives
// while it runs, on the main thread.
#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

class DeepLinks {
 public:
  virtual ~DeepLinks() = default;

  // The last link that opened the app, or empty.
  virtual std::string LastUrl() const = 0;
  virtual engine::Event<const std::string&>& Activated() = 0;
};

}  // namespace platform

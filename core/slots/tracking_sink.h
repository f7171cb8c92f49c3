// `TrackingSink`: the tracking service as core reaches it: named events with
// a category and a count, and error events.
#pragma once

#include <string_view>

#include "core/paths/tracking_events.h"

class TrackingSink {
 public:
  virtual ~TrackingSink() = default;

  virtual void TrackEvent(std::string_view name, GameUtils::TrackingEvents::Category category, int count) = 0;
  virtual void ErrorEvent(std::string_view message) = 0;
};

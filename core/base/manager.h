// `Manager`: the base of the persistent managers. The start-up sequence runs
// each one's `Setup` task to its end and waits on `m_IsLoaded`, which the
// manager sets itself once it is ready.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/task.h"

class Manager : public engine::Component {
 public:
  bool m_IsLoaded = false;

  virtual engine::Task Setup() = 0;

 protected:
  Manager() = default;
  Manager(const Manager&) = default;

  // The set-up starting or ending under the manager's tracking name: a
  // "tracking" journal line and, once tracking is there, its event in the
  // managers category.
  void TrackSetup(std::string_view event, bool started);
};

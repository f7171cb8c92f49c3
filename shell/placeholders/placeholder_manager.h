// `PlaceholderManager`: the base of the shell's placeholders of managers
// that later layers replace. Its set-up journals its start and end under
// the placeholder's tracking name and reports loaded after one frame, which
// is the least the start-up and post-log-in sequences ask of a manager.
#pragma once

#include "core/base/manager.h"
#include "engine/core/task.h"

namespace shell {

class PlaceholderManager : public Manager {
 public:
  engine::Task Setup() override;

 protected:
  virtual const char* TrackingName() const = 0;
};

}  // namespace shell

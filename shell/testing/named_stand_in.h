// Test support: a stand-in for a manager the root reaches only as a
// manager (its set-up and its loaded flag), named by its tracking name: the
// info and card tooltips and the persistent authentication, for the shell's
// start-up tests that run without the layers that bring the real ones.
#pragma once

#include <string>

#include "shell/placeholders/placeholder_manager.h"

namespace shell_testing {

class NamedStandIn : public shell::PlaceholderManager {
 public:
  std::string m_TrackingName;

 private:
  const char* TrackingName() const override { return m_TrackingName.c_str(); }
};

}  // namespace shell_testing

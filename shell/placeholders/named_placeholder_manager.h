// PLACEHOLDER for a manager the root reaches only as a manager (its set-up
// and its loaded flag), named by its tracking name: the info and card
// tooltips and the persistent authentication. The client's registrations
// (ui::RegisterManagers, account::RegisterManagers) put the real managers in
// these places before the root goes live, so the running client sets none
// of these up; they stand in for the layers above in the shell's own
// start-up tests.
#pragma once

#include <string>

#include "shell/placeholders/placeholder_manager.h"

namespace shell {

class NamedPlaceholderManager : public PlaceholderManager {
 public:
  std::string m_TrackingName;

 private:
  const char* TrackingName() const override { return m_TrackingName.c_str(); }
};

}  // namespace shell

// STAND-IN until the maintenance screen comes: the maintenance countdown's
// template ("MaintenanceCountdown") with a component that only records each
// request to re-read the maintenance time.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Templates;
}

class MaintenanceCountdownStandIn : public engine::Component {
 public:
  int m_TimeReads = 0;
  void UpdateManteinanceTime() { ++m_TimeReads; }
};

inline constexpr const char* kMaintenanceTemplateName = "MaintenanceCountdown";

void RegisterMaintenanceStandIn(engine::Templates& templates);

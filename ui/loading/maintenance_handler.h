// `MaintenanceHandler`: the banner that counts down to an announced server
// maintenance and, once its time has passed, shows the error popup whose
// only button closes the game, exactly once. A banner made after the time
// has passed stays silent. The remaining time shows as total hours, minutes
// and seconds ("26:05:03"), milliseconds cut.
#pragma once

#include <cstdint>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

class Popups;
class ServerDataView;

namespace engine {
class Label;
}

namespace ui {

// What the banner uses of the rest of the game, handed in by the
// registration of its template (`RegisterMaintenanceBanner`).
struct MaintenanceServices : ui::kit::Services<MaintenanceServices> {
  // The server configuration, which announces the maintenance's time.
  Slot<ServerDataView>* m_ServerData = nullptr;
  // The error popup once the time has passed.
  Slot<Popups>* m_Popups = nullptr;
};

class MaintenanceHandler : public engine::Component, public MaintenanceServices {
 public:
  explicit MaintenanceHandler(const MaintenanceServices& services = {}) : MaintenanceServices(services) {}

  engine::Ref<engine::Label> m_Text;

  // Re-reads the announced time from the server configuration.
  void UpdateManteinanceTime();
  bool IsMaintenanceReached() const { return m_MaintenanceReached; }

  // "HH:mm:ss" with the hours in total (two digits at least).
  static std::string FormatRemaining(std::int64_t remainingMs);

  void OnStart() override;
  void OnUpdate() override;

 private:
  std::int64_t m_MaintenanceTimeMs = 0;
  bool m_MaintenanceReached = false;
};

}  // namespace ui

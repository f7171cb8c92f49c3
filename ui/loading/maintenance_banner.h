// The maintenance countdown's banner template, from which the persistent UI
// makes the banner when a maintenance is announced: a strip across the top
// of the common canvas with the countdown's text.
#pragma once

namespace engine {
class Engine;
}

namespace ui {

inline constexpr const char* kMaintenanceBanner = "MaintenanceCountdown";

struct MaintenanceServices;

// Registers the template, its handler handed `services`, unless one is
// registered under its name.
void RegisterMaintenanceBanner(engine::Engine& engine, const MaintenanceServices& services);

}  // namespace ui

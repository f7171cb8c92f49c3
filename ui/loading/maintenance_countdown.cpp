/*
 * Keeps one maintenance banner at a time and opens, refreshes or closes it as announced times come
 * in, with `banner_` telling whether one is up.
 */
#include "ui/loading/maintenance_countdown.h"

#include "core/time/server_now.h"
#include "engine/core/engine.h"
#include "ui/loading/maintenance_handler.h"

namespace ui {

void MaintenanceCountdown::StartMaintenanceCountdown(engine::Engine& engine) {
  if (engine::Object* banner = banner_.Get()) {
    // A repeated announcement refreshes the present banner; a second copy would take over
    // `banner_` and leave the first without a handle to close it.
    if (auto* handler = banner->GetInChildren<MaintenanceHandler>(true)) handler->UpdateManteinanceTime();
    return;
  }
  const engine::Object* original = m_MaintenanceTemplate.Get();
  if (original == nullptr) {
    engine.GetJournal().Error("ui.popups", "No maintenance banner template");
    return;
  }
  banner_ = &engine.Instantiate(*original, m_CanvasCommon.Get());
}

engine::Object* MaintenanceCountdown::Banner() const { return banner_.Get(); }

void MaintenanceCountdown::CloseMaintenanceCountdown(engine::Engine& engine) {
  if (engine::Object* banner = banner_.Get()) engine.Destroy(*banner);
  banner_.Reset();
}

void MaintenanceCountdown::OnAnnouncedTime(engine::Engine& engine, std::int64_t maintenanceTimeMs) {
  // A time equal to now still counts as ahead; zero, negative and past times close the banner.
  if (maintenanceTimeMs > 0 && maintenanceTimeMs >= ServerNowMs(engine)) {
    StartMaintenanceCountdown(engine);
  } else {
    CloseMaintenanceCountdown(engine);
  }
}

}  // namespace ui

/*
 * Shows or hides the gauge's container by layout when enabled, then on mobile copies the device's
 * battery state to the gauge at each update.
 */
#include "ui/toolkit/device/battery_visual_handler.h"

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace ui {

void BatteryVisualHandler::OnEnabled() {
  if (engine::Object* container = m_ContainerBatteryVisuals.Get()) container->SetActive(GameUtils::IsMobile());
}

void BatteryVisualHandler::OnUpdate() {
  if (!GameUtils::IsMobile()) return;
  const engine::DeviceProfile& device = GetEngine().GetDevice();
  if (device.batteryStatus != engine::BatteryStatus::Unknown) {
    if (engine::Object* charging = m_ChargingImage.Get()) charging->SetActive(true);
  }
  const float level = device.batteryLevel;
  // A level of exactly -1 leaves the bar's last fill and colour in place.
  if (level == -1.0f) return;
  engine::Image* bar = m_ProgressBar.Get();
  if (bar == nullptr) return;
  bar->SetFillAmount(level);
  // Both bounds are strict: 0.5 is yellow and 0.25 is red.
  bar->SetColor(level > 0.5f ? kGreen : (level > 0.25f ? kYellow : kRed));
}

}  // namespace ui

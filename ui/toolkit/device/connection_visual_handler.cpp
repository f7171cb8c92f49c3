/*
 * Switches its own object on or off by layout when enabled, and on mobile picks the icon's sprite
 * from the device's reachability at each update.
 */
#include "ui/toolkit/device/connection_visual_handler.h"

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"

namespace ui {

void ConnectionVisualHandler::OnEnabled() { GetObject().SetActive(GameUtils::IsMobile()); }

void ConnectionVisualHandler::OnUpdate() {
  if (!GameUtils::IsMobile()) return;
  engine::Image* icon = m_ConnectionIndicator.Get();
  if (icon == nullptr) return;
  // Carrier and local network count alike as reachable.
  const bool reachable = GetEngine().GetDevice().reachability != engine::Reachability::NotReachable;
  icon->SetSprite(reachable ? m_ConnectionStrong : m_NoConnection);
}

}  // namespace ui

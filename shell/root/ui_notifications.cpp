/*
 * Finds the notification manager by a runtime cast, on the persistent root first and then among
 * the engine's components.
 */
#include "shell/root/ui_notifications.h"

#include "engine/core/engine.h"
#include "shell/root/persistent_managers.h"

namespace shell {

UiNotifications* FindUiNotifications(engine::Engine& engine) {
  if (PersistentManagers* root = PersistentManagers::Instance()) {
    if (auto* notifications = dynamic_cast<UiNotifications*>(root->m_UINotificationManager.Get())) return notifications;
  }
  // Scans all components, as `UiNotifications` itself is no component type.
  for (engine::Component* component : engine.FindAll<engine::Component>()) {
    if (auto* notifications = dynamic_cast<UiNotifications*>(component)) return notifications;
  }
  return nullptr;
}

}  // namespace shell

/*
 * Builds the notification manager on the persistent root, then a child canvas with a fixed set of
 * hidden labels, and publishes the manager in the root's slot as the last step. The manager gets
 * its labels here, before its own Setup sizes the per-label arrays from their number.
 */
#include "menus/notifications/register_notifications.h"

#include <string>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/notifications/ui_notification_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"

namespace menus {

namespace {

// Above the popups and the settings, below the refusal banner.
constexpr int kSortingOrder = 25;
constexpr int kLabels = 4;

}  // namespace

void RegisterNotifications(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  UINotificationServices services;
  // The slot's address is passed, not its content, so the settings are looked up at the time of
  // use.
  services.m_Settings = &SlotsOf(root.GetEngine()).settings;
  auto& manager = object.Add<UINotificationManager>(services);
  engine::Object& canvasObject = root.GetEngine().CreateObject("NotificationsCanvas", &object);
  auto& canvas = canvasObject.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSortingOrder);
  for (int i = 0; i < kLabels; ++i) {
    engine::Object& text = root.GetEngine().CreateObject("Notification" + std::to_string(i), &canvasObject);
    engine::RectNode::Of(text).SetSizeDelta({600.0f, 60.0f});
    auto& label = text.Add<engine::Label>();
    label.SetRichText(true);
    label.SetFontSize(36.0f);
    // Hidden labels are what the manager counts as free, so the pool starts out entirely
    // available.
    text.SetActive(false);
    manager.m_Text.emplace_back(label);
  }
  manager.m_NumberFont = "Numbers";
  manager.m_DescriptionFont = "Descriptions";
  shell::ReplaceManager(root.m_UINotificationManager, manager);
}

}  // namespace menus

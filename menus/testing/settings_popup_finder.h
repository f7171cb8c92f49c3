// Test support: the settings popup's handler as the popups manager holds it
// once loaded.
#pragma once

#include "engine/core/object.h"
#include "menus/settings/settings_base_handler.h"
#include "ui/popups/popups_manager.h"

namespace menus_testing {

// Null while the popup is not loaded.
inline menus::SettingsBaseHandler* FindSettingsPopup(engine::Engine& engine) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::SETTINGS_BASE) : nullptr;
  return popup != nullptr ? popup->Get<menus::SettingsBaseHandler>() : nullptr;
}

}  // namespace menus_testing

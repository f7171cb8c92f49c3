#include "menus/settings/register_settings.h"

#include "engine/core/object.h"
#include "menus/header/popup_header.h"
#include "menus/settings/settings_base_handler.h"
#include "menus/settings/settings_manager.h"
#include "menus/settings/settings_popup_layout.h"
#include "shell/root/persistent_managers.h"
#include "shell/root/replace_manager.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterSettings(shell::PersistentManagers& root) {
  engine::Object& object = root.GetObject();
  shell::ReplaceManager(root.m_SettingsManager, object.Add<SettingsManager>());
  ui::RegisterPopup(object, ui::PopupKind::SETTINGS_BASE, BuildSettingsPopupLayout,
                    {.scene = ui::PopupScene::PERSISTENT_SCENE,
                     .stacking = 160,
                     .priority = true,
                     .connect = WithPopupHeader(ui::FillPersistentUiSlot(&ui::PersistentUIManager::m_SettingsBase))});
}

}  // namespace menus

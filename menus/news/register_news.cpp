#include "menus/news/register_news.h"

#include "menus/news/news_layouts.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterNewsPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::PATCH_NOTES, BuildPatchNotesPopupLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 270});
  ui::RegisterPopup(root, ui::PopupKind::NEWS, BuildNewsPopupLayout, {.scene = ui::PopupScene::MENUS, .stacking = 40});
}

}  // namespace menus

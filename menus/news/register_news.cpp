#include "menus/news/register_news.h"

#include "menus/news/news_layouts.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterNewsPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::PATCH_NOTES, BuildPatchNotesPopupLayout);
  ui::RegisterPopup(root, ui::PopupKind::NEWS, BuildNewsPopupLayout);
}

}  // namespace menus

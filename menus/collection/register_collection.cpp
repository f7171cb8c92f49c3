#include "menus/collection/register_collection.h"

#include "menus/collection/character_details_layout.h"
#include "menus/collection/popup_character_unlocked_handler.h"
#include "menus/collection/popup_preview_skin_handler.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterCollectionPopups(engine::Object& root) {
  ui::RegisterPopup(root, ui::PopupKind::CHARACTER_DETAILS, BuildCharacterDetailsLayout);
  ui::RegisterPopup(root, ui::PopupKind::HERO_UNLOCKED, BuildCharacterUnlockedLayout);
  ui::RegisterPopup(root, ui::PopupKind::SHOP_SKIN_PREVIEW, BuildPreviewSkinLayout);
}

}  // namespace menus

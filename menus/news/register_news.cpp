/*
 * Registers a layout builder for each of the two popups and hands it the services its popup works
 * with.
 */
#include "menus/news/register_news.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/news/news_layouts.h"
#include "menus/news/popup_news_handler.h"
#include "menus/news/popup_patch_notes_handler.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void RegisterNewsPopups(engine::Object& root) {
  PopupPatchNotesServices notes;
  notes.m_Request = &root.GetEngine().Facility<PatchNotesRequest>();
  // The lambda captures the services by value, since the local struct is gone by the time a popup
  // is built.
  ui::RegisterPopup(root, ui::PopupKind::PATCH_NOTES,
                    [notes](engine::Object& popup) { BuildPatchNotesPopupLayout(popup, notes); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 270});
  PopupNewsServices news;
  // Looked up once, at registration: a popups manager put on the root afterwards would not reach
  // the popup.
  news.m_Popups = root.Get<ui::PopupsManager>();
  ui::RegisterPopup(root, ui::PopupKind::NEWS, [news](engine::Object& popup) { BuildNewsPopupLayout(popup, news); },
                    {.scene = ui::PopupScene::MENUS, .stacking = 40});
}

}  // namespace menus

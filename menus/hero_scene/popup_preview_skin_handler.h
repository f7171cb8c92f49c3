// `PopupPreviewSkinHandler`: the popup over the preview of a shop skin: the
// menus' header and the surface that turns the previewed hero once its
// cutscene lets the player take over. Closing it brings the menus back.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "menus/links/hero_cutscene_links.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Object;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class ContainerCharacterRotator;
class HeroShellLinks;
class MenusShellLinks;
class ShopManager;

// What the preview uses of the rest of the game, handed in by its
// registration (`RegisterCollectionPopups`).
struct PopupPreviewSkinServices : ui::kit::Services<PopupPreviewSkinServices> {
  // The menus shell's face to the hero screens, which brings the menus
  // back once the preview closes.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The shop whose tab opens again; none while the store is not loaded.
  ui::kit::Source<ShopManager> m_Shop;
  // The purchase popup the preview hid, shown again after it.
  ui::PopupsManager* m_Popups = nullptr;
  // The menus shell's seat its header asks.
  Slot<MenusShellLinks>* m_Shell = nullptr;
};

class PopupPreviewSkinHandler : public ui::PopupHandler, public SkinPreviewPopupLinks, public PopupPreviewSkinServices {
 public:
  // May be unset.
  engine::Ref<ContainerCharacterRotator> m_ContainerCharacterRotator;

  explicit PopupPreviewSkinHandler(const PopupPreviewSkinServices& services = {}) : PopupPreviewSkinServices(services) {
    m_PopupType = ui::PopupKind::SHOP_SKIN_PREVIEW;
  }

  void OnEnabled() override;
  // The cutscene reached the point where the player may turn the hero:
  // the surface turns the hero details' model.
  void EndOfCutscene() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
};

void BuildPreviewSkinLayout(engine::Object& root, const PopupPreviewSkinServices& services);

}  // namespace menus

#include "menus/shop/purchase_section.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/frame/menus_manager.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

void SetPurchaseShopItemSection(const engine::SpritePtr& sprite, const CustomImageDef* customImage,
                                const Model::ShopItemInstanceData& item, const std::string& name,
                                const SkillDef* skill) {
  MenusManager* shell = MenusManager::Current();
  if (shell == nullptr) return;
  if (MainMenuHeaderManager* header = shell->m_HeaderManager.Get()) ui::kit::SetShown(header->m_HomeBar, false);
  shell->SetCurrentSection(SECTIONS::SHOP_ITEM);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(shell->GetEngine())) {
    popups->Show<PopupPurchaseShopItemHandler>(ui::PopupKind::PURCHASE_SHOP_ITEM, sprite, customImage, item, name,
                                               skill);
  }
}

PopupPurchaseShopItemHandler* ShownPurchaseSection() {
  engine::Engine* engine = engine::Engine::Current();
  ui::PopupsManager* popups = engine != nullptr ? ui::PopupsManager::Find(*engine) : nullptr;
  engine::Object* popup = popups != nullptr ? popups->GetPopupByType(ui::PopupKind::PURCHASE_SHOP_ITEM) : nullptr;
  if (popup == nullptr || !popup->ActiveSelf()) return nullptr;
  return popup->Get<PopupPurchaseShopItemHandler>();
}

}  // namespace menus

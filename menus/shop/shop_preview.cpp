/*
 * Finds an item's first aspect line and hands its hero variant to the shell's cutscene; both
 * functions use the same predicate, so the button and the preview agree on what counts.
 */
#include "menus/shop/shop_preview.h"

#include <algorithm>

#include "core/log/game_log.h"
#include "engine/core/object.h"
#include "menus/links/shop_shell_links.h"
#include "menus/shop/shop_definitions.h"

namespace menus {

namespace {

bool IsSkin(const Model::ShopItemInstanceData::ShopItem& line) { return line.m_ItemType == Raid::ItemType::ASPECT; }

}  // namespace

bool HasSkinLine(const Model::ShopItemInstanceData& item) {
  return item.m_Items != nullptr && std::any_of(item.m_Items->begin(), item.m_Items->end(), IsSkin);
}

bool StartShopPreview(ShopShellLinks* shell, const Model::ShopItemInstanceData& item) {
  const HeroVariantDef* variant = nullptr;
  if (item.m_Items != nullptr) {
    const auto line = std::find_if(item.m_Items->begin(), item.m_Items->end(), IsSkin);
    if (line != item.m_Items->end()) variant = FindHeroVariant(line->m_ItemId);
  }
  // A null list, no aspect line and an id FindHeroVariant does not resolve all leave variant null
  // and end here.
  if (variant == nullptr || shell == nullptr) {
    GameUtils::GameLog::LogError("Aspect not found", true);
    return false;
  }
  shell->StartShopPreviewCutscene(*variant);
  return true;
}

}  // namespace menus

// One tab of the shop: its slots' templates, its grid or featured row and
// its measured width.
#include "menus/shop/tab_shop_handler.h"

#include <algorithm>
#include <cmath>

#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/slot_shop_marketplace_handler.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// The height here is an upper limit: FeaturedMediumSlot lowers it to the row's height when the row
// is shorter.
constexpr engine::Vec2 kFeaturedMediumSlot{350.0f, 760.0f};
constexpr engine::Vec2 kMediumSlot{300.0f, 620.0f};
constexpr engine::Vec2 kSingleRowCell{300.0f, 620.0f};
constexpr engine::Vec2 kMultipleRowCell{300.0f, 300.0f};

// An empty handle counts as no children, so a tab without its container is treated as an empty
// tab.
std::size_t ChildCount(const engine::Ref<engine::Object>& object) {
  const engine::Object* held = object.Get();
  return held != nullptr ? held->ChildCount() : 0;
}

}  // namespace

// Works in three steps: sizes the medium template, picks the parent (featured row or grid), then
// picks a template and copies it under that parent. Each null return comes before the copy is
// made, so a refused item leaves no object behind.
engine::Object* TabShopHandler::InstantiateSlot(const Model::ShopItemInstanceData* item, ShopSlotSize size,
                                                bool featured, const ShopContext& context) {
  // The size is set on the template itself, before it is copied. Featured row and grid share this
  // template but want different sizes, so it is set again on each call rather than once.
  if (engine::Object* medium = m_MediumSlotPrefab.Get()) {
    if (engine::RectNode* rect = medium->Get<engine::RectNode>()) {
      if (featured && size != ShopSlotSize::BIG) rect->SetSizeDelta(FeaturedMediumSlot());
      if (!featured && size == ShopSlotSize::MEDIUM) rect->SetSizeDelta(kMediumSlot);
    }
  }
  engine::Object* parent = featured ? m_FeaturedTabContainer.Get() : m_TabContent.Get();
  if (parent == nullptr) return nullptr;
  if (item == nullptr) {
    const engine::Object* prefab = m_MarketplaceSlotPrefab.Get();
    // All three conditions have to hold: a web3 build, a bound template and a change not yet seen.
    if (!context.web3Build || prefab == nullptr || !context.marketplaceUnseen) return nullptr;
    engine::Object& slot = engine::Instantiate(*prefab, parent);
    slot.SetName(kMarketplaceSlotName);
    slot.SetActive(true);
    if (auto* marketplace = slot.Get<SlotShopMarketplaceHandler>()) marketplace->SetToDo("!");
    return &slot;
  }
  const engine::Object* prefab = nullptr;
  const bool hasLines = item->m_Items != nullptr && !item->m_Items->empty();
  // Only the first line decides the template; UNDEFINED stands for an item without lines.
  const Raid::ItemType first = hasLines ? item->m_Items->front().m_ItemType : Raid::ItemType::UNDEFINED;
  switch (size) {
    case ShopSlotSize::SMALL:
      prefab = m_SmallSlotPrefab.Get();
      break;
    case ShopSlotSize::MEDIUM:
      prefab = m_MediumSlotPrefab.Get();
      break;
    case ShopSlotSize::BIG:
      // The order matters: rarity is tested first, so a legendary item gets the legendary template
      // even if it holds a battle pass. A premium pass gets its own template only with a known
      // tier other than kVipTier. A premium pass at that tier, a non-legendary upgrade or VIP
      // pass, and a non-legendary item without lines leave `prefab` null and get no slot.
      if (item->m_Rarity == Raid::RarityType::LEGENDARY) {
        prefab = m_LegendaryBigSlotPrefab.Get();
      } else if (first == Raid::ItemType::BATTLEPASS_PREMIUM && context.battlePassTier.has_value() &&
                 *context.battlePassTier != kVipTier) {
        prefab = m_BattlePassSlotPrefab.Get();
      } else if (hasLines && first != Raid::ItemType::BATTLEPASS_PREMIUM &&
                 first != Raid::ItemType::BATTLEPASS_UPGRADE && first != Raid::ItemType::BATTLEPASS_VIP) {
        prefab = m_BigSlotPrefab.Get();
      }
      break;
  }
  if (prefab == nullptr) return nullptr;
  engine::Object& slot = engine::Instantiate(*prefab, parent);
  slot.SetName(ShopSlotName(*item));
  slot.SetActive(true);
  if (auto* handler = slot.Get<SlotShopItemHandler>()) {
    // Rate and purchase flag go in before SetShopItem, so that they are in place when the slot is
    // filled.
    handler->m_TolkToUsd = context.tolkToUsd;
    handler->m_Web3Purchases = context.web3Purchases;
    handler->SetShopItem(*item, Model::ShopItemInstanceData::ShopItemSize::SMALL, featured);
  }
  return &slot;
}

// A row 600 high gives 350 × 600, a row 900 high gives 350 × 760. A missing row or a height of 0
// sets no limit.
engine::Vec2 TabShopHandler::FeaturedMediumSlot() const {
  const engine::Object* row = m_FeaturedTabContainer.Get();
  const engine::RectNode* rect = row != nullptr ? row->Get<engine::RectNode>() : nullptr;
  const float rowHeight = rect != nullptr ? rect->Size().y : 0.0f;
  engine::Vec2 slot = kFeaturedMediumSlot;
  if (rowHeight > 0.0f) slot.y = std::min(slot.y, rowHeight);
  return slot;
}

// Columns are rounded up: 5 slots in 2 rows make (5 + 1) / 2 = 3. Each column brings one spacing,
// and the one subtracted at the start takes back the surplus: margins of 20 and 20, spacing 10 and
// cells of 300 give 30 + 3 × 310 = 960. With `rows` at 0 or below, each slot counts as a column.
float TabShopHandler::GridTabWidth(float left, float right, float spacing, float cell, int rows, int slots) {
  const int columns = rows > 0 ? (slots + rows - 1) / rows : slots;
  return left + right - spacing + static_cast<float>(columns) * (cell + spacing);
}

// Margins of 20 and 20, spacing 10 and slots of 350 and 0 give 30 + 360 + 360 = 750.
float TabShopHandler::FeaturedTabWidth(float left, float right, float spacing, const std::vector<float>& slotWidths) {
  float width = left + right - spacing;
  for (float slot : slotWidths) width += spacing + (slot == 0.0f ? kDefaultFeaturedSlotWidth : slot);
  return width;
}

void TabShopHandler::SetupSingleRowTab(ShopSection section) {
  if (engine::Object* content = m_TabContent.Get()) {
    if (auto* grid = content->Get<engine::GridLayout>()) {
      // Cell size and row count go in before FinishGridTab, which reads them back from the grid to
      // measure the tab.
      grid->SetCellSize(kSingleRowCell);
      grid->SetConstraintCount(1);
    }
  }
  FinishGridTab(section);
}

void TabShopHandler::SetupMultipleRowTab(ShopSection section) {
  if (engine::Object* content = m_TabContent.Get()) {
    if (auto* grid = content->Get<engine::GridLayout>()) {
      grid->SetCellSize(kMultipleRowCell);
      grid->SetConstraintCount(2);
    }
  }
  FinishGridTab(section);
}

// Counts the slots from the container's children, so it has to run after the slots are made.
void TabShopHandler::FinishGridTab(ShopSection section) {
  const engine::Object* content = m_TabContent.Get();
  const engine::GridLayout* grid = content != nullptr ? content->Get<engine::GridLayout>() : nullptr;
  const int slots = static_cast<int>(ChildCount(m_TabContent));
  if (grid != nullptr) {
    const engine::LayoutPadding padding = grid->Padding();
    m_TabWidth = GridTabWidth(static_cast<float>(padding.left), static_cast<float>(padding.right), grid->Spacing().x,
                              grid->CellSize().x, grid->ConstraintCount(), slots);
  }
  ui::kit::SetShown(m_TextNoOffers, slots == 0);
  // Replaces the measured width before SetRectWidth applies it.
  if (slots == 0) m_TabWidth = kEmptyTabWidth;
  SetRectWidth(m_TabWidth);
  // Set before SetTabName, which looks the title up by m_Section.
  m_Section = section;
  SetTabName();
  ui::kit::SetShown(m_FeaturedTabContainer, false);
}

void TabShopHandler::SetupFeaturedTab() {
  engine::Object* row = m_FeaturedTabContainer.Get();
  auto* layout = row != nullptr ? row->Get<engine::HorizontalLayout>() : nullptr;
  if (layout != nullptr) {
    // A lone slot is centred; with more slots the layout keeps its own alignment.
    if (row->ChildCount() == 1) layout->SetChildAlignment(engine::Alignment::MiddleCenter);
    std::vector<float> widths;
    for (std::size_t i = 0; i < row->ChildCount(); ++i) {
      const engine::RectNode* rect = row->Child(i).Get<engine::RectNode>();
      // A slot without a rect is entered as 0, which FeaturedTabWidth turns into the default
      // width.
      widths.push_back(rect != nullptr ? rect->SizeDelta().x : 0.0f);
    }
    const engine::LayoutPadding padding = layout->Padding();
    m_TabWidth = FeaturedTabWidth(static_cast<float>(padding.left), static_cast<float>(padding.right),
                                  layout->Spacing(), widths);
  }
  // A row without slots would be only its margins wide, too narrow for its
  // title: it says so as an empty grid tab does, at that tab's width.
  const bool empty = ChildCount(m_FeaturedTabContainer) == 0;
  ui::kit::SetShown(m_TextNoOffers, empty);
  if (empty) m_TabWidth = kEmptyTabWidth;
  SetRectWidth(m_TabWidth);
  m_Section = ShopSection::FEATURED;
  ui::kit::SetShown(m_MainTabContainer, false);
}

void TabShopHandler::SetTabName() {
  const std::string_view title = ShopSectionTitle(m_Section);
  // A section without a title leaves the label's text as it was.
  if (!title.empty()) ui::kit::SetText(m_TabName, GameUtils::GetTranslation(title));
}

void TabShopHandler::SetRectWidth(float width) {
  if (engine::RectNode* rect = GetObject().Get<engine::RectNode>()) {
    // Only the width changes; the current height is passed back in.
    rect->SetSizeDelta({width, rect->SizeDelta().y});
  }
}

}  // namespace menus

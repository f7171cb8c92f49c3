// `TabShopHandler`: one tab of the shop's strip: a titled block holding the
// slots of one section, laid out as the featured row (slots of mixed
// widths) or as a grid of equal cells in one or two rows. It picks each
// slot's template, creates the slot, and measures its own width, which the
// strip uses to place and scroll to the tabs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "menus/shop/shop_section.h"
#include "model/shop/shop_item_instance_data.h"
#include "ui/kit/refs.h"

namespace engine {
class GridLayout;
class HorizontalLayout;
class Label;
class Object;
}  // namespace engine

namespace menus {

struct ShopContext;

// The handles of `TabShopHandler` its layout binds, in one value the
// compiler copies.
struct TabShopRefs : ui::kit::Refs<TabShopRefs> {
  engine::Ref<engine::Object> m_MainTabContainer;
  engine::Ref<engine::Object> m_FeaturedTabContainer;
  engine::Ref<engine::Object> m_TabContent;
  engine::Ref<engine::Label> m_TabName;
  engine::Ref<engine::Object> m_TextNoOffers;
  engine::Ref<engine::Object> m_SmallSlotPrefab;
  engine::Ref<engine::Object> m_MediumSlotPrefab;
  engine::Ref<engine::Object> m_BigSlotPrefab;
  engine::Ref<engine::Object> m_LegendaryBigSlotPrefab;
  engine::Ref<engine::Object> m_BattlePassSlotPrefab;
  engine::Ref<engine::Object> m_MarketplaceSlotPrefab;
};

class TabShopHandler : public engine::Component, public TabShopRefs {
 public:
  // The width of an empty grid tab, room for its no-offers text.
  static constexpr float kEmptyTabWidth = 1000.0f;
  // A featured slot measured 0 wide counts this much.
  static constexpr float kDefaultFeaturedSlotWidth = 350.0f;

  ShopSection m_Section = ShopSection::UNDEFINED;
  float m_TabWidth = 0.0f;
  float m_TabPosition = 0.0f;

  // The new slot's object, or null when the item gets none (a battle pass
  // offer without its slot; the marketplace slot outside web3 builds or
  // once its update was seen). `item` null is the marketplace slot.
  engine::Object* InstantiateSlot(const Model::ShopItemInstanceData* item, ShopSlotSize size, bool featured,
                                  const ShopContext& context);
  // Cells of 300 × 620 in one row.
  void SetupSingleRowTab(ShopSection section);
  // Cells of 300 × 300 in two rows.
  void SetupMultipleRowTab(ShopSection section);
  void SetupFeaturedTab();

  // margins + columns × cell + the spacing between the columns.
  static float GridTabWidth(float left, float right, float spacing, float cell, int rows, int slots);
  // margins + each slot's width (0 counts kDefaultFeaturedSlotWidth) and
  // the spacing between them.
  static float FeaturedTabWidth(float left, float right, float spacing, const std::vector<float>& slotWidths);

 private:
  // A medium tile on the featured row: 350 × 760, no taller than the row,
  // so that it stays on the screen and clear of the tab's title.
  engine::Vec2 FeaturedMediumSlot() const;
  void FinishGridTab(ShopSection section);
  void SetTabName();
  void SetRectWidth(float width);
};

}  // namespace menus

// `UIShopManager`: the view of the shop screen: a horizontally scrolling
// strip of six tabs (one per section), the row of tab buttons that follow
// the scroll and scroll the strip when pressed, the loading state, the
// shop's own badges, the marketplace button, the box of a shop list that
// could not be loaded and the currencies that fly to the balance after a
// currency purchase.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_section.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/slot_shop_marketplace_handler.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Button;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace net {
class ServerDataManager;
}

namespace platform {
class Browser;
}

namespace ui {
class AnimatedFlyingItemsManager;
class PersistentUIManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;
class TabShopHandler;
class ToDoHandler;

// What the shop's view uses of the rest of the game; its tiles get their
// parts through the layout's templates.
struct UIShopServices : ui::kit::Services<UIShopServices> {
  // The header's options menu a tab press closes, while the menus are
  // loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The last shop tab, kept across the shop's builds.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
  // The address of the token's marketplace, and the browser it opens in.
  net::ServerDataManager* m_ServerData = nullptr;
  Slot<platform::Browser>* m_Browser = nullptr;
  // A bought currency's flight to the balance.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
  // What the layout hands on to the item tiles and the marketplace tile.
  SlotShopItemServices m_Slots;
  SlotShopMarketplaceServices m_Marketplace;
};

// The handles of `UIShopManager` its layout binds, in one value the
// compiler copies.
struct UIShopManagerRefs : ui::kit::Refs<UIShopManagerRefs> {
  // Every item slot of every tab, in creation order (an empty entry where
  // the featured tab's first place got no marketplace slot).
  std::vector<engine::Ref<SlotShopItemHandler>> m_ShopStock;
  engine::Ref<engine::Object> m_TabPrefab;
  engine::Ref<engine::ScrollView> m_ScrollRect;
  engine::Ref<engine::Object> m_Content;
  engine::Ref<engine::Object> m_Loading;
  engine::Ref<engine::Object> m_ContainerCategories;
  engine::Ref<engine::Label> m_Warning;
  // In place of the tabs when the shop list could not be loaded: the line
  // saying so and the retry.
  engine::Ref<engine::Object> m_LoadFailure;
  engine::Ref<engine::Object> m_MarketplaceButton;
  engine::Ref<ToDoHandler> m_ToDo;
  engine::Ref<ToDoHandler> m_FreeToDo;
  engine::Ref<ToDoHandler> m_MarketplaceToDo;

  // Set when the stock arrives from the backend.
  static constexpr std::array kOptional{std::string_view("m_ShopStock")};
};

class UIShopManager : public engine::Component, public UIShopManagerRefs, public UIShopServices {
 public:
  static constexpr float kChangeTabAnimationDuration = 0.4f;

  std::map<ShopSection, engine::Ref<TabShopHandler>> m_Tabs;
  std::map<ShopSection, std::vector<engine::Ref<SlotShopItemHandler>>> m_TabStock;
  ShopSection m_SectionType = ShopSection::FEATURED;
  // The tab button shown as selected.
  ShopSection m_CurrentTab = ShopSection::FEATURED;
  bool m_IsLoading = false;
  bool m_IsAutoScrolling = false;
  bool m_FirstScroll = true;
  bool m_TabClicked = false;
  // The currency item just bought; its amount flies when the shop shows
  // again.
  std::optional<Model::ShopItemInstanceData> m_ShopItemCurrencySpawner;
  // The templates of the effects the purchase section shows around an
  // item of these rarities (none for the others).
  std::string m_UncommonVFX;
  std::string m_RareVFX;
  std::string m_EpicVFX;
  std::string m_LegendaryVFX;

  // ---- set by the layout ----
  // The tab buttons and the mark under the selected one, by section.
  std::array<engine::Ref<engine::Button>, 6> m_TabButtons;
  std::array<engine::Ref<engine::Object>, 6> m_TabMarks;

  explicit UIShopManager(const UIShopServices& services = {});
  UIShopManager(const UIShopManager&) = default;

  void OnStart() override;

  void GenerateShopSlots(const ShopLists& lists, const ShopContext& context);
  void GenerateTab(const ShopItemList& items, ShopSection section, ShopSlotSize slotSize, const ShopContext& context);
  void ShowLoadingTab();
  void HideLoadingTab(ShopSection section);
  void CantRetrieveShopItems();
  // The shop list could not be loaded: the box that says so and offers to
  // try again shows until the next loading state or build.
  void ShowLoadFailure();

  // The tab buttons.
  void FeaturedTab() { PressTab(ShopSection::FEATURED); }
  void OffersTab() { PressTab(ShopSection::OFFERS); }
  void SkinsTab() { PressTab(ShopSection::SKINS); }
  void ChestsTab() { PressTab(ShopSection::CHESTS); }
  void RunesTab() { PressTab(ShopSection::RUNESTONES); }
  void ElementalCrystalsTab() { PressTab(ShopSection::ELEMENTAL_CRYSTALS); }
  // A section given as a value; anything outside OFFERS … ELEMENTAL_CRYSTALS
  // opens FEATURED.
  void OpenTab(ShopSection section);
  void SetCurrentTab();
  void CloseCurrentTab();
  void CloseAllTabs();
  // Opens the last shop tab the persistent interface kept.
  void ResetButtons();
  // Keeps the tab shown now as the last shop tab.
  void KeepCurrentTab();
  // The tab button of the tab in view at the strip's position now.
  void FollowStrip();
  // OFFERS, with the FEATURED button disabled.
  void StartAtOffersTab();
  ShopSection GetCurrentTab() const { return m_SectionType; }
  void Refresh(const Model::ShopItemInstanceData& item);
  void DestroyAllSlots();
  void DestroyAllTabs();
  void DestroyAll();
  void SetToDoBubble(int count, bool free);
  void SetMarketplaceToDo(const std::string& text);
  void OnMarketplaceButtonClicked();
  void SpawnCurrencies();
  // The effect template of a rarity; empty for a rarity without one.
  std::string RarityVFX(Raid::RarityType rarity) const;

  // The normalised scroll positions of the tabs (content width `content`,
  // viewport `viewport`, left padding, spacing), in tab order. A tab no
  // narrower than the viewport's spare width is centred; content no wider
  // than the viewport leaves every position at 0.
  static std::vector<float> TabPositions(const std::vector<float>& tabWidths, float content, float viewport,
                                         float padding, float spacing);
  void CalculateTabsPosition();
  // The tab in view at the strip's normalised position; the last one at 1.
  void OnShopScrolled(float position);
  void ScrollToSection(ShopSection section);

 private:
  void PressTab(ShopSection section);
  void HighlightTab(ShopSection section);
  void ShowTabMark(ShopSection section, bool shown);
  engine::Task ScrollTask(float target);
  engine::TaskHandle scrollTask_;
  // The strip's position as this view last left it or saw it moved.
  float lastPosition_ = 0.0f;
};

}  // namespace menus

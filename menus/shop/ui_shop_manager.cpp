// The shop's view: building the tabs, the tab buttons and the scroll, the
// loading state, the badges and the flying currencies.
#include "menus/shop/ui_shop_manager.h"

#include <algorithm>
#include <cmath>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/badges/todo_handler.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/links/menus_shell_links.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/tab_shop_handler.h"
#include "net/session/server_data_manager.h"
#include "platform/web/browser.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"

namespace menus {

namespace {

// The section's numeric value is its place in the button and mark arrays, so renumbering the
// sections means reordering those arrays too.
std::size_t IndexOf(ShopSection section) { return static_cast<std::size_t>(section); }

}  // namespace

// A rarity without an effect of its own gives an empty string.
std::string UIShopManager::RarityVFX(Raid::RarityType rarity) const {
  switch (rarity) {
    case Raid::RarityType::UNCOMMON:
      return m_UncommonVFX;
    case Raid::RarityType::RARE:
      return m_RareVFX;
    case Raid::RarityType::EPIC:
      return m_EpicVFX;
    case Raid::RarityType::LEGENDARY:
      return m_LegendaryVFX;
    default:
      return {};
  }
}

UIShopManager::UIShopManager(const UIShopServices& services) : UIShopServices(services) {
  RegisterCall("FeaturedTab", &UIShopManager::FeaturedTab);
  RegisterCall("OffersTab", &UIShopManager::OffersTab);
  RegisterCall("SkinsTab", &UIShopManager::SkinsTab);
  RegisterCall("ChestsTab", &UIShopManager::ChestsTab);
  RegisterCall("RunesTab", &UIShopManager::RunesTab);
  RegisterCall("ElementalCrystalsTab", &UIShopManager::ElementalCrystalsTab);
  RegisterCall("OnMarketplaceButtonClicked", &UIShopManager::OnMarketplaceButtonClicked);
}

void UIShopManager::OnStart() {
  // Makes the next ScrollTask jump to the start of the strip instead of gliding.
  m_FirstScroll = true;
  m_ShopItemCurrencySpawner.reset();
  // A scroll by hand selects the tab button of the tab in view.
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) {
    scroll->OnValueChanged().AddListener(
        engine::WhileAlive(*this, [](UIShopManager& view, const engine::Vec2& position) {
          // The strip also reports new bounds (a rebuilt shop) at a position
          // nobody moved: only a moved position is a scroll.
          if (position.x == view.lastPosition_) return;
          // ScrollTask writes this value too, which is how the strip's own moves are told apart
          // from a scroll by hand.
          view.lastPosition_ = position.x;
          view.OnShopScrolled(position.x);
        }));
  }
}

// The tabs join the strip in the order of these calls, while CalculateTabsPosition adds up widths
// in the order of m_Tabs. The two orders have to match, or the computed positions point at the
// wrong tabs.
void UIShopManager::GenerateShopSlots(const ShopLists& lists, const ShopContext& context) {
  ui::kit::SetShown(m_LoadFailure, false);
  GenerateTab(lists.offers, ShopSection::FEATURED, ShopSlotSize::BIG, context);
  GenerateTab(lists.dailyDeals, ShopSection::OFFERS, ShopSlotSize::SMALL, context);
  GenerateTab(lists.skins, ShopSection::SKINS, ShopSlotSize::MEDIUM, context);
  GenerateTab(lists.chests, ShopSection::CHESTS, ShopSlotSize::MEDIUM, context);
  GenerateTab(lists.runestones, ShopSection::RUNESTONES, ShopSlotSize::SMALL, context);
  GenerateTab(lists.crystals, ShopSection::ELEMENTAL_CRYSTALS, ShopSlotSize::SMALL, context);
}

// Copies the tab template into the strip, fills it with slots, then lets the tab lay itself out.
// The layout comes last because the tab measures the slots it holds.
void UIShopManager::GenerateTab(const ShopItemList& items, ShopSection section, ShopSlotSize slotSize,
                                const ShopContext& context) {
  const engine::Object* prefab = m_TabPrefab.Get();
  engine::Object* content = m_Content.Get();
  if (prefab == nullptr || content == nullptr) return;
  engine::Object& object = engine::Instantiate(*prefab, content);
  object.SetName(ShopTabName(std::string(ShopSectionName(section)).c_str()));
  object.SetActive(true);
  TabShopHandler* tab = object.Get<TabShopHandler>();
  if (tab == nullptr) return;
  m_Tabs[section] = engine::Ref<TabShopHandler>(tab);
  // Forgets the section's slots from an earlier build. m_ShopStock covers the whole shop and is
  // emptied by DestroyAllSlots instead.
  m_TabStock[section].clear();

  const bool featured = section == ShopSection::FEATURED;
  if (featured) {
    engine::Object* marketplace = tab->InstantiateSlot(nullptr, ShopSlotSize::BIG, true, context);
    // Made before the items, so it leads the row. The entry may be an empty handle, which is why
    // each loop over m_ShopStock tests the handle before using it.
    m_ShopStock.emplace_back(marketplace != nullptr ? marketplace->Get<SlotShopItemHandler>() : nullptr);
  }
  using Size = Model::ShopItemInstanceData::ShopItemSize;
  for (const Model::ShopItemInstanceData& item : items) {
    if (!ShouldShowItem(item, context)) continue;
    // Only the featured row goes by the item's own size, and there anything but BIG becomes
    // MEDIUM. Elsewhere the section's size applies to each item.
    const ShopSlotSize size =
        featured ? (item.m_Size == Size::BIG ? ShopSlotSize::BIG : ShopSlotSize::MEDIUM) : slotSize;
    engine::Object* slot = tab->InstantiateSlot(&item, size, featured, context);
    SlotShopItemHandler* handler = slot != nullptr ? slot->Get<SlotShopItemHandler>() : nullptr;
    // An item that got no slot is left out of both stocks.
    if (handler == nullptr) continue;
    m_ShopStock.emplace_back(handler);
    m_TabStock[section].emplace_back(handler);
  }
  // Medium slots are 620 high and take one row; small ones are 300 high and are stacked in two.
  if (featured) {
    tab->SetupFeaturedTab();
  } else if (slotSize == ShopSlotSize::MEDIUM) {
    tab->SetupSingleRowTab(section);
  } else {
    tab->SetupMultipleRowTab(section);
  }
}

void UIShopManager::ShowLoadingTab() {
  // While this is set, PressTab only records the tab pressed and neither marks it nor scrolls.
  m_IsLoading = true;
  CloseAllTabs();
  ui::kit::SetShown(m_LoadFailure, false);
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) scroll->GetObject().SetActive(false);
  ui::kit::SetShown(m_Loading, true);
}

// The order matters: PressTab returns early while m_IsLoading is set, and the scroll that OpenTab
// starts reads the positions computed just before it.
void UIShopManager::HideLoadingTab(ShopSection section) {
  m_IsLoading = false;
  ui::kit::SetShown(m_Loading, false);
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) scroll->GetObject().SetActive(true);
  if (GetObject().ActiveInTree()) CalculateTabsPosition();
  OpenTab(section);
}

void UIShopManager::CantRetrieveShopItems() {
  ui::kit::SetText(m_Warning, GameUtils::GetTranslation("ERROR/TID_INTERNAL_ERROR"));
}

void UIShopManager::ShowLoadFailure() { ui::kit::SetShown(m_LoadFailure, true); }

// CloseCurrentTab has to run before m_CurrentTab changes, since it hides the mark of the tab being
// left. During loading only the choice is kept, and no mark is shown.
void UIShopManager::PressTab(ShopSection section) {
  CloseCurrentTab();
  m_CurrentTab = section;
  if (m_IsLoading) return;
  m_SectionType = section;
  SetCurrentTab();
}

// A value outside the listed sections, such as UNDEFINED or a stored number that matches none,
// opens the featured tab.
void UIShopManager::OpenTab(ShopSection section) {
  const bool known = section == ShopSection::OFFERS || section == ShopSection::SKINS ||
                     section == ShopSection::CHESTS || section == ShopSection::RUNESTONES ||
                     section == ShopSection::ELEMENTAL_CRYSTALS;
  PressTab(known ? section : ShopSection::FEATURED);
}

void UIShopManager::SetCurrentTab() {
  ShowTabMark(m_CurrentTab, true);
  m_TabClicked = true;
  ScrollToSection(m_SectionType);
}

// Leaving a tab also closes the header's options and refreshes the shop badge, so each tab press
// does both.
void UIShopManager::CloseCurrentTab() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) {
    if (MainMenuHeaderManager* header = shell->HeaderBar()) header->CloseMenusOptions();
  }
  ToDoHandler::Refresh(ToDoType::SHOP);
  ShowTabMark(m_CurrentTab, false);
}

void UIShopManager::CloseAllTabs() {
  for (ShopSection section : kShopSections) ShowTabMark(section, false);
  // Resets the selection before CloseCurrentTab, which then works on the featured tab whatever was
  // open before.
  m_CurrentTab = ShopSection::FEATURED;
  ui::kit::SetText(m_Warning, "");
  CloseCurrentTab();
}

// Reopens the tab stored by KeepCurrentTab. Without a persistent UI the number stays 0, and
// OpenTab settles any value it does not know.
void UIShopManager::ResetButtons() {
  CloseAllTabs();
  int last = 0;
  if (ui::PersistentUIManager* persistent = m_PersistentUi) last = persistent->GetLastStoreTab();
  OpenTab(static_cast<ShopSection>(last));
}

// ResetButtons turns this number back into a section, so renumbering ShopSection changes which tab
// a kept number opens.
void UIShopManager::KeepCurrentTab() {
  if (ui::PersistentUIManager* persistent = m_PersistentUi)
    persistent->SetLastStoreTab(static_cast<int>(GetCurrentTab()));
}

// Selects the tab at the strip's present position without waiting for a move, which the scroll
// listener would need.
void UIShopManager::FollowStrip() {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) OnShopScrolled(scroll->HorizontalNormalizedPosition());
}

void UIShopManager::StartAtOffersTab() {
  OffersTab();
  ui::kit::SetInteractable(m_TabButtons[IndexOf(ShopSection::FEATURED)], false);
}

// Does not stop at the first match, as one item can have more than one slot.
void UIShopManager::Refresh(const Model::ShopItemInstanceData& item) {
  for (const engine::Ref<SlotShopItemHandler>& ref : m_ShopStock) {
    SlotShopItemHandler* slot = ref.Get();
    if (slot != nullptr && slot->m_ShopItem.m_Id == item.m_Id) slot->Refresh();
  }
}

void UIShopManager::DestroyAllSlots() {
  // Taken from the front until none is left. A slot that is already gone only loses its entry.
  while (!m_ShopStock.empty()) {
    if (SlotShopItemHandler* slot = m_ShopStock.front().Get()) GetEngine().Destroy(slot->GetObject());
    m_ShopStock.erase(m_ShopStock.begin());
  }
}

// The entries stay in m_Tabs until GenerateTab overwrites them, so code that reads the map has to
// test each handle.
void UIShopManager::DestroyAllTabs() {
  for (auto& [section, tab] : m_Tabs) {
    if (TabShopHandler* held = tab.Get()) GetEngine().Destroy(held->GetObject());
  }
}

void UIShopManager::DestroyAll() {
  // Slots go first, while the tabs that hold them still exist.
  DestroyAllSlots();
  DestroyAllTabs();
}

// The two badges are independent: one takes the count, the other the translated "free" text, or an
// empty text when nothing is free.
void UIShopManager::SetToDoBubble(int count, bool free) {
  if (ToDoHandler* badge = m_ToDo.Get()) badge->SetUp(count);
  if (ToDoHandler* badge = m_FreeToDo.Get())
    badge->SetUp(free ? GameUtils::GetTranslation("MISC/TID_FREE") : std::string());
}

void UIShopManager::SetMarketplaceToDo(const std::string& text) {
  // The marketplace mark takes the place of the count badge. Clearing the mark does not bring the
  // count back; that takes another SetToDoBubble, which would also undo the hiding if it ran after
  // this.
  if (!text.empty()) {
    if (ToDoHandler* badge = m_ToDo.Get()) badge->HideBadge();
  }
  if (ToDoHandler* badge = m_MarketplaceToDo.Get()) badge->SetUp(text);
}

// Opens the same page as the marketplace slot but marks nothing as seen.
void UIShopManager::OnMarketplaceButtonClicked() {
  const net::ServerDataManager* serverData = m_ServerData;
  platform::Browser* browser = ui::kit::Seated(m_Browser);
  if (serverData == nullptr || browser == nullptr) return;
  if (const auto url = serverData->GetURL(net::ServerDataManager::UrlKey::TOLK_SHOP)) browser->OpenUrl(*url);
}

// Plays the flight of a bought currency from the slot it was bought in. Only the item's first line
// counts, and only hard or soft currency flies. If no slot matches, the purchase is kept for a
// later call.
void UIShopManager::SpawnCurrencies() {
  if (!m_ShopItemCurrencySpawner.has_value()) return;
  const Model::ShopItemInstanceData& bought = *m_ShopItemCurrencySpawner;
  if (bought.m_Items == nullptr || bought.m_Items->empty()) return;
  const Model::ShopItemInstanceData::ShopItem& line = bought.m_Items->front();
  if (line.m_ItemType != Raid::ItemType::HARD_CURRENCY && line.m_ItemType != Raid::ItemType::SOFT_CURRENCY) return;
  for (const engine::Ref<SlotShopItemHandler>& ref : m_ShopStock) {
    SlotShopItemHandler* slot = ref.Get();
    if (slot == nullptr || slot->m_ShopItem.m_Id != bought.m_Id) continue;
    if (ui::AnimatedFlyingItemsManager* flights = m_Flights) {
      const ui::FlyingItemType type = line.m_ItemType == Raid::ItemType::SOFT_CURRENCY ? ui::FlyingItemType::RUNESTONES
                                                                                       : ui::FlyingItemType::CRYSTALS;
      flights->EnqueueItem(type, line.m_ItemAmount, slot->GetObject().GetTransform().Position());
      flights->ShowBalance();
    }
    // `bought` and `line` refer into this optional, so it is emptied only after their last use. It
    // is emptied even without a flights manager, and the purchase is then not animated later.
    m_ShopItemCurrencySpawner.reset();
    return;
  }
}

// Gives each tab's place as a fraction of the scrollable length. A tab narrower than the viewport
// is centred, a wider one is aligned at its left edge. With padding 50, spacing 50, content 1800
// and viewport 800, tabs of 1000 and 600 get 50 / 1000 = 0.05 and (1100 − 100) / 1000 = 1. Results
// may fall below 0 or above 1; ScrollToSection clamps them.
std::vector<float> UIShopManager::TabPositions(const std::vector<float>& tabWidths, float content, float viewport,
                                               float padding, float spacing) {
  std::vector<float> positions;
  const float scrollable = content - viewport;
  float x = padding;
  for (float width : tabWidths) {
    float start = x;
    if (viewport > width) start -= (viewport - width) / 2.0f;
    // Content that fits the viewport cannot scroll, so each tab gets 0 and nothing is divided by
    // zero or a negative length.
    positions.push_back(scrollable > 0.0f ? start / scrollable : 0.0f);
    x += spacing + width;
  }
  return positions;
}

// Sizes the strip from the tabs' measured widths and stores each tab's position. It has to run
// after the tabs are set up and before a scroll to one of them.
void UIShopManager::CalculateTabsPosition() {
  engine::ScrollView* scroll = m_ScrollRect.Get();
  engine::Object* content = m_Content.Get();
  if (scroll == nullptr || content == nullptr) return;
  const auto* layout = content->Get<engine::HorizontalLayout>();
  const float padding = layout != nullptr ? static_cast<float>(layout->Padding().left) : 0.0f;
  const float spacing = layout != nullptr ? layout->Spacing() : 0.0f;
  std::vector<float> widths;
  float total = padding + (layout != nullptr ? static_cast<float>(layout->Padding().right) : 0.0f);
  for (const auto& [section, tab] : m_Tabs) {
    const TabShopHandler* held = tab.Get();
    // A tab that is gone counts as 0 wide but keeps its entry, so widths and positions stay
    // aligned with m_Tabs.
    const float width = held != nullptr ? held->m_TabWidth : 0.0f;
    widths.push_back(width);
    total += width;
  }
  // One gap fewer than there are tabs; the test keeps the unsigned subtraction from wrapping when
  // there are none.
  if (widths.size() > 1) total += spacing * static_cast<float>(widths.size() - 1);
  if (engine::RectNode* rect = content->Get<engine::RectNode>()) rect->SetSizeDelta({total, rect->SizeDelta().y});
  const engine::RectNode* viewportRect = scroll->GetObject().Get<engine::RectNode>();
  const float viewport = viewportRect != nullptr ? viewportRect->SizeDelta().x : 0.0f;
  const std::vector<float> positions = TabPositions(widths, total, viewport, padding, spacing);
  std::size_t index = 0;
  for (auto& [section, tab] : m_Tabs) {
    if (TabShopHandler* held = tab.Get()) held->m_TabPosition = positions[index];
    // Advances for a missing tab too, since that tab has a position in the list as well.
    ++index;
  }
}

// Picks the last tab that starts at or before the position: with starts at 0, 0.3 and 0.7,
// position 0.5 gives the second. Stopping at the first later start relies on the positions rising
// along m_Tabs.
void UIShopManager::OnShopScrolled(float position) {
  // Otherwise the tabs passed on the way to a pressed one would light up in turn.
  if (m_IsAutoScrolling) return;
  ShopSection found = ShopSection::UNDEFINED;
  for (const auto& [section, tab] : m_Tabs) {
    const TabShopHandler* held = tab.Get();
    if (held == nullptr || held->m_TabPosition > position) break;
    found = section;
  }
  // The last tab's start can lie beyond 1, where the strip never gets, so the far end selects it
  // directly.
  if (position == 1.0f) found = ShopSection::ELEMENTAL_CRYSTALS;
  HighlightTab(found);
}

void UIShopManager::HighlightTab(ShopSection section) {
  // Happens when the position lies before the first tab's start; the current tab then stays
  // selected.
  if (section == ShopSection::UNDEFINED) {
    ShowTabMark(m_CurrentTab, true);
    return;
  }
  m_SectionType = section;
  // Swaps the marks itself instead of going through PressTab, which would start a scroll against
  // the player's own.
  ShowTabMark(m_CurrentTab, false);
  m_CurrentTab = section;
  ShowTabMark(section, true);
}

void UIShopManager::ShowTabMark(ShopSection section, bool shown) {
  // UNDEFINED has no mark and must not be used as an index.
  if (section == ShopSection::UNDEFINED) return;
  ui::kit::SetShown(m_TabMarks[IndexOf(section)], shown);
}

void UIShopManager::ScrollToSection(ShopSection section) {
  if (section == ShopSection::UNDEFINED) return;
  const auto tab = m_Tabs.find(section);
  const TabShopHandler* held = tab != m_Tabs.end() ? tab->second.Get() : nullptr;
  if (held == nullptr) return;
  // Only one scroll may run at a time, or two tasks would pull the strip towards different
  // targets.
  if (scrollTask_.IsRunning()) engine::StopTask(*this, scrollTask_);
  if (!GetObject().ActiveInTree()) return;
  // A tab centred past either end is as far as the strip goes: a target
  // beyond it would spring back once the scroll ends, and the spring would
  // read as a scroll by hand to another tab.
  scrollTask_ = engine::StartTask(*this, ScrollTask(std::clamp(held->m_TabPosition, 0.0f, 1.0f)));
}

// Moves the strip to `target` at a constant speed over kChangeTabAnimationDuration. From 0.2 to
// 0.8, a frame lasting a quarter of that time moves it by 0.15.
engine::Task UIShopManager::ScrollTask(float target) {
  engine::ScrollView* scroll = m_ScrollRect.Get();
  if (scroll == nullptr) co_return;
  if (m_FirstScroll) {
    // The jump is no scroll by hand: the tab opened stays selected.
    scroll->SetHorizontalNormalizedPosition(0.0f);
    lastPosition_ = scroll->HorizontalNormalizedPosition();
    m_FirstScroll = false;
    co_return;
  }
  m_IsAutoScrolling = true;
  const float delta = target - scroll->HorizontalNormalizedPosition();
  // Carries the sign of the direction, so the same step works both ways.
  const float speed = delta / kChangeTabAnimationDuration;
  float remaining = kChangeTabAnimationDuration;
  while (delta != 0.0f && remaining > 0.0f) {
    co_await engine::NextFrame();
    // Fetched again after each wait, because the scroll view may have gone in the meantime.
    engine::ScrollView* held = m_ScrollRect.Get();
    if (held == nullptr) break;
    const float step = GetEngine().GetTime().Delta();
    float next = held->HorizontalNormalizedPosition() + step * speed;
    // A long frame could overshoot, so the step is cut at the target on the side it comes from.
    next = delta > 0.0f ? std::min(next, target) : std::max(next, target);
    held->SetHorizontalNormalizedPosition(next);
    // Read back from the strip rather than copied from `next`, because the listener compares
    // positions for exact equality.
    lastPosition_ = held->HorizontalNormalizedPosition();
    remaining -= step;
  }
  // Reached after a break as well, so scrolls by hand select tabs again.
  m_IsAutoScrolling = false;
  m_TabClicked = false;
}

}  // namespace menus

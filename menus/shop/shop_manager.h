// `ShopManager`: the controller of the store section. It builds the shop
// from the session's shop list (a copy without the real-money items while
// fiat purchases are off), sorts the items into six tabs, remembers the
// slot being bought, refreshes after a purchase and computes the shop's
// badges, which the menu badges read. A shop list that could not be loaded
// is said so in place of the tabs, with a retry that fetches it again.
#pragma once

#include <memory>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/links/section_screen.h"
#include "menus/links/store_screen_links.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_section.h"
#include "menus/shop/token_price_listener.h"

namespace menus {

class SlotShopItemHandler;
class UIShopManager;

class ShopManager : public SectionScreen, public StoreScreenLinks {
 public:
  enum class ShopState { UNDEFINED = 0, PROCESSING = 1, READY = 2 };
  // How long the shop waits for the session's server data when it opens.
  static constexpr double kLoadTimeoutSeconds = 15.0;
  static constexpr const char* kHasLoggedKey = "HasLogged_";
  static constexpr const char* kVisitedDailyOfferKey = "hasVisitedDailyOffer_";
  // The call of the retry of a shop list that could not be loaded.
  static constexpr const char* kRetryCall = "RetryShopLoad";

  engine::Ref<UIShopManager> m_UIShopManager;
  ShopState m_CurrentState = ShopState::UNDEFINED;
  ShopItemList m_ShopItems;
  engine::Ref<SlotShopItemHandler> m_CurrentItem;
  int m_ToDoAmount = 0;
  bool m_FreeToDo = false;
  bool m_MarketplaceToDo = false;
  // The tab the section opens on next.
  ShopSection m_TabAfterLoading = ShopSection::FEATURED;
  // The token rate the shop's token prices read (web3 builds only).
  TokenPriceListener m_TokenPrice;

  ShopManager();
  ShopManager(const ShopManager&) = default;

  void OnStart() override;
  void OnDestroyed() override;

  // The section opens: the shop loads and shows m_TabAfterLoading.
  void Setup() override;
  bool Close() override { return true; }

  engine::Task SetUp();
  engine::Task OnShopLoad(ShopSection tabAfterLoading);
  void ResetShop();
  // The shop list fetched again, then the shop loaded from it.
  void RetryShopLoad();
  ShopSection GetCurrentTab() const;
  // A purchase notification of `item`, or the purchase of the current slot.
  void OnItemBought(const Model::ShopItemInstanceData& item);
  void OnItemBought();
  void OnItemBoughtFailed();
  void SetToDoBubbles();
  // Asks for the token price; a new one arrives through m_TokenPrice.
  void RefreshTokenPrice();
  // The purchase section closed over the shop: the bought currency flies.
  void OnPurchaseSectionClosed() override;
  // Opens the tab of `section` (the daily deals for FEATURED when the shop
  // has no featured item); while the shop loads, only its button.
  void ShowTab(ShopSection section);
  void ShowOnLoading(ShopTab tab) override { m_TabAfterLoading = ShopSectionOf(tab); }
  void ShowStoreTab(ShopTab tab) override { ShowTab(ShopSectionOf(tab)); }

  // What the shop's rules read of the player and the build now.
  static ShopContext CurrentContext();
  // The store section's controller in the loaded menus; null while none.
  static ShopManager* Current();

 private:
  engine::Task BuildShop(std::shared_ptr<const Model::GetShopItemsResponse> response);
  engine::Task RetryLoad();
  // The tab that shows for `section`: without a featured item the featured
  // tab stays closed.
  ShopSection ShownTab(ShopSection section) const;
  // The server data's new-shop event this controller listens to.
  engine::Ref<engine::Component> serverData_;
  // The last build had a featured item.
  bool featuredShown_ = false;
};

}  // namespace menus

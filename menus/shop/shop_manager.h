// `ShopManager`: the controller of the store section. It builds the shop
// from the session's shop list (a copy without the real-money items while
// fiat purchases are off), sorts the items into six tabs, remembers the
// slot being bought, refreshes after a purchase and computes the shop's
// badges, which the menu badges read. A shop list that could not be loaded
// is said so in place of the tabs, with a retry that fetches it again.
#pragma once

#include <memory>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/links/section_screen.h"
#include "menus/links/store_screen_links.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_section.h"
#include "menus/shop/token_price_listener.h"
#include "menus/shop/ui_shop_manager.h"
#include "ui/kit/services.h"

class Authentication;

namespace net {
class ServerDataManager;
}

namespace shell {
class Web3Manager;
}

namespace menus {

class MenusRefreshLinks;
class SlotShopItemHandler;
struct ShopToDo;

// What the store section uses of the rest of the game, handed in by its
// registration (`RegisterShop`); the view and its tiles get their parts.
struct ShopServices : ui::kit::Services<ShopServices> {
  // The session's shop list, whether it is in, its reload, the event of
  // new server data the shop rebuilds on, and the server's switches.
  net::ServerDataManager* m_ServerData = nullptr;
  // The token's dollar rate the token prices read.
  shell::Web3Manager* m_Web3 = nullptr;
  // The build's authentication: a web3 build shows token prices and the
  // marketplace.
  Slot<Authentication>* m_Authentication = nullptr;
  // The counts the menu badges read.
  ShopToDo* m_Badges = nullptr;
  // The header's currencies and badges after a purchase, while the menus
  // are loaded.
  Slot<MenusRefreshLinks>* m_Refresh = nullptr;
  // What the layout hands on to the view.
  UIShopServices m_View;
};

class ShopManager : public SectionScreen, public StoreScreenLinks, public ShopServices {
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

  explicit ShopManager(const ShopServices& services = {});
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
  // A purchase of `item`: from a notification, or from the purchase section.
  void OnItemBought(const Model::ShopItemInstanceData& item);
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

  // The way back from the purchase section a tile opened: the purchase of
  // `item` succeeded (the tab is kept for the shop's next build, a bought
  // currency flies once the shop shows, the tile and the shop show it
  // bought); the section let go of the tile; the section closed onto the
  // shop again, whose tab buttons follow the strip.
  void OnPurchaseBought(const Model::ShopItemInstanceData& item);
  void OnPurchaseReleased();
  void OnPurchaseSectionLeft();
  // The template of the effect the purchase section shows around an item
  // of `rarity`; "" for none.
  std::string RarityEffect(Raid::RarityType rarity) const;

  // What the shop's rules read of the player and the build now.
  ShopContext CurrentContext() const;
  // The store section's controller in the loaded menus; null while none.
  // For the rooms not handed the store screen yet.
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

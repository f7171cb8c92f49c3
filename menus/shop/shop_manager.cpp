// The store section's controller: loading and building the shop, the
// purchase hand-offs and the shop's badges.
#include "menus/shop/shop_manager.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "menus/badges/shop_to_do.h"
#include "menus/badges/todo_handler.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/shop/shop_journal.h"
#include "menus/shop/shop_web3.h"
#include "menus/shop/slot_shop_item_handler.h"
#include "menus/shop/ui_shop_manager.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "shell/services/web3_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"

namespace menus {

namespace {

// A bought item no longer counts as free even at price 0, so its badge goes out after the
// purchase. Token-priced items go through the rate, so the result depends on the rate passed in.
bool IsFree(const Model::ShopItemInstanceData& item, double tolkToUsd) {
  return ShopPrice(item, tolkToUsd) == 0.0f && !item.m_AlreadyBought;
}

}  // namespace

ShopManager::ShopManager(const ShopServices& services) : ShopServices(services) {
  RegisterCall(kRetryCall, &ShopManager::RetryShopLoad);
}

// The listener is registered under this as its key, which OnDestroyed uses again to remove it. The
// reference kept in serverData_ lets that removal find out whether the manager still exists.
void ShopManager::OnStart() {
  if (net::ServerDataManager* serverData = m_ServerData) {
    serverData->m_EventNewServerData.Add(this, engine::WhileAlive(*this, &ShopManager::ResetShop));
    serverData_ = engine::Ref<engine::Component>(serverData);
  }
  // Token prices only show in web3 builds.
  if (IsWeb3Build(m_Authentication)) {
    if (shell::Web3Manager* web3 = m_Web3) m_TokenPrice.Listen(*web3);
  }
}

void ShopManager::RefreshTokenPrice() { m_TokenPrice.Refresh(); }

void ShopManager::OnDestroyed() {
  // Goes through the tracked reference instead of m_ServerData. A null reference, as when OnStart
  // found no server data, makes the cast null and the removal is skipped.
  if (auto* serverData = dynamic_cast<net::ServerDataManager*>(serverData_.Get())) {
    serverData->m_EventNewServerData.Remove(this);
  }
  m_TokenPrice.Stop();
}

// Built afresh at each call from whatever is there: without a player, server data or web3 service,
// the matching fields keep their defaults.
ShopContext ShopManager::CurrentContext() const {
  ShopContext context;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr) {
    context.maxElo = player->m_MaxELO;
    if (const Model::QXBattlePassState* state = player->GetCurrentBattlePassState()) {
      context.battlePassTier = state->m_Tier;
    }
  }
  context.web3Build = IsWeb3Build(m_Authentication);
  if (const net::ServerDataManager* serverData = m_ServerData) {
    const Model::ServerConfigData* config = serverData->GetServerConfigData();
    // Without a config both purchase switches are off.
    context.fiatPurchases = config != nullptr && config->IsFiatPurchasesEnabled();
    context.web3Purchases = config != nullptr && config->IsWeb3PurchasesEnabled();
    const Model::GetShopItemsResponse* shop = serverData->m_ShopItemsResponse.get();
    const std::optional<Model::DateTimeOffset> update = shop != nullptr ? shop->m_TolkUpdateTime : std::nullopt;
    // Unseen means the player's last look is strictly older than the update: seen at 1000 ms and
    // updated at 2000 ms gives true, equal times give false. Without a player or an update time it
    // is false.
    context.marketplaceUnseen =
        player != nullptr && update.has_value() && player->m_LastTolkShopUpdateSeen.UtcUnixMs() < update->UtcUnixMs();
  }
  if (const shell::Web3Manager* web3 = m_Web3) context.tolkToUsd = web3->m_TolkToUSDConversion;
  return context;
}

void ShopManager::Setup() {
  // The requested tab is taken before the reset, so a request made through ShowOnLoading serves
  // one opening only; the next Setup without a request asks for FEATURED again.
  const ShopSection tab = m_TabAfterLoading;
  m_TabAfterLoading = ShopSection::FEATURED;
  engine::StartTask(*this, OnShopLoad(tab));
}

// Input stays blocked from the clearing of the old slots until the tabs are back, across all the
// frames SetUp waits.
engine::Task ShopManager::OnShopLoad(ShopSection tabAfterLoading) {
  ui::kit::InputBlock block;
  UIShopManager* view = m_UIShopManager.Get();
  if (view != nullptr) {
    view->ShowLoadingTab();
    view->DestroyAll();
  }
  co_await engine::Await(SetUp());
  // The view is looked up again because it may have gone during the wait. ShownTab has to run
  // after SetUp, since the build decides featuredShown_: FEATURED asked for with no featured item
  // becomes OFFERS here.
  if (UIShopManager* shown = m_UIShopManager.Get()) shown->HideLoadingTab(ShownTab(tabAfterLoading));
  block.Release();
  RefreshTokenPrice();
}

// Waits for the server data frame by frame, then builds the shop or shows why it can't. Each way
// out, the timeout included, leaves the state at READY.
engine::Task ShopManager::SetUp() {
  m_CurrentState = ShopState::PROCESSING;
  const double start = GetEngine().GetTime().RealSinceStartupDouble();
  // A missing service counts as not ready, so it runs into the same timeout as data that never
  // arrives.
  auto ready = [this] {
    const net::ServerDataManager* serverData = m_ServerData;
    return serverData != nullptr && serverData->IsReady();
  };
  while (!ready()) {
    if (GetEngine().GetTime().RealSinceStartupDouble() - start > kLoadTimeoutSeconds) {
      // The server data never came: the warning, and the shop unblocks.
      if (UIShopManager* view = m_UIShopManager.Get()) view->CantRetrieveShopItems();
      m_CurrentState = ShopState::READY;
      co_return;
    }
    co_await engine::NextFrame();
  }
  const net::ServerDataManager* serverData = m_ServerData;
  // Ready data may still come without a shop list, so the response is tested separately from
  // IsReady.
  if (serverData != nullptr && serverData->m_ShopItemsResponse != nullptr) {
    // The section may have been hidden during the wait; tiles are built only while it is active in
    // the tree.
    if (GetObject().ActiveInTree()) {
      co_await engine::Await(BuildShop(serverData->m_ShopItemsResponse));
    } else if (UIShopManager* view = m_UIShopManager.Get()) {
      view->CantRetrieveShopItems();
    }
  } else {
    // The session's fetch of the list failed: the player is told, and may
    // try again, instead of finding the tabs empty.
    GetEngine().GetJournal().Warning(kShopChannel, "the shop list could not be loaded");
    if (UIShopManager* view = m_UIShopManager.Get()) view->ShowLoadFailure();
  }
  ToDoHandler::Refresh(ToDoType::SHOP);
  // Has to follow the build, because it walks the slots in m_ShopStock.
  SetToDoBubbles();
  RefreshTokenPrice();
  m_CurrentState = ShopState::READY;
  if (UIShopManager* view = m_UIShopManager.Get()) {
    ui::kit::SetShown(view->m_MarketplaceButton, IsWeb3Build(m_Authentication));
  }
}

// The response is taken by value as a shared pointer, so the list stays alive over the frame wait
// even if the session replaces its own meanwhile.
engine::Task ShopManager::BuildShop(std::shared_ptr<const Model::GetShopItemsResponse> response) {
  UIShopManager* view = m_UIShopManager.Get();
  if (view == nullptr) co_return;
  // Another load may have filled the view while this one waited; clearing it first keeps the tiles
  // from appearing twice.
  if (!view->m_ShopStock.empty()) view->DestroyAll();
  m_ShopItems = response->m_ShopItems.value_or(ShopItemList{});
  const ShopContext context = CurrentContext();
  const ShopLists lists = BuildShopLists(*response, context);
  // Set before the frame wait, so ShownTab already answers for the new lists while the build
  // finishes.
  featuredShown_ = !lists.featured.empty();
  view->GenerateShopSlots(lists, context);
  co_await engine::NextFrame();
  if (UIShopManager* shown = m_UIShopManager.Get()) {
    shown->ResetButtons();
    if (!featuredShown_) shown->StartAtOffersTab();
  }
}

// Runs SetUp directly, without the input block, the loading tab or the choice of tab that
// OnShopLoad adds, so new server data rebuilds the shop without locking the player out.
void ShopManager::ResetShop() {
  if (UIShopManager* view = m_UIShopManager.Get()) view->DestroyAll();
  engine::StartTask(*this, SetUp());
}

void ShopManager::RetryShopLoad() { engine::StartTask(*this, RetryLoad()); }

engine::Task ShopManager::RetryLoad() {
  ui::kit::InputBlock block;
  if (UIShopManager* view = m_UIShopManager.Get()) view->ShowLoadingTab();
  // A task of the server data manager: the reload ends even if the store
  // goes meanwhile, so the session's data is never left loading.
  if (net::ServerDataManager* serverData = m_ServerData) {
    const engine::TaskHandle reload = engine::StartTask(*serverData, serverData->ReloadShopItems());
    // Waits for the reload to end, whatever its result; a failed one shows up in SetUp as a
    // missing response and brings the failure box back.
    co_await engine::Until([&reload] { return reload.IsDone(); });
  }
  // The load blocks the input again while it builds.
  block.Release();
  co_await engine::Await(OnShopLoad(GetCurrentTab()));
}

ShopSection ShopManager::GetCurrentTab() const {
  const UIShopManager* view = m_UIShopManager.Get();
  return view != nullptr ? view->GetCurrentTab() : ShopSection::FEATURED;
}

void ShopManager::OnItemBought(const Model::ShopItemInstanceData& item) {
  // The copy keeps the item readable if the argument belongs to a slot that OnBought or Refresh
  // changes or destroys.
  const Model::ShopItemInstanceData bought = item;
  // A purchase told by a notification may concern another item than the remembered slot, so the
  // ids are compared first.
  if (SlotShopItemHandler* slot = m_CurrentItem.Get(); slot != nullptr && slot->m_ShopItem.m_Id == bought.m_Id) {
    slot->OnBought();
  }
  if (UIShopManager* view = m_UIShopManager.Get()) view->Refresh(bought);
  if (MenusRefreshLinks* menus = ui::kit::Seated(m_Refresh)) menus->RefreshUserdata(false, false, true, false, true);
}

void ShopManager::OnItemBoughtFailed() {
  if (SlotShopItemHandler* slot = m_CurrentItem.Get()) slot->m_EnableButton = true;
}

void ShopManager::OnPurchaseBought(const Model::ShopItemInstanceData& item) {
  UIShopManager* view = m_UIShopManager.Get();
  if (view != nullptr) {
    view->KeepCurrentTab();
    // Only the first line of the item decides: a chest followed by hard currency is not a currency
    // purchase. A null or empty list isn't one either.
    const bool currency = item.m_Items != nullptr && !item.m_Items->empty() &&
                          (item.m_Items->front().m_ItemType == Raid::ItemType::HARD_CURRENCY ||
                           item.m_Items->front().m_ItemType == Raid::ItemType::SOFT_CURRENCY);
    // Stored before OnItemBought refreshes the view; OnPurchaseSectionClosed later asks the view
    // to spawn it.
    if (currency) view->m_ShopItemCurrencySpawner = item;
  }
  OnItemBought(item);
}

void ShopManager::OnPurchaseReleased() {
  // Comes before the reference is cleared, because the button is re-enabled through m_CurrentItem.
  OnItemBoughtFailed();
  m_CurrentItem = {};
}

void ShopManager::OnPurchaseSectionLeft() {
  if (UIShopManager* view = m_UIShopManager.Get()) view->FollowStrip();
}

std::string ShopManager::RarityEffect(Raid::RarityType rarity) const {
  const UIShopManager* view = m_UIShopManager.Get();
  return view != nullptr ? view->RarityVFX(rarity) : std::string();
}

// Before the first build featuredShown_ is false, so FEATURED maps to OFFERS then too. Other
// sections pass through unchanged.
ShopSection ShopManager::ShownTab(ShopSection section) const {
  return section == ShopSection::FEATURED && !featuredShown_ ? ShopSection::OFFERS : section;
}

void ShopManager::ShowTab(ShopSection section) {
  if (UIShopManager* view = m_UIShopManager.Get()) view->OpenTab(ShownTab(section));
}

void ShopManager::OnPurchaseSectionClosed() {
  if (UIShopManager* view = m_UIShopManager.Get()) view->SpawnCurrencies();
}

// Without a view or a player it returns early and the badges keep their last values.
void ShopManager::SetToDoBubbles() {
  UIShopManager* view = m_UIShopManager.Get();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (view == nullptr || player == nullptr) return;
  engine::Prefs& prefs = GetEngine().GetPrefs();
  const std::string playerId = player->GetPlayerId();
  const double rate = CurrentContext().tolkToUsd;
  int count = 0;
  for (const engine::Ref<SlotShopItemHandler>& ref : view->m_ShopStock) {
    SlotShopItemHandler* slot = ref.Get();
    if (slot == nullptr) continue;
    const Model::ShopItemInstanceData& item = slot->m_ShopItem;
    const bool free = IsFree(item, rate);
    const bool dailyAvailable =
        item.IsDailyDeal() && player->CanBuyDailyOfferSlot(item.m_CreationTime, item.m_DailyDealSlot);
    if (free && (dailyAvailable || item.m_OneTime)) {
      // A missing key reads as 1, so only a stored 0 enters this branch. It clears the visited
      // mark and sets the flag back to 1, so it runs once: a second free slot in the same pass
      // reads 1, then visited 0, and is marked by the next branch.
      if (prefs.GetInt(kHasLoggedKey + playerId, 1) == 0) {
        prefs.SetInt(kVisitedDailyOfferKey + playerId, 0);
        prefs.SetInt(kHasLoggedKey + playerId, 1);
        slot->SetToDoBubble(true, true);
        m_FreeToDo = true;
      } else if (prefs.GetInt(kVisitedDailyOfferKey + playerId, 0) == 0) {
        slot->SetToDoBubble(true, true);
        m_FreeToDo = true;
      } else {
        slot->SetToDoBubble(false, false);
        m_FreeToDo = false;
      }
    } else if (slot->m_IsBundle && prefs.GetInt(item.m_Id.value_or("") + "_" + playerId, 0) == 0) {
      slot->SetToDoBubble(true, false);
      // A featured bundle gets its own bubble but stays out of the tab count: three unseen
      // bundles, one of them featured, give 2.
      if (!slot->m_IsFeatured) ++count;
    } else {
      slot->SetToDoBubble(false, false);
    }
  }
  view->SetToDoBubble(count, m_FreeToDo);
  m_ToDoAmount = count;
  const net::ServerDataManager* serverData = m_ServerData;
  // With no update time the earliest possible date stands in; no last look can be older, so the
  // marketplace badge stays off.
  const Model::DateTimeOffset update =
      serverData != nullptr && serverData->m_ShopItemsResponse != nullptr
          ? serverData->m_ShopItemsResponse->m_TolkUpdateTime.value_or(Model::DateTimeOffset::MinValue())
          : Model::DateTimeOffset::MinValue();
  m_MarketplaceToDo =
      player->m_LastTolkShopUpdateSeen.UtcUnixMs() < update.UtcUnixMs() && IsWeb3Build(m_Authentication);
  view->SetMarketplaceToDo(m_MarketplaceToDo ? "!" : "");
  // The menu badges read this shared struct, so the results are copied there once the whole pass
  // is done.
  if (ShopToDo* badges = m_Badges) {
    badges->m_ToDoAmount = m_ToDoAmount;
    badges->m_FreeToDo = m_FreeToDo;
    badges->m_MarketplaceToDo = m_MarketplaceToDo;
  }
  JournalBadges(GetEngine(), m_ToDoAmount, m_FreeToDo, m_MarketplaceToDo);
}

}  // namespace menus

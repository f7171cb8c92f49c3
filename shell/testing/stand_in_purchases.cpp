/*
 * The object fills the session's purchases slot while it lives and answers without any shop.
 * Fetching hands back the items it was given, claims are kept as short texts for tests to compare,
 * and buying always fails.
 */
#include "shell/testing/stand_in_purchases.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "net/session/session_access.h"
#include "shell/root/persistent_managers.h"

namespace shell_testing {

void StandInPurchases::OnCreate() { net::SessionSlotsOf(GetEngine()).purchases.Fill(*this); }

void StandInPurchases::OnDestroyed() {
  net::SessionSlots& session = net::SessionSlotsOf(GetEngine());
  // The slot is cleared only while it still holds this object.
  if (session.purchases.Get() == this) session.purchases.Clear();
}

void StandInPurchases::FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) {
  // The callback runs before this call returns, so callers must be ready for it at once.
  if (done) done(items);
}

void StandInPurchases::HandleLogOut() {
  m_UserShopId.clear();
  m_UserCountryCode.clear();
}

void StandInPurchases::ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items) {
  // A list passed in wins, even an empty one; then the item's own list counts, and with neither
  // the count is 0. An item with id "a" and a passed list of two is kept as "item a 2".
  const std::size_t count = items != nullptr ? items->size() : item.m_Items != nullptr ? item.m_Items->size() : 0;
  m_Claims.push_back("item " + item.m_Id.value_or("") + " " + std::to_string(count));
}

void StandInPurchases::ClaimShopItem(const std::vector<ShopItem>& items) {
  m_Claims.push_back("items " + std::to_string(items.size()));
}

void StandInPurchases::BuyShopItem(const std::string& shopItemId, std::function<void()> /*onStart*/,
                                   std::function<void(const std::string&)> onFailure,
                                   std::function<void()> /*onComplete*/) {
  // Only the failure callback is called; the start and completion callbacks are ignored.
  if (onFailure) onFailure("No shop in this test: " + shopItemId + " cannot be bought.");
}

void InstallStandInPurchases(shell::PersistentManagers& root) {
  // A purchase manager already in place is kept.
  if (root.m_PurchaseManager.Get() != nullptr) return;
  root.m_PurchaseManager = engine::Ref<Manager>(&root.GetObject().Add<StandInPurchases>());
}

}  // namespace shell_testing

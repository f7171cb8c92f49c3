// Test support: a stand-in for the shop layer's purchase manager, for the
// start-up tests of the layers below it. It keeps what the session hands it
// (shop token, currency code, country code) and forgets it on log-out,
// passes the shop list on unchanged, records the claims it is given, and
// refuses every purchase: these layers have no shop to buy from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/placeholders/placeholder_manager.h"
#include "shell/root/purchase_control.h"

namespace shell {
class PersistentManagers;
}

namespace shell_testing {

class StandInPurchases : public shell::PlaceholderManager, public shell::PurchaseControl {
 public:
  std::string m_UserShopId;
  std::string m_CurrencyCode;
  std::string m_UserCountryCode;
  // One line per claim: "item ID N" or "items N".
  std::vector<std::string> m_Claims;

  void OnCreate() override;
  void OnDestroyed() override;

  void SetShopToken(const std::string& token) override { m_UserShopId = token; }
  void SetCurrencyCode(const std::string& currency) override { m_CurrencyCode = currency; }
  void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) override;
  void SetUserCountryCode(const std::string& countryCode) override { m_UserCountryCode = countryCode; }
  void HandleLogOut() override;
  void ClaimShopItem(const Model::ShopItemInstanceData& item, const std::vector<ShopItem>* items) override;
  void ClaimShopItem(const std::vector<ShopItem>& items) override;
  void BuyShopItem(const std::string& shopItemId, std::function<void()> onStart,
                   std::function<void(const std::string&)> onFailure, std::function<void()> onComplete) override;

 private:
  const char* TrackingName() const override { return "17_PurchaseManager"; }
};

// The stand-in in the root's purchase place when no registration filled it.
void InstallStandInPurchases(shell::PersistentManagers& root);

}  // namespace shell_testing

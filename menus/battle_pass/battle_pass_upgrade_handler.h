// `BattlePassUpgradeHandler`: the PURCHASE_BATTLEPASS popup, which sells the
// paid tiers of the current battle pass: premium and VIP to a free player,
// the upgrade to VIP to a premium one, nothing to a VIP (it then only
// informs). It shows the pass's name, the season and, on request, what the
// paid rails give. A completed purchase raises the player's tier (never
// lowers it), closes the popup and refreshes the battle pass screen.
#pragma once

#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class StoreCurrency;

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace Model {
class QXBattlePassData;
class ShopItemInstanceData;
}  // namespace Model

namespace net {
class ServerDataManager;
}

namespace shell {
class PurchaseControl;
}

namespace ui {
class PopupsManager;
}

namespace menus {

class BattlePassRewardSummaryHandler;
class BattlePassShellLinks;

// What the upgrade popup uses of the rest of the game.
struct BattlePassUpgradeServices : ui::kit::Services<BattlePassUpgradeServices> {
  // Its own closing once a tier is bought, and a refused purchase's error.
  ui::PopupsManager* m_Popups = nullptr;
  // The battle pass screen under it, refreshed once a tier is bought, while
  // the menus are loaded.
  Slot<BattlePassShellLinks>* m_Shell = nullptr;
  // The offers' prices and the season.
  net::ServerDataManager* m_ServerData = nullptr;
  // The store's currency symbol before a price.
  Slot<StoreCurrency>* m_StoreCurrency = nullptr;
  // The purchase of an offer.
  ui::kit::Source<shell::PurchaseControl> m_Purchases;
};

// The handles of `BattlePassUpgradeHandler` its layout binds, in one value the
// compiler copies.
struct BattlePassUpgradeRefs : ui::kit::Refs<BattlePassUpgradeRefs> {
  engine::Ref<BattlePassRewardSummaryHandler> m_BattlePassRewardSummary;
  engine::Ref<engine::Image> m_BackgroundImage;
  engine::Ref<engine::Label> m_UpgradePanelBPTitle;
  engine::Ref<engine::Label> m_TextBattlepassDescription;
  engine::Ref<engine::Object> m_ContainerBuyPremium;
  engine::Ref<engine::Object> m_ContainerBuyVip;
  engine::Ref<engine::Object> m_ContainerBuyVipUpgrade;
  engine::Ref<engine::Object> m_ContainerCloseUpgradePanel;
  engine::Ref<engine::Label> m_TextPremiumCost;
  engine::Ref<engine::Label> m_TextVipCost;
  engine::Ref<engine::Label> m_TextVipUpgradeCost;
};

class BattlePassUpgradeHandler : public ui::PopupHandler,
                                 public BattlePassUpgradeRefs,
                                 public BattlePassUpgradeServices {
 public:
  explicit BattlePassUpgradeHandler(const BattlePassUpgradeServices& services = {});
  BattlePassUpgradeHandler(const BattlePassUpgradeHandler&) = default;

  // The tier the last purchase started here grants; kept across openings.
  static Raid::BattlePassTier m_PendingTier;

  // As the popups manager shows it: the panel without offers first when
  // asked, then the set-up (null: the current pass).
  void Setup(const Model::QXBattlePassData* pass, bool hidePurchaseButtons);
  void Setup(const Model::QXBattlePassData& pass);
  void ShowPanelWithoutButtons();
  void ShowRewardsSummary(bool shown);
  void OpenSummary() { ShowRewardsSummary(true); }
  void CloseSummary() { ShowRewardsSummary(false); }
  void OnBuyPremiumClicked();
  void OnBuyVipClicked();
  void OnBuyUpgradeClicked();
  void BuyBattlePassTier(Raid::BattlePassTier tier, const std::string& shopItemId);
  // Applies a completed purchase; also run by the purchase notification.
  void OnServerPurchaseSuccessful();
  // With the summary open, only the summary closes (false).
  bool ClosePopup(bool byManager, bool runDefault) override;

 private:
  const Model::ShopItemInstanceData* ShopItem(const std::optional<std::string>& id) const;
  // The store's currency symbol, a space and the amount with two decimals;
  // "free" for nothing.
  std::string MoneyCost(float cost) const;
  std::string SeasonLine() const;
};

}  // namespace menus

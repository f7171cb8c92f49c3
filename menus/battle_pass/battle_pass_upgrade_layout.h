// The PURCHASE_BATTLEPASS popup's layout: the pass's picture, name and
// season, the three offers with their prices, the close button of the view
// without offers, and the rewards summary panel.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct BattlePassUpgradeServices;

struct BattlePassUpgradeControls {
  static constexpr const char* kTitle = "UpgradeTitle";
  static constexpr const char* kSeason = "UpgradeSeason";
  static constexpr const char* kPremium = "BuyPremium";
  static constexpr const char* kVip = "BuyVip";
  static constexpr const char* kUpgrade = "BuyVipUpgrade";
  static constexpr const char* kBuy = "BuyButton";
  static constexpr const char* kPrice = "Price";
  static constexpr const char* kCloseContainer = "CloseUpgradePanel";
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kOpenSummary = "SummaryButton";
  static constexpr const char* kSummary = "RewardsSummary";
  static constexpr const char* kCloseSummary = "CloseSummary";
  static constexpr const char* kPremiumSummary = "PremiumSummary";
  static constexpr const char* kVipSummary = "VipSummary";
};

void BuildBattlePassUpgradeLayout(engine::Object& root, const BattlePassUpgradeServices& services);

}  // namespace menus

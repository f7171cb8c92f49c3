// The battle pass upgrade popup: the offers of each tier at the session
// list's prices, the rewards summary, and a completed purchase.
#include "menus/battle_pass/battle_pass_upgrade_handler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/shop_routes.h"
#include "menus/battle_pass/battle_pass_upgrade_layout.h"
#include "menus/battle_pass/battlepass_reward_slot.h"
#include "menus/battle_pass/reward_claim_status.h"
#include "menus/testing/battlepass_fixture.h"
#include "model/player/player_data.h"
#include "model/shop/shop_models.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"

namespace menus {
namespace {

using C = BattlePassUpgradeControls;
using nlohmann::json;

// Adds to the battle pass fixture what these tests share: pricing the offers, showing the popup,
// reaching its handler and setting the player's tier directly.
class BattlepassUpgrade : public menus_testing::BattlepassFixture {
 protected:
  // The session's list with the pass's three offers priced in money.
  void PriceOffers() {
    // Needs a started session, as it writes into the server data. The response and the list are
    // created if missing and otherwise appended to. Since the handler takes the first item with a
    // matching id, an id already listed would keep its old price.
    net::ServerDataManager& server = engine::testing::The(net::CurrentServerDataManager(), "the server data");
    if (!server.m_ShopItemsResponse) server.m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>();
    auto& items = server.m_ShopItemsResponse->m_ShopItems;
    if (!items) items.emplace();
    for (const auto& [id, price] :
         {std::pair<const char*, float>{"shop_bp_premium", 4.99f}, {"shop_bp_vip", 9.99f}, {"shop_bp_upgrade", 5.0f}}) {
      Model::ShopItemInstanceData item;
      item.m_Id = id;
      // The cost is filed under the name of the currency that the handler asks for as
      // CurrencyType::MONEY.
      item.m_Costs.Add("MONEY", price);
      items->push_back(item);
    }
  }
  // Also works while the popup is closed: one test calls the handler after the popup has gone.
  BattlePassUpgradeHandler& Upgrade() {
    engine::Object& popup = engine::testing::The(Popups().GetPopupByType(ui::PopupKind::PURCHASE_BATTLEPASS));
    return engine::testing::The(popup.Get<BattlePassUpgradeHandler>());
  }
  void ShowUpgrade(bool withoutButtons) {
    // The pass and the flag travel through the manager to the handler's Setup. The step after it
    // lets the popup appear before the test looks at it.
    Popups().Show<BattlePassUpgradeHandler>(ui::PopupKind::PURCHASE_BATTLEPASS, GameUtils::GetBattlePassData(),
                                            withoutButtons);
    harness_.Step();
  }
  // Writes the tier into the player's state without a purchase. The popup reads the tier when it
  // is set up, so this has to come before ShowUpgrade.
  void UseTier(int tier) {
    engine::testing::The(GameUtils::GetPlayerData()).GetCurrentBattlePassState()->m_Tier = tier;
  }
  // The three offers use the same names for their parts, so a part is addressed through its offer:
  // the premium price is "BuyPremium/Price".
  std::string Offer(const char* offer, const char* part) { return std::string(offer) + "/" + part; }
};

// Walks three tiers with the flag on and off, six showings in all, and compares the visible offers
// with the table.
TEST_F(BattlepassUpgrade, EachTierIsOfferedWhatItCanBuyAtTheSessionListsPrices) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  PriceOffers();
  struct Case {
    const char* name;
    int tier;
    bool premium;
    bool vip;
    bool upgrade;
  };
  // The numbers are the stored form of the tiers: 0 is free, 1 premium and 2 VIP.
  const Case cases[] = {
      {"a free player", 0, true, true, false},
      {"a premium player", 1, false, false, true},
      {"a VIP", 2, false, false, false},
  };
  for (const Case& c : cases) {
    for (const bool withoutButtons : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (withoutButtons ? ", without buttons" : ""));
      UseTier(c.tier);
      ShowUpgrade(withoutButtons);
      EXPECT_EQ(driver_.Shown(C::kPremium), c.premium);
      EXPECT_EQ(driver_.Shown(C::kVip), c.vip);
      EXPECT_EQ(driver_.Shown(C::kUpgrade), c.upgrade);
      EXPECT_FALSE(driver_.Shown(C::kCloseContainer));
      // The prices are expected for every tier, also on offers that are hidden, because Setup
      // writes all three labels before it chooses the containers. The upgrade's 5.0 shows the
      // padding to two decimals.
      EXPECT_EQ(driver_.Text(Offer(C::kPremium, C::kPrice)), "$ 4.99");
      EXPECT_EQ(driver_.Text(Offer(C::kVip, C::kPrice)), "$ 9.99");
      EXPECT_EQ(driver_.Text(Offer(C::kUpgrade, C::kPrice)), "$ 5.00");
      EXPECT_EQ(driver_.Text(C::kTitle), "Season One: The Thaw");
      if (c.tier == 0 && !withoutButtons) driver_.Snapshot("battlepass_upgrade");
      // Closed after each round so that the next one shows the popup afresh and sets it up with
      // the new tier.
      Popups().ClosePopup(ui::PopupKind::PURCHASE_BATTLEPASS);
      harness_.Step();
    }
  }
}

// Follows two closes in a row: the handler's ClosePopup answers the first by hiding the summary,
// and the second reaches the base class.
TEST_F(BattlepassUpgrade, WithTheSummaryOpenTheFirstCloseHidesOnlyTheSummary) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ShowUpgrade(false);
  ASSERT_TRUE(driver_.Tap(C::kOpenSummary));
  harness_.Step();
  ASSERT_TRUE(driver_.Shown(C::kSummary));
  // The VIP column lists both paid rails: the premium skin and the VIP one.
  const std::string premium = driver_.Text(C::kPremiumSummary);
  const std::string vip = driver_.Text(C::kVipSummary);
  EXPECT_NE(vip, premium);
  // Takes the premium text up to its first line break and looks for it in the VIP text. Without a
  // line break, find gives npos and substr returns the whole text, so the check still holds.
  EXPECT_NE(vip.find(premium.substr(0, premium.find('\n'))), std::string::npos) << vip;
  ASSERT_TRUE(driver_.Key("Escape"));
  EXPECT_FALSE(driver_.Shown(C::kSummary));
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
  ASSERT_TRUE(driver_.Key("Escape"));
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
}

// Sets a pending tier of premium (1) against a granted VIP (2), so that a completion that simply
// assigned the pending tier would be caught.
TEST_F(BattlepassUpgrade, ACompletedPurchaseRaisesTheTierOnceAndNeverLowersIt) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ASSERT_NO_FATAL_FAILURE(Open());
  ShowUpgrade(false);
  // The premium offer is bought; the grant gives VIP before the purchase
  // reports back (the purchase's completion and the notification both do).
  ASSERT_TRUE(driver_.Tap(Offer(C::kPremium, C::kBuy)));
  harness_.Step();
  EXPECT_EQ(BattlePassUpgradeHandler::m_PendingTier, Raid::BattlePassTier::PREMIUM);
  // The popup is closed and shown again, and the pending tier survives this because it is static.
  Popups().CloseAllPopups();
  harness_.Step(2);
  ShowUpgrade(false);
  // The grant goes straight to the player's items, without the handler's purchase path, and is
  // expected to raise the tier to 2 and close the popup.
  engine::testing::The(GameUtils::GetPlayerData()).AddItem(Raid::ItemType::BATTLEPASS_VIP, 1, std::nullopt);
  harness_.Step();
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS)) << "the grant closes the popup";
  EXPECT_EQ(PlayerState().m_Tier, 2);
  driver_.Mark();
  // Two completions in a row stand for the purchase and its notification both reporting. Each
  // compares 1 with the held 2 and leaves 2.
  Upgrade().OnServerPurchaseSuccessful();
  Upgrade().OnServerPurchaseSuccessful();
  harness_.Step();
  EXPECT_EQ(PlayerState().m_Tier, 2) << "the pending premium tier does not lower the VIP one";
  EXPECT_TRUE(Journalled("menus.battlepass", "Battlepass purchase completed"));
}

// Here the tier comes from a notification written to the backend, with the battle pass screen open
// so that its paying track can be checked.
TEST_F(BattlepassUpgrade, ThePurchaseNotificationGrantsTheTierClosesThePopupAndOpensTheRail) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 150)));
  ASSERT_NO_FATAL_FAILURE(Open());
  ShowUpgrade(false);
  ASSERT_TRUE(driver_.Tap(Offer(C::kPremium, C::kBuy)));
  harness_.Step();
  const json items = {{{"m_ItemId", nullptr}, {"m_ItemAmount", 1}, {"m_ItemType", 11}}};
  // The payload is JSON text inside the JSON note, hence the dump: the field holds a string, not
  // an object.
  const json note = {{"m_Timestamp", kNowMs},
                     {"m_Type", 1},
                     {"m_Id", "shop_bp_premium"},
                     {"m_Process", true},
                     {"m_Payload", json({{"m_Tid", "SHOP/TID_PURCHASE"}, {"m_Items", items}}).dump()}};
  ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_Notifications", json::array({note})));
  // The notification arrives through the session, so the test waits for the tier instead of
  // counting steps.
  ASSERT_TRUE(Until([&] { return PlayerState().m_Tier == 1; }));
  harness_.Step(2);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
  EXPECT_NE(Screen().TrackSlots(Screen().m_PayingTrack).at(0), nullptr);
  EXPECT_EQ(Screen().TrackSlots(Screen().m_PayingTrack).at(0)->MainStatus(),
            static_cast<int32_t>(ClaimStatus::MAIN_CLAIMABLE))
      << "the premium reward reached is claimable now";
  // The purchase's own completion then changes nothing.
  Upgrade().OnServerPurchaseSuccessful();
  // The pending tier and the held one are both premium, so the tier remains 1.
  EXPECT_EQ(PlayerState().m_Tier, 1);
}

// Runs the whole path against the local shop backend, where the purchase's answer and the
// notification both arrive.
TEST_F(BattlepassUpgrade, ABoughtTierIsCompletedOnceAndTheBackendsNotificationChangesNothingMore) {
  local_backend::ShopRoutes shop(backend_);
  shop.NotifyPurchasesOf(kGuest);
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 150)));
  // Has to precede the loop below, which reads the response and its list without testing for them.
  PriceOffers();
  // The premium offer grants its tier, as the backend's offers do.
  for (Model::ShopItemInstanceData& item : *net::CurrentServerDataManager()->m_ShopItemsResponse->m_ShopItems) {
    if (item.m_Id != "shop_bp_premium") continue;
    Model::ShopItemInstanceData::ShopItem tier;
    tier.m_ItemAmount = 1;
    tier.m_ItemType = Raid::ItemType::BATTLEPASS_PREMIUM;
    // A list of one item, the tier itself.
    item.m_Items = std::make_shared<std::vector<Model::ShopItemInstanceData::ShopItem>>(1, tier);
  }
  ASSERT_NO_FATAL_FAILURE(Open());
  ShowUpgrade(false);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Offer(C::kPremium, C::kBuy)));
  // The purchase's answer, then the notification the backend wrote.
  const std::string notifications = local_backend::NotificationPath(backend_.Target(), kGuest);
  // Waits for the tier and for the journalled snapshot, since either may come first and the tier
  // alone would not show that the notification had arrived.
  ASSERT_TRUE(
      Until([&] { return PlayerState().m_Tier == 1 && Journalled("cloud.db", "Snapshot path=" + notifications); }));
  harness_.Step(3);
  EXPECT_EQ(PlayerState().m_Tier, 1);
  EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::PURCHASE_BATTLEPASS));
  EXPECT_TRUE(Journalled("menus.battlepass", "Battlepass purchase completed"));
  // Both reports belong to a single purchase at the backend.
  ASSERT_EQ(shop.Purchases().size(), 1u);
  EXPECT_EQ(shop.Purchases()[0].shopItemId, "shop_bp_premium");
  EXPECT_EQ(Screen().TrackSlots(Screen().m_PayingTrack).at(0)->MainStatus(),
            static_cast<int32_t>(ClaimStatus::MAIN_CLAIMABLE));
}

TEST_F(BattlepassUpgrade, ABuyClickWithoutABattlePassStateBuysNothing) {
  ASSERT_NO_FATAL_FAILURE(StartWith(State(0, 0)));
  ShowUpgrade(false);
  // Removed after the popup is shown, so the VIP button is still there to tap while the handler no
  // longer finds a tier.
  engine::testing::The(GameUtils::GetPlayerData()).m_BattlepassStates.reset();
  // The static value may be left over from an earlier test; resetting it makes the check below
  // meaningful.
  BattlePassUpgradeHandler::m_PendingTier = Raid::BattlePassTier::FREE;
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(Offer(C::kVip, C::kBuy)));
  harness_.Step();
  EXPECT_EQ(BattlePassUpgradeHandler::m_PendingTier, Raid::BattlePassTier::FREE);
  // BuyBattlePassTier writes this entry before it starts a purchase, so its absence shows that the
  // click stopped at the tier check.
  EXPECT_FALSE(Journalled("menus.battlepass", "buy "));
}

}  // namespace
}  // namespace menus

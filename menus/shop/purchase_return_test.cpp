// The purchase section on its own, handed fakes: what it hands back to the
// tile that opened it (the item bought, the item let go of) for each way a
// purchase ends, and what it asks of its opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/shop_routes.h"
#include "core/errors/error_texts.h"
#include "engine/core/object.h"
#include "menus/shop/popup_purchase_shop_item_handler.h"
#include "menus/shop/purchase_layout.h"
#include "menus/shop/purchase_manager.h"
#include "menus/testing/popup_fixture.h"
#include "model/shop/shop_item_instance_data.h"

namespace menus {
namespace {

using P = PurchaseControls;

// A pack of 50 runestones priced `cost` crystals (an offer: no 3D model).
Model::ShopItemInstanceData Pack(float cost) {
  // The tests vary only the price. It is given in HARD alone, so the primary pay button spends
  // crystals, and the RARE rarity is what the effect test looks for.
  Model::ShopItemInstanceData item;
  item.m_Id = "pack";
  item.m_Type = Model::ShopItemInstanceData::ShopItemType::OFFERS;
  item.m_Rarity = Raid::RarityType::RARE;
  item.m_Items = std::make_shared<std::vector<Model::ShopItemInstanceData::ShopItem>>(
      std::vector<Model::ShopItemInstanceData::ShopItem>{{std::nullopt, 50, Raid::ItemType::SOFT_CURRENCY}});
  item.m_Costs.Add("HARD", cost);
  return item;
}

// Opens the purchase popup over a PurchaseManager and the scripted backend. Whatever the section
// calls back is recorded in order, so a test can check what came and also what came first.
class PurchaseSectionReturn : public menus_testing::PopupFixture {
 protected:
  // The player's crystals.
  static constexpr int kBalance = 40;

  // The balance, the manager and both popups are in place before the base set-up runs. Services
  // not assigned here, such as the shell and web3 ones, keep their defaults; these tests do not
  // need them.
  void SetUp() override {
    Player().m_HardCurrency = kBalance;
    AddConfirmationPopup();
    PurchaseManagerServices managed;
    managed.m_ServerData = serverData_;
    // Add returns a reference to the manager held by that object. `purchases_` merely points to
    // it, and the popup's services use the same pointer.
    purchases_ = &backendManager_->GetObject().Add<PurchaseManager>(managed);
    PopupPurchaseShopItemServices services;
    services.m_Purchase.m_Popups = pf_.manager;
    services.m_Purchases = purchases_;
    AddPopup(ui::PopupKind::PURCHASE_SHOP_ITEM,
             [services](engine::Object& root) { BuildPurchaseShopItemLayout(root, services); });
    ASSERT_NO_FATAL_FAILURE(PopupFixture::SetUp());
  }

  // Opens the section as a tile does, its way back recorded in `events_`.
  void Open(const Model::ShopItemInstanceData& item) {
    // The callbacks capture the fixture and not this local, so they can still be called after Open
    // has returned. The step at the end gives the popup a frame before the test looks at it.
    ShopItemPurchase purchase;
    purchase.item = item;
    purchase.name = "Pack";
    purchase.rarityEffect = [this](Raid::RarityType rarity) {
      asked_.push_back(rarity);
      return std::string();
    };
    purchase.back.onBought = [this] { events_.push_back("bought"); };
    purchase.back.onReleased = [this] { events_.push_back("released"); };
    purchase.onShopShown = [this] { events_.push_back("shop shown"); };
    Popups().Show<PopupPurchaseShopItemHandler>(ui::PopupKind::PURCHASE_SHOP_ITEM, purchase);
    harness_.Step();
  }
  bool Has(const char* event) const { return std::find(events_.begin(), events_.end(), event) != events_.end(); }
  long Count(const char* event) const { return std::count(events_.begin(), events_.end(), event); }
  bool SectionShown() { return Popups().IsPopupShown(ui::PopupKind::PURCHASE_SHOP_ITEM); }

  local_backend::ShopRoutes shop_{backend_};
  PurchaseManager* purchases_ = nullptr;
  std::vector<std::string> events_;
  std::vector<Raid::RarityType> asked_;
};

TEST_F(PurchaseSectionReturn, TheSectionAsksItsOpenerForTheEffectOfTheItemsRarity) {
  Open(Pack(30.0f));
  // The whole list is compared, so asking twice for one opening would fail as well.
  EXPECT_EQ(asked_, std::vector<Raid::RarityType>{Raid::RarityType::RARE});
  EXPECT_TRUE(events_.empty()) << "opening hands nothing back";
}

TEST_F(PurchaseSectionReturn, EachEndOfAPurchaseHandsTheOpenerItsOutcome) {
  struct Case {
    const char* name;
    float cost;
    // The backend refuses the purchase with this code (SUCCESS: it sells).
    BackendResponseCode answer;
    bool bought;
  };
  // The last case pins the limit: with 40 crystals a price of 40 is still sold, so only a balance
  // below the price stops a purchase.
  const Case cases[] = {
      {"a purchase the backend accepts", 30.0f, BackendResponseCode::SUCCESS, true},
      {"a purchase the backend refuses", 30.0f, BackendResponseCode::NOT_ENOUGH_CURRENCY, false},
      {"a balance exactly at the price", static_cast<float>(kBalance), BackendResponseCode::SUCCESS, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass needs a fresh start. An old "released" would end the wait below at once, and after
    // a purchase at 30 only 10 of the 40 crystals would be left, too few for the next case.
    events_.clear();
    Player().m_HardCurrency = kBalance;
    // Without a script the route sells. The refusal is used up by its own case, so the one after
    // it is sold again.
    if (c.answer != BackendResponseCode::SUCCESS) {
      shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute, local_backend::ScriptedReply::Code(c.answer));
    }
    Open(Pack(c.cost));
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(P::kPrimaryPay));
    if (!c.bought) {
      ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }));
      EXPECT_FALSE(Has("bought")) << "nothing is bought before the error is confirmed";
      // The tap is repeated until it lands, since the popup may count as shown before its button
      // can be pressed.
      ASSERT_TRUE(Until([&] { return driver_.Tap("Confirm"); }));
    }
    // The tile may be pressed again once the section has let go of it.
    ASSERT_TRUE(Until([&] { return Has("released"); }));
    // Counting, rather than looking for one event, also catches a purchase that is reported twice.
    EXPECT_EQ(Count("bought"), c.bought ? 1 : 0);
    if (c.bought) {
      EXPECT_EQ(events_.front(), "bought") << "the tile shows its item bought before it is let go of";
    }
  }
}

TEST_F(PurchaseSectionReturn, AShortBalanceBuysNothingAndLetsGoOfTheItemOnlyOnceTheSectionCloses) {
  // One crystal short, 41 against 40: pressing pay brings up a popup, and the section stays open
  // behind it.
  Open(Pack(static_cast<float>(kBalance + 1)));
  ASSERT_TRUE(driver_.Tap(P::kPrimaryPay));
  ASSERT_TRUE(Until([&] { return Popups().IsPopupShown(ui::PopupKind::CONFIRMATION); }));
  ASSERT_TRUE(Until([&] { return driver_.Tap("Cancel"); }));
  harness_.Step();
  EXPECT_TRUE(SectionShown()) << "the balance popup's cancel leaves the section open";
  EXPECT_TRUE(events_.empty());
  // Closing is what lets go of the item. Until here no event has come; afterwards "released"
  // arrives without a "bought".
  Popups().CloseAllPopups();
  harness_.Step();
  EXPECT_FALSE(Has("bought"));
  EXPECT_TRUE(Has("released"));
}

}  // namespace
}  // namespace menus

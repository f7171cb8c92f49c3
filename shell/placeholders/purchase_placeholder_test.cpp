// The purchase manager's placeholder: the slot it fills, the shop list it
// keeps, the store currency and a purchase that cannot happen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "model/player/player_data.h"
#include "model/shop/shop_models.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "shell/placeholders/purchase_manager.h"

namespace shell {
namespace {

Model::ShopItemInstanceData Offer(const std::string& id, const std::string& currency) {
  Model::ShopItemInstanceData offer;
  offer.m_Id = id;
  offer.m_Costs.Add(currency, 4.99f);
  return offer;
}

// Walks through the placeholder's life on one object: slots filled on creation, the shop filter,
// the currency text, the log-out, a refused purchase and the slot emptied on destruction.
TEST(PurchasePlaceholder, KeepsNoRealMoneyOfferAndAnswersTheStoreCurrency) {
  engine::Harness harness;
  auto& purchases = harness->CreateObject("purchases").Add<PurchaseManager>();
  EXPECT_EQ(net::SessionSlotsOf(harness.GetEngine()).purchases.Get(), &purchases);
  EXPECT_EQ(SlotsOf(harness.GetEngine()).storeCurrency.Get(), &purchases);

  std::vector<std::string> kept;
  int calls = 0;
  // Has a MONEY and a SOFT price, to show that the second does not keep it on the list.
  Model::ShopItemInstanceData both = Offer("both", "MONEY");
  both.m_Costs.Add("SOFT", 100.0f);
  purchases.FetchItems({Offer("fiat", "MONEY"), both, Offer("soft", "SOFT")},
                       [&](const net::PurchaseLink::ShopItems& items) {
                         ++calls;
                         for (const auto& item : items) kept.push_back(item.m_Id.value_or(""));
                       });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(kept, std::vector<std::string>{"soft"});

  struct Case {
    const char* given;
    const char* code;
    const char* symbol;
  };
  // Covers a lower-case code with a symbol, a code already in upper case, one without a symbol
  // ("chf" gives "CHF" for both code and symbol) and an empty code, which yields an empty symbol.
  const Case cases[] = {{"usd", "USD", "$"}, {"EUR", "EUR", "\u20ac"}, {"chf", "CHF", "CHF"}, {"", "", ""}};
  for (const Case& c : cases) {
    purchases.SetCurrencyCode(c.given);
    EXPECT_EQ(purchases.m_CurrencyCode, c.code);
    // Read through the slot rather than the object, as other code would reach it.
    EXPECT_EQ(SlotsOf(harness.GetEngine()).storeCurrency.Get()->GetStoreCurrencyText(), c.symbol) << c.given;
  }

  purchases.SetShopToken("token-1");
  purchases.m_UserCountryCode = "en";
  purchases.HandleLogOut();
  EXPECT_EQ(purchases.m_UserShopId, "");
  EXPECT_EQ(purchases.m_UserCountryCode, "");

  std::vector<std::string> steps;
  purchases.BuyShopItem(
      "offer_1", [&] { steps.emplace_back("start"); }, [&](const std::string&) { steps.emplace_back("failure"); },
      [&] { steps.emplace_back("complete"); });
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "failure"}));

  // Destroying the object ends the life of `purchases` too, so only the slot is looked at
  // afterwards.
  harness->DestroyNow(purchases.GetObject());
  EXPECT_EQ(net::SessionSlotsOf(harness.GetEngine()).purchases.Get(), nullptr);
}

// Runs four claims against one player, so the totals build up from step to step: three of the
// deal, then one of the bundle with other items granted in place of its own.
TEST(PurchasePlaceholder, AClaimAddsTheItemsMarksTheDailyDealAndTakesTheOfferOffTheList) {
  engine::Harness harness;
  engine::Object& root = harness->CreateObject("root");
  auto& backend = root.Add<net::BackendManager>();
  auto& serverData = root.Add<net::ServerDataManager>();
  auto& purchases = root.Add<PurchaseManager>();
  // The claims take no player argument; they look it up through `GameUtils::GetPlayerData`, so the
  // player has to be in place before the first one.
  backend.m_Player = std::make_shared<Model::PlayerData>();
  backend.m_PlayerDataLoaded = true;
  Model::PlayerData& player = *backend.m_Player;
  using Item = PurchaseManager::ShopItem;
  const auto soft = [](int amount) { return Item{std::nullopt, amount, Raid::ItemType::SOFT_CURRENCY}; };
  const auto hard = [](int amount) { return Item{std::nullopt, amount, Raid::ItemType::HARD_CURRENCY}; };

  Model::ShopItemInstanceData deal = Offer("deal", "SOFT");
  deal.m_CreationTime = 100;
  deal.m_DailyDealSlot = 2;
  deal.m_DisappearOnPurchase = false;
  deal.m_Items = std::make_shared<std::vector<Item>>(std::vector<Item>{soft(50)});
  Model::ShopItemInstanceData bundle = Offer("bundle", "HARD");
  bundle.m_Items = std::make_shared<std::vector<Item>>(std::vector<Item>{hard(5)});
  serverData.m_ShopItemsResponse = std::make_shared<Model::GetShopItemsResponse>();
  // The bundle is listed twice, so that a removal stopping at the first match would leave two
  // entries and fail the count at the end.
  serverData.m_ShopItemsResponse->m_ShopItems = std::vector<Model::ShopItemInstanceData>{deal, bundle, bundle};

  // Its own items, a daily deal's slot, kept on the list.
  purchases.ClaimShopItem(deal, nullptr);
  EXPECT_EQ(player.m_SoftCurrency, 50);
  // The bought slots are bits: slot 2 sets 1 << 2, which is 4.
  EXPECT_EQ(player.m_SlotsBought, 4);
  deal.m_DailyDealSlot = 0;
  purchases.ClaimShopItem(deal, nullptr);
  // Slot 0 adds bit 1 to the 4 already there, because the creation time is still 100.
  EXPECT_EQ(player.m_SlotsBought, 5);
  deal.m_CreationTime = 200;
  purchases.ClaimShopItem(deal, nullptr);
  EXPECT_EQ(player.m_SlotsBought, 1) << "a new day's offers start with no slot bought";
  // The items granted instead of its own; gone from the list, duplicates too.
  const std::vector<Item> granted = {soft(7), hard(1)};
  purchases.ClaimShopItem(bundle, &granted);
  // Three claims of the deal gave 3 × 50 = 150, and the granted 7 makes 157. The hard currency is
  // 1 and not 5 or 6, which shows that the bundle's own items were left out.
  EXPECT_EQ(player.m_SoftCurrency, 157);
  EXPECT_EQ(player.m_HardCurrency, 1);
  const std::vector<Model::ShopItemInstanceData>& left = *serverData.m_ShopItemsResponse->m_ShopItems;
  // Stops the test here if the count is off, since `front()` on an empty list is undefined.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front().m_Id, std::optional<std::string>("deal"));
}

}  // namespace
}  // namespace shell

// The purchase manager over the local backend: the session's shop list
// it keeps whole, claims into the player data with the daily deals'
// bookkeeping, a bundle's loot, and purchases by shop item id.
#include "menus/shop/purchase_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/shop_routes.h"
#include "core/errors/error_texts.h"
#include "core/slots/manager_slots.h"
#include "engine/testing/the.h"
#include "menus/shop/shop_journal.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"

namespace menus {
namespace {

using nlohmann::json;
using Item = PurchaseManager::ShopItem;
using Type = Raid::ItemType;

// Without an `id` the line holds nullopt, as currency lines do here; chest and skill lines name
// the chest or skill they give.
Item Line(Type type, int amount, const char* id = nullptr) {
  return Item{id != nullptr ? std::optional<std::string>(id) : std::nullopt, amount, type};
}

// A shop item document as the backend lists it.
json Offer(const std::string& id, json costs, json items, int dailySlot = -1) {
  // `costs` maps a currency name to its price, and `items` is an array of lines. A `dailySlot` of
  // -1 means an ordinary item, bought over the item route; the fixture's "deal" has slot 1 and
  // goes over the daily route.
  return {{"m_Id", id},
          {"m_Costs", std::move(costs)},
          {"m_Items", std::move(items)},
          {"m_DailyDealSlot", dailySlot},
          {"m_DisappearOnPurchase", false}};
}

// Starts the client on the menus with four known offers, so that the tests can compare whole lists
// and exact balances. Purchases run through the client's own manager, and `shop_` records what
// reaches the backend.
class Purchases : public menus_testing::MenusShellFixture {
 protected:
  void SetUp() override {
    // The reply has to be scripted before StartOnMenus, because the session's list is filled by
    // the time the menus are up. In the item lines type 3 is soft currency and type 2 is hard:
    // "runes" costs 40 HARD and gives 500 soft, "deal" costs 1250 SOFT and gives 5 hard.
    backend_.Always("GET", "shop/items",
                    local_backend::ScriptedReply::Success(
                        {{"m_ShopToken", "token-7"},
                         {"m_ShopCurrency", "eur"},
                         {"m_ShopItems",
                          {Offer("fiat", {{"MONEY", 4.99}}, json::array()),
                           Offer("fiat_soft", {{"MONEY", 4.99}, {"SOFT", 100}}, json::array()),
                           Offer("runes", {{"HARD", 40}}, {{{"m_ItemType", 3}, {"m_ItemAmount", 500}}}),
                           Offer("deal", {{"SOFT", 1250}}, {{{"m_ItemType", 2}, {"m_ItemAmount", 5}}}, 1)}}}));
    StartOnMenus();
  }

  // The root hands out its purchase manager as an interface; the cast is needed to reach the
  // shop's own members, such as ClaimShopItem and SetCurrencyCode.
  PurchaseManager& Manager() {
    return engine::testing::The(
        dynamic_cast<PurchaseManager*>(engine::testing::The(shell::PersistentManagers::Instance()).Purchases()),
        "the purchase manager");
  }
  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData()); }
  net::ServerDataManager& ServerData() { return engine::testing::The(net::CurrentServerDataManager()); }
  // The ids are read from the session afresh on each call and in list order, so a call after a
  // claim shows what the claim removed.
  std::vector<std::string> SessionIds() {
    std::vector<std::string> ids;
    for (const auto& item : ServerData().m_ShopItemsResponse->m_ShopItems.value()) ids.push_back(item.m_Id.value());
    return ids;
  }

  // Runs BuyShopItem to its end; the steps it reported, in order.
  std::vector<std::string> Buy(const std::string& id) {
    // Only failure and complete end the wait; start just adds a step. The callbacks write to these
    // locals, which is why the purchase is run to its end before the function returns.
    std::vector<std::string> steps;
    bool ended = false;
    Manager().BuyShopItem(
        id, [&] { steps.emplace_back("start"); },
        [&](const std::string& text) {
          steps.push_back("failure " + text);
          ended = true;
        },
        [&] {
          steps.emplace_back("complete");
          ended = true;
        });
    EXPECT_TRUE(Until([&] { return ended; }));
    return steps;
  }

  local_backend::ShopRoutes shop_{backend_};
};

TEST_F(Purchases, TheSessionKeepsEveryItemAndTheManagerSitsInTheRootsPlace) {
  EXPECT_EQ(SessionIds(), (std::vector<std::string>{"fiat", "fiat_soft", "runes", "deal"}))
      << "real-money items stay in the session's list";
  // The session's purchases slot and the store currency slot both lead to the shop's manager. The
  // reply's lower-case "eur" comes out as the code EUR and as the euro sign.
  EXPECT_EQ(net::SessionSlotsOf(harness_.GetEngine()).purchases.Get(), &Manager());
  EXPECT_EQ(engine::testing::The(SlotsOf(harness_.GetEngine()).storeCurrency.Get()).GetStoreCurrencyText(), "\u20ac");
  EXPECT_EQ(Manager().m_UserShopId, "token-7");
  EXPECT_EQ(Manager().m_CurrencyCode, "EUR");

  // The filter works on a copy, so the session's own list keeps all four items. One MONEY price is
  // enough to remove an item: "fiat_soft" goes along with "fiat" although it also has a price of
  // 100 SOFT. "runes" and "deal" are left.
  PurchaseManager::ShopItems screen = ServerData().m_ShopItemsResponse->m_ShopItems.value();
  PurchaseManager::RemoveItemsAvailableWithMoney(screen);
  ASSERT_EQ(screen.size(), 2u);
  EXPECT_EQ(screen.front().m_Id, std::optional<std::string>("runes"));

  struct Case {
    const char* given;
    const char* code;
    const char* symbol;
  };
  // The code is stored in upper case. A currency without a symbol of its own shows its code
  // instead, as "chf" does with CHF.
  const Case cases[] = {{"usd", "USD", "$"}, {"chf", "CHF", "CHF"}, {"", "", ""}};
  for (const Case& c : cases) {
    Manager().SetCurrencyCode(c.given);
    EXPECT_EQ(Manager().m_CurrencyCode, c.code);
    EXPECT_EQ(Manager().GetStoreCurrencyText(), c.symbol) << c.given;
  }
  Manager().HandleLogOut();
  EXPECT_EQ(Manager().m_UserShopId, "");
  EXPECT_EQ(Manager().m_UserCountryCode, "");
}

TEST_F(Purchases, AClaimAddsItsLinesMarksTheDailySlotAndTakesADisappearingItemOffTheList) {
  Model::PlayerData& player = Player();
  Model::ShopItemInstanceData deal;
  deal.m_Id = "deal";
  deal.m_CreationTime = 100;
  deal.m_DailyDealSlot = 2;
  deal.m_DisappearOnPurchase = false;
  deal.m_Items = std::make_shared<std::vector<Item>>(std::vector<Item>{Line(Type::SOFT_CURRENCY, 50)});
  // Later checks count from these balances: three claims of 50 add 150 soft currency, and the
  // granted line at the end adds 1 more.
  const int soft = player.m_SoftCurrency;
  const int hard = player.m_HardCurrency;

  // m_SlotsBought is a bit mask. Slot 2 sets 1 << 2 = 4, and slot 0 then adds 1, which makes 5.
  // The mask belongs to one m_CreationTime, so the claim with 200 in place of 100 clears it first
  // and leaves only slot 0's bit, 1.
  Manager().ClaimShopItem(deal, nullptr);
  EXPECT_EQ(player.m_SoftCurrency, soft + 50) << "its own lines";
  EXPECT_EQ(player.m_SlotsBought, 4);
  deal.m_DailyDealSlot = 0;
  Manager().ClaimShopItem(deal, nullptr);
  EXPECT_EQ(player.m_SlotsBought, 5);
  deal.m_CreationTime = 200;
  Manager().ClaimShopItem(deal, nullptr);
  EXPECT_EQ(player.m_SlotsBought, 1) << "a new day's offers start with no slot bought";
  EXPECT_EQ(SessionIds().size(), 4u) << "an item that stays leaves the list alone";

  // The granted lines instead of its own; an unknown type is skipped.
  Model::ShopItemInstanceData runes = ServerData().m_ShopItemsResponse->m_ShopItems->at(2);
  // The copy handed to the claim decides whether the item disappears. The entry the backend sent
  // says false and still goes, because the removal matches by id. With the copy appended, "runes"
  // stands in the list twice, at indexes 2 and 4.
  runes.m_DisappearOnPurchase = true;
  ServerData().m_ShopItemsResponse->m_ShopItems->push_back(runes);
  // The item's own 500 soft currency must not turn up in the totals. 99 stands between two valid
  // lines, so a claim that stopped at it would miss the last one.
  const std::vector<Item> granted = {Line(Type::HARD_CURRENCY, 7), Line(static_cast<Type>(99), 3),
                                     Line(Type::SOFT_CURRENCY, 1)};
  driver_.Mark();
  Manager().ClaimShopItem(runes, &granted);
  EXPECT_EQ(player.m_HardCurrency, hard + 7);
  EXPECT_EQ(player.m_SoftCurrency, soft + 150 + 1) << "the lines after the unknown one are still added";
  EXPECT_EQ(harness_->GetJournal().Count("game", "Item type \"99\" not found."), 1u);
  EXPECT_EQ(SessionIds(), (std::vector<std::string>{"fiat", "fiat_soft", "deal"})) << "every entry of that id goes";
  const std::vector<std::string> claims = driver_.Lines(kShopChannel);
  ASSERT_FALSE(claims.empty());
  // The log line lists the granted lines as they were handed over, so the skipped one appears too,
  // under its number because it has no name.
  EXPECT_NE(claims.back().find("claim runes items=HARD_CURRENCY:\u00d77,99:\u00d73,SOFT_CURRENCY:\u00d71"),
            std::string::npos)
      << claims.back();
}

TEST_F(Purchases, ABundlesLootHoldsItsRewardableLinesAndAddsNoChest) {
  const std::size_t chests = Player().m_Chests.size();
  // The CHEST line is dropped, while the other two keep their order, amounts and ids and are each
  // given a rarity. The second argument is carried through as the loot's m_ChestId.
  const Raid::Loot loot = PurchaseManager::CreateLootFromShopItem(
      {Line(Type::HARD_CURRENCY, 500), Line(Type::CHEST, 3, "chest_0002"), Line(Type::SKILL_COPY, 2, "skill_0010")},
      "chest_0036");
  EXPECT_EQ(loot.m_ChestId, "chest_0036");
  const std::vector<Raid::LootItem> expected = {
      {Raid::RarityType::MYTHIC, Type::HARD_CURRENCY, 500, std::nullopt},
      {Raid::RarityType::EPIC, Type::SKILL_COPY, 2, "skill_0010"},
  };
  EXPECT_EQ(loot.m_LootItems, expected);
  EXPECT_EQ(Player().m_Chests.size(), chests) << "the claim gave the chests; the loot gives none";

  // Hero fragments make no loot line either. The result is then a list that is present but empty,
  // not a nullopt.
  const Raid::Loot orbs = PurchaseManager::CreateLootFromShopItem(
      {Line(Type::HERO_FRAGMENTS, 10), Line(Type::HERO_FRAGMENTS, 20)}, "chest_0001");
  ASSERT_TRUE(orbs.m_LootItems.has_value());
  EXPECT_TRUE(orbs.m_LootItems->empty());
}

TEST_F(Purchases, BuyingByIdSendsThePriceCurrencySpendsOnceAndClaimsOnce) {
  Model::PlayerData& player = Player();
  const int soft = player.m_SoftCurrency;
  const int hard = player.m_HardCurrency;
  // Marks the point from which the shop's log lines are counted, so the 2 below covers this one
  // purchase.
  driver_.Mark();
  EXPECT_EQ(Buy("runes"), (std::vector<std::string>{"start", "complete"}));
  EXPECT_EQ(player.m_HardCurrency, hard - 40);
  EXPECT_EQ(player.m_SoftCurrency, soft + 500);
  EXPECT_EQ(driver_.Lines(kShopChannel).size(), 2u);

  // A daily deal goes to its own route; its slot is marked.
  EXPECT_EQ(Buy("deal"), (std::vector<std::string>{"start", "complete"}));
  // The balances run on from the first purchase: hard currency goes down by 40 and up by 5, soft
  // currency up by 500 and down by 1250.
  EXPECT_EQ(player.m_HardCurrency, hard - 40 + 5);
  EXPECT_EQ(player.m_SoftCurrency, soft + 500 - 1250);
  EXPECT_FALSE(player.CanBuyDailyOfferSlot(0, 1));
  // BuyShopItem is given only an id, so the currency sent has to come from the item's costs: HARD
  // for "runes" and SOFT for "deal".
  const std::vector<local_backend::ShopRoutes::Bought> bought = shop_.Purchases();
  ASSERT_EQ(bought.size(), 2u);
  EXPECT_EQ(bought[0].route, local_backend::ShopRoutes::kItemRoute);
  EXPECT_EQ(bought[0].currency, static_cast<int>(Raid::CurrencyType::HARD));
  EXPECT_EQ(bought[1].route, local_backend::ShopRoutes::kDailyRoute);
  EXPECT_EQ(bought[1].shopItemId, "deal");
  EXPECT_EQ(bought[1].currency, static_cast<int>(Raid::CurrencyType::SOFT));
}

TEST_F(Purchases, APurchaseSettlesInTheManagerAlsoWhenNoScreenWaitsForIt) {
  Model::PlayerData& player = Player();
  const int soft = player.m_SoftCurrency;
  const int hard = player.m_HardCurrency;
  // Copied out of the session's list, so the same item can be bought again below whatever a
  // purchase does to that list.
  const Model::ShopItemInstanceData runes = ServerData().m_ShopItemsResponse->m_ShopItems->at(2);
  // The screen that asked is gone at once: nothing waits for the result.
  Manager().Purchase(runes, Raid::CurrencyType::HARD);
  // A recorded request does not yet mean that its reply has been handled. The added 500 shows that
  // the claim has run as well.
  EXPECT_TRUE(Until([&] { return shop_.Purchases().size() == 1u && player.m_SoftCurrency == soft + 500; }));
  EXPECT_EQ(player.m_HardCurrency, hard - 40) << "the price is spent once";

  shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute,
                   local_backend::ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY));
  // A refusal also finishes the result, which then carries the backend's code. The balance stays
  // at hard - 40, the price of the first purchase alone.
  const engine::AsyncResult<BackendResponseCode> refused = Manager().Purchase(runes, Raid::CurrencyType::HARD);
  EXPECT_TRUE(Until([&] { return refused.IsDone(); }));
  EXPECT_EQ(PurchaseCode(refused), BackendResponseCode::NOT_ENOUGH_CURRENCY);
  EXPECT_EQ(player.m_HardCurrency, hard - 40);
}

TEST_F(Purchases, AFailedOrUnknownPurchaseReportsItsTextAndChangesNothing) {
  Model::PlayerData& player = Player();
  const int soft = player.m_SoftCurrency;
  const int hard = player.m_HardCurrency;
  struct Case {
    const char* name;
    local_backend::ScriptedReply reply;
    BackendResponseCode code;
  };
  // An HTTP 503 is reported as INTERNAL_ERROR, whereas the two refusals below keep the code the
  // backend gave.
  local_backend::ScriptedReply down = local_backend::ScriptedReply::HttpStatus(503);
  const Case cases[] = {
      {"not enough currency", local_backend::ScriptedReply::Code(BackendResponseCode::NOT_ENOUGH_CURRENCY),
       BackendResponseCode::NOT_ENOUGH_CURRENCY},
      {"already bought", local_backend::ScriptedReply::Code(BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT),
       BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT},
      {"a server error", down, BackendResponseCode::INTERNAL_ERROR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scripted anew in each pass, since one scripted reply serves one request. "start" is still
    // expected in every case, because it is reported before the answer is known.
    shop_.ScriptNext(local_backend::ShopRoutes::kItemRoute, c.reply);
    EXPECT_EQ(Buy("runes"), (std::vector<std::string>{"start", "failure " + GameUtils::GetErrorText(c.code)}));
    EXPECT_EQ(player.m_SoftCurrency, soft);
    EXPECT_EQ(player.m_HardCurrency, hard);
  }
  // The refused purchases above did send requests, so the count is compared with this value and
  // not with zero. An unknown id fails without a "start", with the text for PRODUCT_TIMEOUT.
  const std::size_t sent = backend_.RequestsTo(local_backend::ShopRoutes::kItemRoute).size();
  EXPECT_EQ(Buy("no_such_item"),
            (std::vector<std::string>{"failure " + GameUtils::GetErrorText(BackendResponseCode::PRODUCT_TIMEOUT)}));
  EXPECT_EQ(backend_.RequestsTo(local_backend::ShopRoutes::kItemRoute).size(), sent) << "nothing is sent";
}

}  // namespace
}  // namespace menus

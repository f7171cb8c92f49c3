// The shop's purchases over HTTP: a battle pass tier bought also writes the
// backend's purchase notification into the buyer's notification document;
// with a shop to sell and the player store, a purchase is the buyer's.
#include "backend/shop_routes.h"

#include <httplib.h>

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/session_defaults.h"
#include "backend/session_routes.h"
#include "platform/cloud/fake_cloud.h"

namespace local_backend {
namespace {

using nlohmann::json;

constexpr const char* kUser = "uid-1";
// The backend's clock is fixed at this value, so a notification's timestamp can be compared
// exactly.
constexpr std::int64_t kNowMs = 1767225600000;

// Runs purchases with neither a listing nor a player store, so they take the path in Answer that
// echoes the item and notifies the user set by NotifyPurchasesOf.
class ShopRoutesTest : public ::testing::Test {
 public:
  // Public and static because ShopSalesTest builds its backend from it too. The options keep a
  // pointer to `cloud`, which therefore has to outlive the backend.
  static LoopbackBackendOptions Options(platform::FakeCloud& cloud) {
    LoopbackBackendOptions options;
    options.cloud = &cloud;
    options.nowMs = [] { return kNowMs; };
    return options;
  }

 protected:
  json Buy(const json& item) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const json body = {{"shopItem", item}, {"currency", 0}};
    httplib::Result result =
        client.Post(std::string("/api/") + ShopRoutes::kItemRoute, body.dump(), "application/json");
    // A failed connection gives null, and an unparsable body gives a discarded value instead of an
    // exception.
    return result ? json::parse(result->body, nullptr, false) : json();
  }
  json Notifications() const {
    const json document = cloud_.documents.Get(NotificationPath(BackendTarget::PROD, kUser)).Data();
    // Null means that no notification list was written, which the tests tell apart from an empty
    // list.
    return document.is_object() ? document.value("m_Notifications", json()) : json();
  }
  // `type` is JSON so that a case can give the item type as a number or as a name.
  static json Offer(const char* id, json type) {
    return {{"m_Id", id}, {"m_Items", {{{"m_ItemId", nullptr}, {"m_ItemAmount", 1}, {"m_ItemType", type}}}}};
  }

  // Order matters: the backend points to the cloud and the shop refers to the backend. Members are
  // destroyed in reverse, so the shop's handler goes first.
  platform::FakeCloud cloud_;
  LoopbackBackend backend_{Options(cloud_)};
  ShopRoutes shop_{backend_};
};

TEST_F(ShopRoutesTest, ATierPurchaseWritesItsNotificationToTheBuyer) {
  struct Case {
    const char* name;
    json item;
    bool notified;
  };
  // Numbers and a name drive both branches of IsBattlepassTier. The last two cases cover an item
  // of another type and one with no m_Items at all.
  const Case cases[] = {
      {"premium by value", Offer("shop_bp_premium", 11), true},
      {"the upgrade by name", Offer("shop_bp_upgrade", "BATTLEPASS_UPGRADE"), true},
      {"VIP", Offer("shop_bp_vip", 13), true},
      {"hard currency", Offer("shop_0001", 2), false},
      {"an offer without items", {{"m_Id", "shop_0002"}}, false},
  };
  // Nothing is written before the buyer is known.
  ASSERT_EQ(Buy(Offer("shop_bp_vip", 13))["code"], 0);
  EXPECT_TRUE(Notifications().is_null());
  shop_.NotifyPurchasesOf(kUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty list, so a note left by the case before cannot pass for a new
    // one.
    ASSERT_TRUE(
        cloud_.documents.Set(NotificationPath(BackendTarget::PROD, kUser), {{"m_Notifications", json::array()}}).Ok());
    const json answer = Buy(c.item);
    ASSERT_EQ(answer["code"], 0);
    EXPECT_EQ(answer["payload"], c.item) << "the purchase answers its item";
    const json notes = Notifications();
    if (!c.notified) {
      EXPECT_EQ(notes, json::array());
      continue;
    }
    ASSERT_EQ(notes.size(), 1u);
    const json& note = notes[0];
    EXPECT_EQ(note["m_Type"], 1);
    EXPECT_EQ(note["m_Id"], c.item["m_Id"]);
    EXPECT_EQ(note["m_Process"], true);
    EXPECT_EQ(note["m_Timestamp"], kNowMs);
    // The payload is text inside the note, hence the second parse.
    const json payload = json::parse(note["m_Payload"].get<std::string>());
    EXPECT_EQ(payload["m_Items"], c.item["m_Items"]);
  }
}

// A shop to sell and a buyer's document: a regular offer priced in soft
// currency and the day's offers, one slot locked above the buyer's ELO.
class ShopSalesTest : public ::testing::Test {
 protected:
  // The same instant as kNowMs, so the offers are created at the backend's fixed time.
  static constexpr std::int64_t kToday = 1767225600000;

  ShopSalesTest() {
    players_.SignIn(kUser);
    // The balances are chosen to isolate the refusals: 250 soft covers 40 but not 2400, and 3 hard
    // is exactly the price of the locked deal, so only the ELO of 420 against 1200 can refuse it.
    players_.SetPlayer(kUser, {{"m_SoftCurrency", 250}, {"m_HardCurrency", 3}, {"m_MaxELO", 420}});
    ShopRoutes::Listing listing;
    listing.shop.items.push_back(Offer("chest_offer", Raid::ItemType::CHEST, "chest_0001", 1, "SOFT", 40));
    listing.shop.items.push_back(Offer("gilded", Raid::ItemType::ASPECT, "hero_0005_variant_02", 1, "SOFT", 2400));
    Model::DailyOfferInstanceData offers;
    offers.m_DailySlots.emplace();
    // The place in this vector is the slot number the purchases use: this deal is slot 0, the
    // locked one slot 1.
    offers.m_DailySlots->push_back(Slot(Raid::ItemType::SKILL_COPY, "skill_0001", 5, Raid::CurrencyType::SOFT, 50, 0));
    offers.m_DailySlots->push_back(
        Slot(Raid::ItemType::SKILL_COPY, "skill_0010", 3, Raid::CurrencyType::HARD, 3, 1200));
    listing.shop.dailyOffers = offers;
    listing.offersCreatedMs = kToday;
    listing.battlePassId = "battlepass_0001";
    shop_.Sell(listing);
    shop_.ChargeBuyersIn(players_);
  }

  // Builds a regular item that grants one line and has one price. The currency is the name used as
  // key in m_Costs, not the enum.
  static Model::ShopItemInstanceData Offer(const char* id, Raid::ItemType type, const char* itemId, int amount,
                                           const char* currency, float price) {
    Model::ShopItemInstanceData item;
    item.m_Id = id;
    item.m_Items = std::make_shared<std::vector<Model::ShopItemInstanceData::ShopItem>>(
        std::vector<Model::ShopItemInstanceData::ShopItem>{{std::string(itemId), amount, type}});
    item.m_Costs.Add(currency, price);
    return item;
  }
  static Model::DailyOfferInstanceData::DailySlot Slot(Raid::ItemType type, const char* id, int amount,
                                                       Raid::CurrencyType currency, float cost, int requiredElo) {
    Model::DailyOfferInstanceData::DailySlot slot;
    slot.m_Type = type;
    slot.m_Currency = currency;
    slot.m_RequiredELO = requiredElo;
    // One rating per slot, starting at the slot's own required ELO, so there is a single price and
    // amount to expect.
    slot.m_RatedDailySlots.emplace();
    slot.m_RatedDailySlots->push_back({requiredElo, amount, std::string(id), cost});
    return slot;
  }
  // The shop's list as the client reads it.
  json List() {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    httplib::Result result = client.Get(std::string("/api/") + ShopRoutes::kListRoute);
    return result ? json::parse(result->body, nullptr, false)["payload"] : json();
  }
  // Unlike the GET of one item, which takes the currency by name, a purchase sends its enum value.
  json Buy(const char* route, const json& item, Raid::CurrencyType currency) {
    httplib::Client client("127.0.0.1", backend_.Port(BackendService::Validator));
    const json body = {{"shopItem", item}, {"currency", static_cast<int>(currency)}};
    httplib::Result result = client.Post(std::string("/api/") + route, body.dump(), "application/json");
    return result ? json::parse(result->body, nullptr, false) : json();
  }

  // The shop holds a pointer to players_ and both refer to the backend, so shop_ comes last and is
  // destroyed first.
  platform::FakeCloud cloud_;
  LoopbackBackend backend_{ShopRoutesTest::Options(cloud_)};
  SessionRoutes players_{backend_};
  ShopRoutes shop_{backend_};
};

// The cases share one buyer and run in order, each starting from the balance the last one left:
// 250, 210, 170 and, after the deal, 120. A refusal must repeat the previous number.
TEST_F(ShopSalesTest, APurchaseTakesTheShopsPriceAndAddsTheItemOrChangesNothing) {
  const json list = List();
  ASSERT_EQ(list["m_ShopItems"].size(), 2u);
  EXPECT_EQ(list["m_DailyOffers"]["m_CreationTime"], kToday);
  const json chest = list["m_ShopItems"][0];
  // The client claims a price of 1. The sale still takes 40, from 210 to 170, because Charge looks
  // the item up by id in its own listing.
  json cheaper = chest;
  cheaper["m_Costs"] = {{"SOFT", 1}};
  // Slot and creation time are all that Charge needs to find a deal; price and contents come from
  // the shop.
  json deal = {{"m_DailyDealSlot", 0}, {"m_CreationTime", kToday}};
  // One day in milliseconds earlier, so the slot exists but the creation time does not match the
  // offers.
  json yesterday = {{"m_DailyDealSlot", 0}, {"m_CreationTime", kToday - 86'400'000}};
  json locked = {{"m_DailyDealSlot", 1}, {"m_CreationTime", kToday}};
  struct Case {
    const char* name;
    const char* route;
    json item;
    Raid::CurrencyType currency;
    BackendResponseCode code;
    int soft;  // the balance after it
  };
  const Case cases[] = {
      {"a chest for soft currency", ShopRoutes::kItemRoute, chest, Raid::CurrencyType::SOFT,
       BackendResponseCode::SUCCESS, 210},
      {"the price is the shop's, not the client's", ShopRoutes::kItemRoute, cheaper, Raid::CurrencyType::SOFT,
       BackendResponseCode::SUCCESS, 170},
      {"a currency it is not priced in", ShopRoutes::kItemRoute, chest, Raid::CurrencyType::HARD,
       BackendResponseCode::INVALID_CURRENCY, 170},
      {"dearer than the balance", ShopRoutes::kItemRoute, list["m_ShopItems"][1], Raid::CurrencyType::SOFT,
       BackendResponseCode::NOT_ENOUGH_CURRENCY, 170},
      {"an item the shop does not sell",
       ShopRoutes::kItemRoute,
       {{"m_Id", "elsewhere"}},
       Raid::CurrencyType::SOFT,
       BackendResponseCode::SHOP_ITEM_NOT_FOUND,
       170},
      {"the day's deal", ShopRoutes::kDailyRoute, deal, Raid::CurrencyType::SOFT, BackendResponseCode::SUCCESS, 120},
      {"the same deal again", ShopRoutes::kDailyRoute, deal, Raid::CurrencyType::SOFT,
       BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT, 120},
      {"yesterday's deal", ShopRoutes::kDailyRoute, yesterday, Raid::CurrencyType::SOFT,
       BackendResponseCode::SHOP_ITEM_NOT_FOUND, 120},
      {"a deal locked above the buyer's ELO", ShopRoutes::kDailyRoute, locked, Raid::CurrencyType::HARD,
       BackendResponseCode::SHOP_ITEM_INVALID, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = Buy(c.route, c.item, c.currency);
    EXPECT_EQ(answer["code"], static_cast<int>(c.code)) << answer.dump();
    // Read from the store rather than the answer, so it shows what the purchase really left in the
    // buyer's document.
    EXPECT_EQ(players_.Player(kUser)->value("m_SoftCurrency", -1), c.soft);
  }
  const json player = *players_.Player(kUser);
  EXPECT_EQ(player["m_HardCurrency"], 3) << "no refused purchase took anything";
  // One chest from each of the two chest sales, the one with the altered price included.
  EXPECT_EQ(player["m_Chests"].size(), 2u);
  EXPECT_EQ(player["m_Chests"][0]["m_ChestId"], "chest_0001");
  // The deal grants 5 copies of a skill the buyer did not have, which leaves 4.
  EXPECT_EQ(player["m_SkillData"]["skill_0001"]["m_Copies"], 4) << "the first copy is the card itself";
  // Slot 0 sets bit 0, so the mask is 1. The refused slot 1 would have added 2.
  EXPECT_EQ(player["m_SlotsBought"], 1);
  EXPECT_EQ(player["m_LastDailyOfferBought"], kToday);
  // Two chests and one deal succeeded; the six refusals are not recorded.
  EXPECT_EQ(shop_.Purchases().size(), 3u);
}

// Covers the life of a one-time mark: set by a sale, shown in the list, and released when the
// payment fails.
TEST_F(ShopSalesTest, AOneTimeItemIsSoldOnceAndThenListedAsBought) {
  Model::ShopItemInstanceData once = Offer("starter", Raid::ItemType::HARD_CURRENCY, "", 10, "SOFT", 30);
  once.m_OneTime = true;
  Model::ShopItemInstanceData dear = Offer("hoard", Raid::ItemType::HARD_CURRENCY, "", 500, "SOFT", 1000);
  dear.m_OneTime = true;
  // Replaces the fixture's listing as a whole, so this shop has no daily offers.
  ShopRoutes::Listing listing;
  listing.shop.items = {once, dear, Offer("chest_offer", Raid::ItemType::CHEST, "chest_0001", 1, "SOFT", 40)};
  shop_.Sell(listing);
  const json before = List()["m_ShopItems"];
  ASSERT_EQ(before.size(), 3u);
  // The default is the opposite of the expected value, so a missing field fails the check as well.
  EXPECT_EQ(before[0].value("m_AlreadyBought", true), false);
  struct Case {
    const char* name;
    json item;
    BackendResponseCode code;
    int soft;  // the balance after it
  };
  // Soft currency runs 250 - 30 = 220, then 180 and 140 for the two chests. The item at 1000 is
  // refused against 220 and must not stay marked.
  const Case cases[] = {
      {"the one-time item", before[0], BackendResponseCode::SUCCESS, 220},
      {"the same item again", before[0], BackendResponseCode::SHOP_ITEM_ALREADY_BOUGHT, 220},
      {"a one-time item too dear", before[1], BackendResponseCode::NOT_ENOUGH_CURRENCY, 220},
      {"an item sold any number of times", before[2], BackendResponseCode::SUCCESS, 180},
      {"the same again", before[2], BackendResponseCode::SUCCESS, 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json answer = Buy(ShopRoutes::kItemRoute, c.item, Raid::CurrencyType::SOFT);
    EXPECT_EQ(answer["code"], static_cast<int>(c.code)) << answer.dump();
    EXPECT_EQ(players_.Player(kUser)->value("m_SoftCurrency", -1), c.soft);
  }
  // 3 at the start plus 10 from the single sale.
  EXPECT_EQ(players_.Player(kUser)->value("m_HardCurrency", -1), 13) << "the one-time item granted once";
  const json after = List()["m_ShopItems"];
  EXPECT_EQ(after[0]["m_AlreadyBought"], true);
  EXPECT_EQ(after[1].value("m_AlreadyBought", true), false) << "the refused one stays for sale";
  EXPECT_EQ(after[2].value("m_AlreadyBought", true), false);
  // The refusal held nothing back: with the balance, it sells.
  json richer = *players_.Player(kUser);
  // Enough for the price of 1000. Had the refused purchase kept its mark, this one would answer
  // SHOP_ITEM_ALREADY_BOUGHT.
  richer["m_SoftCurrency"] = 1500;
  players_.SetPlayer(kUser, richer);
  EXPECT_EQ(Buy(ShopRoutes::kItemRoute, before[1], Raid::CurrencyType::SOFT)["code"],
            static_cast<int>(BackendResponseCode::SUCCESS));
}

}  // namespace
}  // namespace local_backend

// A shop item definition turned into the backend's shop record: prices,
// windows, availability, entry ids and the faults that give no record.
#include "content/defs/shop_item_def.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/defs/cost_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/testing/catalogue_fixture.h"

namespace {

using Record = Model::ShopItemInstanceData;

// Each test starts with an offer linked to a cost definition but with no price ticked, so it
// switches on just what it needs.
class ShopItemDefTest : public ::testing::Test {
 protected:
  ShopItemDefTest() {
    prices.m_Id = "cost_0001";
    prices.m_SoftCurrency = 100.0f;
    prices.m_HardCurrency = 10.0f;
    prices.m_Money = 0.0f;
    prices.m_UsdTolk = 4.5f;
    offer.m_Id = "shop_0001";
    offer.m_NameTID = "SHOP/TID_OFFER";
    offer.m_Costs = DefLink<CostDef>("cost_0001");
    // Gives the link its target by hand, as no catalogue is loaded here. `prices` is declared
    // before `offer` and is therefore destroyed after it, so the target outlives the link.
    offer.m_Costs.Resolve(&prices);
  }

  CostDef prices;
  ShopItemDef offer;
};

// Keeps the order in which the costs are iterated, so comparing the result checks the order of the
// keys as well as their presence.
std::vector<std::string> CostKeys(const Record& record) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : record.m_Costs) keys.push_back(key);
  return keys;
}

TEST_F(ShopItemDefTest, PricesKeepTheTwoPriceRule) {
  struct Case {
    bool soft, hard, money, tolk;
    std::vector<std::string> keys;  // empty: refused
  };
  // The two refused rows reach different halves of the rule: the fourth has two prices without
  // TOLK, the fifth has more than two.
  const std::vector<Case> cases = {
      {true, false, false, true, {"SOFT", "TOLK"}},
      {false, false, false, true, {"TOLK"}},
      {false, false, true, false, {"MONEY"}},
      {true, true, false, false, {}},
      {true, true, true, true, {}},
  };
  for (const Case& c : cases) {
    // All four flags are written on each pass, so no tick is left over from the previous case.
    offer.m_RuneStones = c.soft;
    offer.m_ElementalCrystals = c.hard;
    offer.m_Money = c.money;
    offer.m_UsdTolk = c.tolk;
    const ShopItemDef::InstanceResult result = offer.ToInstanceData();
    if (c.keys.empty()) {
      EXPECT_FALSE(result.record.has_value());
      EXPECT_EQ(result.error, "Nah nah");
      continue;
    }
    // Stops before an absent record is dereferenced, and prints the reason for the refusal.
    ASSERT_TRUE(result.record.has_value()) << result.error;
    EXPECT_EQ(CostKeys(*result.record), c.keys);
  }
  offer.m_RuneStones = offer.m_ElementalCrystals = offer.m_UsdTolk = false;
  // The fixture's money amount is 0, so this shows that the tick alone puts the price in the
  // record.
  offer.m_Money = true;
  const ShopItemDef::InstanceResult money = offer.ToInstanceData();
  ASSERT_TRUE(money.record.has_value());
  ASSERT_EQ(CostKeys(*money.record), std::vector<std::string>{"MONEY"}) << "a price of 0 is kept";
  for (const auto& [key, value] : money.record->m_Costs) EXPECT_EQ(value, 0.0f);
}

// One offer passes through three stages: not limited, limited with an open end, then limited with
// an end and a schedule. Values from earlier stages stay filled in, which shows that the flags
// decide what reaches the record.
TEST_F(ShopItemDefTest, WindowsAndAvailability) {
  offer.m_HasEndDate = true;
  offer.m_ScheduleTime = Record::SchedulePeriod::WEEKLY;
  offer.m_ExpirationTime = {2025, 4, 1, 0, 0};
  // The start time is still all zeros and would be refused if it were converted, so success here
  // also shows that it is not looked at.
  ShopItemDef::InstanceResult result = offer.ToInstanceData();
  ASSERT_TRUE(result.record.has_value());
  EXPECT_FALSE(result.record->m_EndDate.has_value()) << "no window without the limited time";
  EXPECT_EQ(result.record->m_ScheduleTime, Record::SchedulePeriod::UNDEFINED);
  // This is the record's own default, since no start date was assigned.
  EXPECT_EQ(result.record->m_StartDate.ToIsoString(), "0001-01-01T00:00:00Z");
  EXPECT_FALSE(result.record->m_AvailabilityPeriod.has_value());

  offer.m_LimitedTime = true;
  offer.m_StartTime = {2025, 3, 1, 10, 30};
  // The expiration date and the weekly schedule are still set; clearing this flag alone must keep
  // both out of the record.
  offer.m_HasEndDate = false;
  result = offer.ToInstanceData();
  ASSERT_TRUE(result.record.has_value());
  EXPECT_EQ(result.record->m_StartDate.ToIsoString(), "2025-03-01T10:30:00Z");
  EXPECT_EQ(result.record->m_StartDate.OffsetMinutes(), 0);
  EXPECT_FALSE(result.record->m_EndDate.has_value());
  EXPECT_EQ(result.record->m_ScheduleTime, Record::SchedulePeriod::UNDEFINED);

  offer.m_HasEndDate = true;
  result = offer.ToInstanceData();
  ASSERT_TRUE(result.record.has_value());
  EXPECT_EQ(result.record->m_EndDate->ToIsoString(), "2025-04-01T00:00:00Z");
  EXPECT_EQ(result.record->m_ScheduleTime, Record::SchedulePeriod::WEEKLY);

  offer.m_HasAvailabilityTime = true;
  // The second row exceeds the int32_t range, so it fails if the product is computed in 32 bits.
  for (const auto& [days, ms] : std::vector<std::pair<int32_t, int64_t>>{{1, 86'400'000}, {30, 2'592'000'000}}) {
    offer.m_AvailabilityDays = days;
    EXPECT_EQ(offer.ToInstanceData().record->m_AvailabilityPeriod, ms) << days;
  }
}

TEST_F(ShopItemDefTest, BadDatePartsNameTheFieldAndGiveNoRecord) {
  offer.m_LimitedTime = true;
  struct Case {
    ShopItemDef::EditorDate start;
    std::string error;
  };
  // The first row has a bad month and day too, but only the year is reported because it is tested
  // first. The others break a single part, most of them by one past its limit; 2025 is no leap
  // year, so its February ends at 28.
  const std::vector<Case> cases = {
      {{0, 0, 0, 0, 0}, "m_StartTime: the year 0 is outside 1 to 9999"},
      {{2025, 13, 1, 0, 0}, "m_StartTime: the month 13 is outside 1 to 12"},
      {{2025, 2, 29, 0, 0}, "m_StartTime: the day 29 is outside the days of its month"},
      {{2025, 3, 1, 24, 0}, "m_StartTime: the hour 24 is outside 0 to 23"},
      {{2025, 3, 1, 10, 60}, "m_StartTime: the minutes 60 is outside 0 to 59"},
  };
  for (const Case& c : cases) {
    offer.m_StartTime = c.start;
    const ShopItemDef::InstanceResult result = offer.ToInstanceData();
    EXPECT_FALSE(result.record.has_value());
    EXPECT_EQ(result.error, c.error);
  }
  // Hour and minute sit at their upper limits, on a day that exists only because 2024 is a leap
  // year.
  offer.m_StartTime = {2024, 2, 29, 23, 59};
  EXPECT_TRUE(offer.ToInstanceData().record.has_value()) << "a leap day";
  offer.m_HasEndDate = true;
  // With a valid start, conversion gets as far as the untouched end date, and the message names
  // that field instead.
  EXPECT_EQ(offer.ToInstanceData().error, "m_ExpirationTime: the year 0 is outside 1 to 9999");
}

TEST_F(ShopItemDefTest, EntriesCarryTheirIdsInOrder) {
  ShopItemDef::ShopItem aspect;
  aspect.m_ItemType = Raid::ItemType::ASPECT;
  // The link is never resolved: conversion copies only its id, so no hero variant has to be
  // loaded.
  aspect.m_HeroAspectDef = DefLink<HeroVariantDef>("hero_0003_variant_02");
  ShopItemDef::ShopItem vip;
  vip.m_ItemType = Raid::ItemType::BATTLEPASS_VIP;
  ShopItemDef::ShopItem soft;
  soft.m_ItemType = Raid::ItemType::SOFT_CURRENCY;
  soft.m_ItemAmount = 500;
  offer.m_Items = {aspect, vip, soft};
  offer.m_HasDiscount = false;
  // A discount amount without its flag, to show below that none reaches the record.
  offer.m_Discount = 250.0f;
  offer.m_CustomImageId = DefLink<CustomImageDef>("custom_image_0001");
  ShopItemDef::InstanceResult result = offer.ToInstanceData();
  ASSERT_TRUE(result.record.has_value());
  // Refers into the list held by `result`, so it must not be used after `result` is assigned again
  // below.
  const std::vector<Record::ShopItem>& items = *result.record->m_Items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].m_ItemId, "hero_0003_variant_02");
  EXPECT_EQ(items[1].m_ItemId, "BATTLEPASS_VIP");
  EXPECT_EQ(items[2].m_ItemId, "SOFT");
  EXPECT_EQ(items[2].m_ItemAmount, 500);
  EXPECT_FALSE(result.record->m_Discount.has_value());
  EXPECT_EQ(result.record->m_CustomImageId, "custom_image_0001");
  EXPECT_EQ(result.record->m_Id, "shop_0001");
  EXPECT_EQ(result.record->m_Name, "SHOP/TID_OFFER");

  ShopItemDef::ShopItem emote;
  // EMOTE has no id, so both the record and the error come back empty.
  emote.m_ItemType = Raid::ItemType::EMOTE;
  offer.m_Items = {emote};
  result = offer.ToInstanceData();
  EXPECT_FALSE(result.record.has_value());
  EXPECT_TRUE(result.error.empty()) << "a type without an id is only a warning";

  // The braces give the type, the amount and three empty links; the chest link is the one a CHEST
  // entry needs.
  offer.m_Items = {ShopItemDef::ShopItem{Raid::ItemType::CHEST, 1, {}, {}, {}}};
  EXPECT_EQ(offer.ToInstanceData().error, "m_Items[0] names no definition");

  // The bad chest entry has to go, or conversion would stop at it before reaching the costs.
  offer.m_Items.clear();
  offer.m_Costs = DefLink<CostDef>();
  // Without a ticked price the empty cost link would not be noticed.
  offer.m_RuneStones = true;
  EXPECT_EQ(offer.ToInstanceData().error, "m_Costs names no loaded cost definition");
}

class ShopItemReadingTest : public content_testing::CatalogueFixture {
 protected:
  ShopItemReadingTest() : CatalogueFixture("memory") {}
};

TEST_F(ShopItemReadingTest, TheSampleOffersRead) {
  // Reads from the assets directory of the source tree, so editing the starter bundle there can
  // make this test fail.
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  const std::shared_ptr<const ShopItemDef> bundle = Load<ShopItemDef>("Starter Bundle");
  // Ends the test on a failed load, before the null pointer is used.
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->m_Items.size(), 2u);
  EXPECT_TRUE(bundle->m_LimitedTime);
  EXPECT_EQ(bundle->m_StartTime.m_Year, 2026);
}

}  // namespace

/*
 * Checks how a daily slot chooses its reward band and what happens to a slot with no bands.
 * WithBands builds slots whose chest id, amount and cost all derive from the band's bound, so the
 * id in the resulting offer tells which band was chosen. One test calls ToShopItem directly, the
 * other goes through GetShopItems.
 */
#include "model/shop/daily_offer_instance_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/harness.h"
#include "model/testing/error_lines.h"

namespace Model {
namespace {

using DailySlot = DailyOfferInstanceData::DailySlot;

DailySlot WithBands(std::vector<int32_t> bounds, int32_t requiredElo = 0) {
  DailySlot slot;
  slot.m_Type = Raid::ItemType::CHEST;
  slot.m_Currency = Raid::CurrencyType::HARD;
  slot.m_RequiredELO = requiredElo;
  // Creates an empty list rather than leaving it null, so WithBands({}) exercises the empty case.
  slot.m_RatedDailySlots.emplace();
  for (const int32_t bound : bounds) {
    // A bound of 1000 becomes 100 of "chest_1000" at a cost of 1000.
    slot.m_RatedDailySlots->push_back({bound, bound / 10, "chest_" + std::to_string(bound), static_cast<float>(bound)});
  }
  return slot;
}

TEST(DailyOfferTest, TheBandIsTheLastWhoseBoundTheEffectiveEloReaches) {
  struct Case {
    std::vector<int32_t> bounds;
    int32_t elo;
    int32_t requiredElo;
    const char* chosen;
  };
  // In order: between two bounds, exactly on a bound, one below a bound, lifted by the required
  // ELO, and below the first bound.
  const Case cases[] = {
      {{0, 1000, 2000}, 1500, 0, "chest_1000"}, {{0, 1000, 2000}, 2000, 0, "chest_2000"},
      {{0, 1000, 2000}, 999, 0, "chest_0"},     {{0, 1000, 2000}, 500, 2000, "chest_2000"},
      {{500, 1000}, 100, 0, "chest_500"},
  };
  for (const Case& c : cases) {
    const auto item = WithBands(c.bounds, c.requiredElo).ToShopItem(2, c.elo, 77);
    ASSERT_TRUE(item);
    ASSERT_TRUE(item->m_Items);
    ASSERT_EQ(item->m_Items->size(), 1u);
    EXPECT_EQ((*item->m_Items)[0].m_ItemId, c.chosen) << c.elo;
    EXPECT_EQ((*item->m_Items)[0].m_ItemType, Raid::ItemType::CHEST);
    EXPECT_EQ(item->m_MinElo, c.requiredElo);
    EXPECT_EQ(item->m_DailyDealSlot, 2);
    EXPECT_EQ(item->m_CreationTime, 77);
    EXPECT_TRUE(item->HasCost(Raid::CurrencyType::HARD));
  }
}

TEST(DailyOfferTest, ASlotWithoutBandsGivesNoOffer) {
  engine::Harness harness;
  DailyOfferInstanceData offer;
  offer.m_CreationTime = 5;
  // The first slot is dropped with one error line, and the second must still report slot 1
  // although it is the only offer returned.
  offer.m_DailySlots = std::vector<DailySlot>{WithBands({}), WithBands({0})};
  const auto items = offer.GetShopItems(100);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].m_DailyDealSlot, 1);
  EXPECT_EQ(items[0].m_CreationTime, 5);
  EXPECT_EQ(model_testing::ErrorLines(harness).size(), 1u);
}

}  // namespace
}  // namespace Model

/*
 * Checks CostPerUnit::GetCost against a table of prices and currencies.
 */
#include "sim/records/economy.h"

#include <gtest/gtest.h>

namespace Raid {
namespace {

TEST(EconomyTest, CostPerUnitPricesOnlySoftAndHard) {
  struct Case {
    int32_t soft;
    int32_t hard;
    CurrencyType currency;
    int32_t expected;
  };
  // 40 and 7 differ so that a swap of soft and hard would show. The zero prices set a real price
  // of 0 apart from the -1 of an unpriced currency.
  const Case cases[] = {
      {40, 7, CurrencyType::SOFT, 40},
      {40, 7, CurrencyType::HARD, 7},
      {40, 7, CurrencyType::MONEY, -1},
      {0, 0, CurrencyType::MONEY, -1},  // -1 is no price, not a zero price
      {0, 0, CurrencyType::TOLK, -1},
      {0, 0, CurrencyType::UNDEFINED, -1},
      {40, 7, CurrencyType::ARENA_TICKET, -1},
      {40, 7, CurrencyType::HERO_FRAGMENT, -1},
      {40, 7, static_cast<CurrencyType>(3), -1},  // no currency has the number 3
      {0, 0, CurrencyType::SOFT, 0},
  };
  for (const Case& c : cases) {
    Rarity::CostPerUnit price;
    price.m_SoftCurrency = c.soft;
    price.m_HardCurrency = c.hard;
    // Printed as a number, so that a value without a name can be shown too.
    EXPECT_EQ(price.GetCost(c.currency), c.expected)
        << ToNumber(c.currency) << " of (" << c.soft << ", " << c.hard << ")";
  }
}

}  // namespace
}  // namespace Raid

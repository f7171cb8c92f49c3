/*
 * Checks the shop item's price selection, its cost and chest defaults, and what CopyTo shares or
 * leaves alone. WithCosts fills the price dictionary from key and value pairs in the order given,
 * which matters because the last usable price wins. The fixture's engine harness collects the game
 * log, so the tests can also assert how many error lines a price query wrote.
 */
#include "model/shop/shop_item_instance_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/harness.h"
#include "model/testing/error_lines.h"

namespace Model {
namespace {

class ShopItemTest : public ::testing::Test {
 protected:
  static ShopItemInstanceData WithCosts(std::vector<std::pair<std::string, float>> costs) {
    ShopItemInstanceData item;
    for (const auto& [key, value] : costs) item.m_Costs[key] = value;
    return item;
  }

  // GoogleTest builds a new fixture object for each test, so error lines counted in one test do
  // not come from another.
  engine::Harness harness_;
};

TEST_F(ShopItemTest, TheLastPriceOutsideTheTokenWinsAndTokenPricesConvert) {
  using Raid::CurrencyType;
  struct Case {
    std::vector<std::pair<std::string, float>> costs;
    double rate;
    CurrencyType currency;
    float amount;
  };
  // The cases cover a single price, a token price passed over for SOFT, a token price converted as
  // 10 / 0.5 = 20, and two ordinary prices of which the later wins.
  const Case cases[] = {
      {{{"HARD", 50}}, 1.0, CurrencyType::HARD, 50},
      {{{"TOLK", 10}, {"SOFT", 200}}, 1.0, CurrencyType::SOFT, 200},
      {{{"TOLK", 10}}, 0.5, CurrencyType::TOLK, 20},
      {{{"SOFT", 100}, {"HARD", 5}}, 1.0, CurrencyType::HARD, 5},
  };
  for (const Case& c : cases) {
    // Starts at a value no case expects, so a call that failed to set the amount would show up.
    float amount = -1;
    EXPECT_EQ(WithCosts(c.costs).GetPriceCurrency(amount, c.rate), c.currency);
    EXPECT_EQ(amount, c.amount);
  }
  EXPECT_TRUE(model_testing::ErrorLines(harness_).empty());
}

TEST_F(ShopItemTest, OutsideDataGivesABoundedPriceAndAnErrorLine) {
  float amount = -1;
  // A rate of 0 must not be divided by: the currency is still TOLK, but the amount is 0 and the
  // first error line is written.
  EXPECT_EQ(WithCosts({{"TOLK", 10}}).GetPriceCurrency(amount, 0.0), Raid::CurrencyType::TOLK);
  EXPECT_EQ(amount, 0);
  // The unknown key writes the second error line and is skipped, so the SOFT price after it is
  // still found.
  EXPECT_EQ(WithCosts({{"GOLD_BARS", 3}, {"SOFT", 7}}).GetPriceCurrency(amount, 1.0), Raid::CurrencyType::SOFT);
  EXPECT_EQ(amount, 7);
  EXPECT_EQ(model_testing::ErrorLines(harness_).size(), 2u);
}

TEST_F(ShopItemTest, ANewOfferAndItsCostQueries) {
  const ShopItemInstanceData item = WithCosts({{"SOFT", 100}});
  EXPECT_FALSE(ShopItemInstanceData().IsDailyDeal());
  EXPECT_TRUE(ShopItemInstanceData().m_DisappearOnPurchase);
  EXPECT_EQ(ShopItemInstanceData().m_Costs.Count(), 0u);
  EXPECT_EQ(ShopItemInstanceData().m_DailyDealSlot, -1);
  EXPECT_EQ(item.GetCost(Raid::CurrencyType::HARD), -1);
  EXPECT_TRUE(item.HasCost(Raid::CurrencyType::SOFT));
  EXPECT_EQ(ShopItemInstanceData().GetVisualChest(), "chest_0036");
  ShopItemInstanceData empty;
  // An empty chest name must fall back to the default just as an unset one does.
  empty.m_VisualChest = "";
  EXPECT_EQ(empty.GetVisualChest(), "chest_0036");
}

TEST_F(ShopItemTest, ACopyHasItsOwnPricesAndSharesTheItems) {
  ShopItemInstanceData source = WithCosts({{"SOFT", 100}});
  source.m_Id = "offer_1";
  source.m_Items = std::make_shared<std::vector<ShopItemInstanceData::ShopItem>>();
  source.m_AlreadyBought = true;
  ShopItemInstanceData copy;
  // Set on the target only, to show that CopyTo leaves the version alone.
  copy.m_Version = "kept";
  source.CopyTo(copy);
  // Changing the copy's price must not reach the source, whereas the item list is the same shared
  // object in both.
  copy.m_Costs["SOFT"] = 1;
  EXPECT_EQ(source.m_Costs.At("SOFT"), 100);
  EXPECT_EQ(copy.m_Items, source.m_Items);
  EXPECT_EQ(copy.m_Id, "offer_1");
  EXPECT_EQ(copy.m_Version, "kept");
  EXPECT_FALSE(copy.m_AlreadyBought);
}

}  // namespace
}  // namespace Model

// The shop's rules without a screen: which items get a slot, each tab's
// order, the split into tabs, and the widths and scroll positions of the
// tabs.
#include "menus/shop/shop_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "menus/shop/tab_shop_handler.h"
#include "menus/shop/ui_shop_manager.h"

namespace menus {
namespace {

using Item = Model::ShopItemInstanceData;
using Line = Item::ShopItem;
using Type = Raid::ItemType;

// Builds an item with just the fields the rules read; the rest keep their defaults. The line list
// is allocated even without lines, so the tests cover the empty list and not the null one.
Item Make(const std::string& id, std::vector<std::pair<const char*, float>> costs, std::vector<Line> lines = {},
          Item::ShopItemType type = Item::ShopItemType::OFFERS) {
  Item item;
  item.m_Id = id;
  item.m_Type = type;
  for (const auto& [currency, price] : costs) item.m_Costs.Add(currency, price);
  item.m_Items = std::make_shared<std::vector<Line>>(std::move(lines));
  return item;
}

Line Soft(int amount) { return Line{std::nullopt, amount, Type::SOFT_CURRENCY}; }
Line Hard(int amount) { return Line{std::nullopt, amount, Type::HARD_CURRENCY}; }

// Comparing ids instead of whole items makes a failed expectation print the order it found.
std::vector<std::string> Ids(const ShopItemList& items) {
  std::vector<std::string> ids;
  for (const Item& item : items) ids.push_back(item.m_Id.value_or(""));
  return ids;
}

TEST(ShopRules, WhichItemsGetASlot) {
  struct Case {
    const char* name;
    Item item;
    ShopContext context;
    bool shown;
  };
  Item noLines = Make("empty", {{"SOFT", 10.0f}});
  noLines.m_Items->clear();
  Item premium = Make("pass", {{"HARD", 10.0f}}, {Line{std::nullopt, 1, Type::BATTLEPASS_PREMIUM}});
  Item upgrade = Make("upgrade", {{"HARD", 10.0f}}, {Line{std::nullopt, 1, Type::BATTLEPASS_UPGRADE}});
  Item tolkOnly = Make("tolk", {{"TOLK", 5.0f}}, {Soft(10)});
  Item tolkAndSoft = Make("both", {{"SOFT", 50.0f}, {"TOLK", 5.0f}}, {Soft(10)});
  Item boughtGone = Make("gone", {{"SOFT", 10.0f}}, {Soft(10)});
  // Make leaves m_DisappearOnPurchase alone, so this case needs it to start out true; the copy
  // below switches it off to show that both flags are needed to hide an item.
  boughtGone.m_AlreadyBought = true;
  Item boughtKept = boughtGone;
  boughtKept.m_DisappearOnPurchase = false;
  Item highSoft = Make("high_soft", {{"SOFT", 10.0f}}, {Soft(10)});
  // A minimum of 500 against the contexts' maxElo of 100 fails the ELO test, so the price currency
  // alone separates this item from highHard.
  highSoft.m_MinElo = 500;
  Item highHard = Make("high_hard", {{"HARD", 10.0f}}, {Soft(10)});
  highHard.m_MinElo = 500;
  ShopContext base;
  // The other contexts start from this one and change one field each, so a differing result can be
  // traced to that field.
  base.maxElo = 100;
  ShopContext pass = base;
  pass.battlePassTier = 1;
  ShopContext vip = base;
  // Tier 1 in the context above and this tier, 2, lie on either side of the rule that ends the
  // premium offer.
  vip.battlePassTier = kVipTier;
  ShopContext web3 = base;
  web3.web3Build = true;
  const Case cases[] = {
      {"no content lines", noLines, base, false},
      {"the premium pass without a current pass", premium, base, false},
      {"the premium pass below VIP", premium, pass, true},
      {"the premium pass at VIP", premium, vip, false},
      {"an upgrade offer", upgrade, pass, false},
      {"token-only outside web3 builds", tolkOnly, base, false},
      {"token-only in a web3 build", tolkOnly, web3, true},
      {"token beside a game currency", tolkAndSoft, base, true},
      {"bought and disappearing", boughtGone, base, false},
      {"bought and staying", boughtKept, base, true},
      {"above the ELO priced in SOFT (locked)", highSoft, base, true},
      {"above the ELO priced in HARD", highHard, base, false},
  };
  // The case name is part of the failure message, because one assertion serves the whole table.
  for (const Case& c : cases) {
    EXPECT_EQ(ShouldShowItem(c.item, c.context), c.shown) << c.name;
  }
}

TEST(ShopRules, EachTabHasAStrictOrderEndingOnTheId) {
  // Daily deals by slot, whatever the list's order.
  Item slot1 = Make("d1", {{"SOFT", 10.0f}});
  slot1.m_DailyDealSlot = 1;
  Item slot0 = Make("d0", {{"SOFT", 10.0f}});
  slot0.m_DailyDealSlot = 0;
  // Listed against the expected order, so that a sort which did nothing would fail.
  ShopItemList deals = {slot1, slot0};
  std::sort(deals.begin(), deals.end(), DailyDealBefore);
  EXPECT_EQ(Ids(deals), (std::vector<std::string>{"d0", "d1"}));
  // std::sort requires that an item does not come before itself.
  EXPECT_FALSE(DailyDealBefore(slot0, slot0)) << "irreflexive";

  // Chests: the cheaper first.
  ShopItemList chests = {Make("c50", {{"SOFT", 50.0f}}), Make("c20", {{"SOFT", 20.0f}})};
  // ChestBefore takes the rate as a third argument, so a lambda supplies it. The rate can be 0
  // here because neither chest is priced in the token.
  std::sort(chests.begin(), chests.end(), [](const Item& a, const Item& b) { return ChestBefore(a, b, 0.0); });
  EXPECT_EQ(Ids(chests), (std::vector<std::string>{"c20", "c50"}));

  // Runestones of one price: the token-priced one first.
  Item plain = Make("a_plain", {{"SOFT", 30.0f}});
  Item tolk = Make("z_tolk", {{"TOLK", 30.0f}});
  // The rate of 1 makes the two prices of 30 equal. By id "a_plain" would come before "z_tolk", so
  // this result has to come from the currency key.
  EXPECT_TRUE(CurrencyBefore(tolk, plain, 1.0));
  EXPECT_FALSE(CurrencyBefore(plain, tolk, 1.0));

  // Offers: the higher price first, both ways round; equal items by id.
  Item cheap = Make("b_cheap", {{"HARD", 10.0f}});
  Item dear = Make("a_dear", {{"HARD", 90.0f}});
  EXPECT_TRUE(OfferBefore(dear, cheap, 0.0));
  EXPECT_FALSE(OfferBefore(cheap, dear, 0.0));
  // Differs from cheap in its id alone, which drives the comparison through each key down to the
  // id: "b_cheap" before "c_twin".
  Item twin = Make("c_twin", {{"HARD", 10.0f}});
  EXPECT_TRUE(OfferBefore(cheap, twin, 0.0));
  EXPECT_FALSE(OfferBefore(twin, cheap, 0.0));
  EXPECT_FALSE(OfferBefore(cheap, cheap, 0.0));
  // Larger sizes, then rarer, then fewer lines come before the price.
  Item big = Make("big", {{"HARD", 1.0f}});
  // The size has to outweigh the price here, as this offer costs 1 and the other 90.
  big.m_Size = Item::ShopItemSize::BIG;
  EXPECT_TRUE(OfferBefore(big, dear, 0.0));
  Item bundle = Make("bundle", {{"HARD", 99.0f}}, {Soft(1), Hard(1)});
  // Both later keys favour the bundle, with its price of 99 against 1 and its id that sorts first.
  // The single offer can win only by having one line against two.
  Item single = Make("single", {{"HARD", 1.0f}}, {Soft(1)});
  EXPECT_TRUE(OfferBefore(single, bundle, 0.0));
}

TEST(ShopRules, TheListSplitsIntoTabsAndLeavesRealMoneyOutWhileFiatIsOff) {
  Model::GetShopItemsResponse response;
  Item fiat = Make("fiat", {{"MONEY", 4.99f}}, {Hard(100)}, Item::ShopItemType::CURRENCY);
  // Has a second cost beside the money. It is still expected to go while fiat purchases are off,
  // so one MONEY cost is enough for removal.
  Item fiatSoft = Make("fiat_soft", {{"MONEY", 4.99f}, {"SOFT", 100.0f}}, {Hard(100)}, Item::ShopItemType::CURRENCY);
  // The kind of the first line, not the currency paid, picks the list: this pack costs HARD and
  // gives SOFT, so it belongs to the runestones, and the next one is the reverse.
  Item runes = Make("runes", {{"HARD", 10.0f}}, {Soft(500)}, Item::ShopItemType::CURRENCY);
  Item crystals = Make("crystals", {{"SOFT", 10.0f}}, {Hard(5)}, Item::ShopItemType::CURRENCY);
  Item skin = Make("skin", {{"HARD", 10.0f}}, {Line{"hero_0008", 1, Type::ASPECT}}, Item::ShopItemType::SKINS);
  Item chest = Make("chest", {{"SOFT", 10.0f}}, {Line{"chest_0001", 1, Type::CHEST}}, Item::ShopItemType::CHESTS);
  Item offer = Make("offer", {{"HARD", 10.0f}}, {Soft(1), Hard(1)});
  // Gives the offer two places, so its id is expected in both the offers and the featured list
  // below.
  offer.m_FeaturedSize = Item::ShopItemSize::BIG;
  // With neither a type nor a featured size, this item must be missing from the lists checked
  // below.
  Item nowhere = Make("nowhere", {{"SOFT", 10.0f}}, {Soft(1)}, Item::ShopItemType::UNDEFINED);
  response.m_ShopItems = ShopItemList{fiat, fiatSoft, runes, crystals, skin, chest, offer, nowhere};

  // A default context has fiat purchases off.
  const ShopLists off = BuildShopLists(response, ShopContext{});
  EXPECT_EQ(Ids(off.runestones), std::vector<std::string>{"runes"});
  EXPECT_EQ(Ids(off.crystals), std::vector<std::string>{"crystals"}) << "real-money items are left out";
  EXPECT_EQ(Ids(off.skins), std::vector<std::string>{"skin"});
  EXPECT_EQ(Ids(off.chests), std::vector<std::string>{"chest"});
  EXPECT_EQ(Ids(off.offers), std::vector<std::string>{"offer"});
  EXPECT_EQ(Ids(off.featured), std::vector<std::string>{"offer"});
  // The response carries no daily offers, and the list is not filled from the ordinary items
  // instead.
  EXPECT_TRUE(off.dailyDeals.empty());
  // Two of the eight items were removed while the lists were built, so a count of 8 proves that
  // the removal worked on a copy.
  EXPECT_EQ(response.m_ShopItems->size(), 8u) << "the session's list stays whole";

  ShopContext fiatOn;
  fiatOn.fiatPurchases = true;
  const ShopLists on = BuildShopLists(response, fiatOn);
  // Cheapest first: 4.99 (money), 10, then the 100 runestones it also costs.
  EXPECT_EQ(Ids(on.crystals), (std::vector<std::string>{"fiat", "crystals", "fiat_soft"}));
}

TEST(ShopRules, TheCurrencyBonusComparesTheFirstLineWithTheAmountBeforeTheDiscount) {
  struct Case {
    const char* name;
    std::optional<float> before;
    std::vector<Line> lines;
    int bonus;
  };
  // The first two cases work out as 1000 / 800 = 1.25, a bonus of 25, and 500 / 300 = 1.667, where
  // 66.7 is cut to 66. For 299 / 300 the result is -0.33, cut to 0.
  const Case cases[] = {
      {"a quarter more", 800.0f, {Soft(1000)}, 25},
      {"truncated, not rounded", 300.0f, {Soft(500)}, 66},
      {"only the first line counts", 100.0f, {Hard(150), Soft(900)}, 50},
      {"less than before truncates towards zero", 300.0f, {Soft(299)}, 0},
      {"no discount value", std::nullopt, {Soft(1000)}, 0},
      {"no line", 100.0f, {}, 0},
      {"a zero value divides nothing", 0.0f, {Soft(1000)}, 0},
  };
  for (const Case& c : cases) {
    Item item = Make("pack", {{"SOFT", 10.0f}}, c.lines, Item::ShopItemType::CURRENCY);
    // Set even when the case has no value, which leaves the item without a discount.
    item.m_Discount = c.before;
    EXPECT_EQ(CurrencyDiscount(item), c.bonus) << c.name;
  }
}

TEST(ShopRules, TabWidthsAndScrollPositions) {
  // Five small slots in two rows make three columns.
  EXPECT_FLOAT_EQ(TabShopHandler::GridTabWidth(20.0f, 30.0f, 10.0f, 300.0f, 2, 5), 50.0f + 3 * 300.0f + 2 * 10.0f);
  // One slot makes one column, so no spacing is added: 40 + 300 = 340.
  EXPECT_FLOAT_EQ(TabShopHandler::GridTabWidth(20.0f, 20.0f, 10.0f, 300.0f, 1, 1), 40.0f + 300.0f);
  // A slot measured 0 wide counts 350.
  EXPECT_FLOAT_EQ(TabShopHandler::FeaturedTabWidth(20.0f, 20.0f, 10.0f, {700.0f, 0.0f}),
                  40.0f + 700.0f + 10.0f + 350.0f);

  // Content 3000 wide in a 1000 viewport: the first tab (500 wide) is
  // centred, the next starts after the spacing.
  const std::vector<float> positions = UIShopManager::TabPositions({500.0f, 2000.0f}, 3000.0f, 1000.0f, 40.0f, 60.0f);
  ASSERT_EQ(positions.size(), 2u);
  // The divisor is the distance the content can scroll, 3000 - 1000 = 2000. The tab's centre is at
  // 40 + 250 = 290 and the viewport's at 500, which gives -210 / 2000 = -0.105; the expected value
  // is negative, so it is not clamped to 0.
  EXPECT_FLOAT_EQ(positions[0], (40.0f - 250.0f) / 2000.0f);
  // This tab is placed by its left edge, at 40 + 500 + 60 = 600, which gives 0.3.
  EXPECT_FLOAT_EQ(positions[1], (40.0f + 60.0f + 500.0f) / 2000.0f);
  // Content no wider than the viewport: every position is 0, no division.
  EXPECT_EQ(UIShopManager::TabPositions({300.0f, 300.0f}, 800.0f, 1000.0f, 40.0f, 60.0f),
            (std::vector<float>{0.0f, 0.0f}));
}

}  // namespace
}  // namespace menus

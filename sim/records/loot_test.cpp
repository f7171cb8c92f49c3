/*
 * Checks the loot summary and the Elo bracket lookup against tables of small cases. Each row's
 * name or Elo goes into the failure message, so a broken row can be told from the others. The
 * rarity test also puts its own sink into the log for a while, to count the error lines that the
 * summary writes.
 */
#include "sim/records/loot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/log.h"

namespace Raid {
namespace {

using Group = Loot::LootGroup;

// Sets m_LootItems even when `items` is empty, so the null list has to be tested with a plain
// Loot().
Loot LootOf(std::vector<LootItem> items) {
  Loot loot;
  loot.m_LootItems = std::move(items);
  return loot;
}

TEST(LootTest, GroupsBySummaryOrder) {
  struct Case {
    const char* name;
    std::vector<LootItem> items;
    std::vector<Group> expected;
  };
  // Items of one kind and rarity add up to one line: 50 and 25 soft currency give 75. The third
  // row feeds its items out of order to show that the summary order does not follow the input. In
  // the last row 20 - 20 = 0, which is below 1 and gives no line.
  const Case cases[] = {
      {"soft currency and a rare copy",
       {{RarityType::STARTER, ItemType::SOFT_CURRENCY, 50, {}},
        {RarityType::STARTER, ItemType::SOFT_CURRENCY, 25, {}},
        {RarityType::RARE, ItemType::SKILL_COPY, 2, "skill_0001"}},
       {{ItemType::SOFT_CURRENCY, RarityType::STARTER, 75}, {ItemType::SKILL_COPY, RarityType::RARE, 2}}},
      {"kinds outside the summary",
       {{RarityType::EPIC, ItemType::CHEST, 1, "chest_0001"},
        {RarityType::STARTER, ItemType::AVATAR, 1, "avatar_0001"},
        {RarityType::STARTER, ItemType::HARD_CURRENCY, 30, {}}},
       {}},
      {"copies by rarity, aspects last, fragments after soft",
       {{RarityType::UNIQUE, ItemType::ASPECT, 1, {}},
        {RarityType::EPIC, ItemType::SKILL_COPY, 1, {}},
        {RarityType::STARTER, ItemType::HERO_FRAGMENTS, 5, {}},
        {RarityType::COMMON, ItemType::SKILL_COPY, 3, {}},
        {RarityType::STARTER, ItemType::SOFT_CURRENCY, 10, {}}},
       {{ItemType::SOFT_CURRENCY, RarityType::STARTER, 10},
        {ItemType::HERO_FRAGMENTS, RarityType::STARTER, 5},
        {ItemType::SKILL_COPY, RarityType::COMMON, 3},
        {ItemType::SKILL_COPY, RarityType::EPIC, 1},
        {ItemType::ASPECT, RarityType::UNIQUE, 1}}},
      {"totals below 1 add no line",
       {{RarityType::STARTER, ItemType::SOFT_CURRENCY, 20, {}},
        {RarityType::STARTER, ItemType::SOFT_CURRENCY, -20, {}},
        {RarityType::RARE, ItemType::SKILL_COPY, 0, {}}},
       {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LootOf(c.items).GetLootGroups(), c.expected) << c.name;
  }
  // Here m_LootItems is null, not empty, and the summary must still come out empty.
  EXPECT_TRUE(Loot().GetLootGroups().empty());
}

TEST(LootTest, ItemWithARarityOutsideTheTalliesIsSkippedAndLogged) {
  std::vector<std::string> errors;
  // The sink holds a reference to the local `errors`, so it must be taken out again before this
  // test returns.
  Log::SetSink([&errors](Log::Level level, std::string_view text) {
    if (level == Log::Level::Error) errors.emplace_back(text);
  });
  // 9 and -1 lie just past either end of the range 0 to 8. The valid copy comes last to show that
  // a skipped item does not end the tally.
  const Loot loot = LootOf({{static_cast<RarityType>(9), ItemType::SKILL_COPY, 4, {}},
                            {static_cast<RarityType>(-1), ItemType::ASPECT, 1, {}},
                            {RarityType::ULTIMATE, ItemType::SKILL_COPY, 2, {}}});
  const std::vector<Group> groups = loot.GetLootGroups();
  Log::SetSink(nullptr);
  EXPECT_EQ(groups, (std::vector<Group>{{ItemType::SKILL_COPY, RarityType::ULTIMATE, 2}}));
  // One error line for each skipped item, none for the valid one.
  EXPECT_EQ(errors.size(), 2u);
}

TEST(RewardPerEloTest, BracketIndex) {
  const auto brackets = [](std::vector<int32_t> elos) {
    std::vector<RewardPerELO> result;
    for (int32_t elo : elos) result.push_back(RewardPerELO{elo, {}});
    return result;
  };
  struct Case {
    std::vector<int32_t> thresholds;
    int32_t elo;
    int32_t expected;
  };
  // An Elo equal to a threshold already belongs to that bracket, so 1000 gives index 1. An Elo
  // below the first threshold still gets the first bracket: 100 against 300 and 900 gives 0.
  const Case cases[] = {
      {{0, 1000, 2000}, 500, 0},
      {{0, 1000, 2000}, 1000, 1},
      {{0, 1000, 2000}, 5000, 2},
      {{300, 900}, 100, 0},
      {{300}, -50, 0},
      {{}, 100, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RewardPerELO::GetBracketIndex(brackets(c.thresholds), c.elo), c.expected) << c.elo;
  }
}

}  // namespace
}  // namespace Raid

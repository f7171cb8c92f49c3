/*
 * Checks the pricing and the refusals of the timeline on hand-made cards, without an engine or a
 * match. Two tests walk tables of named cases, and the last follows one pair of cards through
 * taking each of them back. The cases sit on the limits, where one more mana or one more card
 * changes the answer.
 */
#include "fight/controller/skill_timeline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <vector>

namespace {

using fight::TimelineCard;

// The braces follow the field order of TimelineCard; swapping its two int fields would still
// compile and exchange cost and discount here.
TimelineCard Card(const char* id, int cost, bool instant = false, int nextDiscount = 0) {
  return {id, instant, cost, nextDiscount};
}

// The mana limit is inclusive: 2 + 4 = 6 passes with 6 mana, 2 + 5 = 7 does not. The instant of
// cost 3 goes in front and pays in full, 3 + 3 = 6 against 5; placed last it would be free and the
// total 3.
TEST(SkillTimeline, ACardIsRefusedForTheFirstRuleItBreaks) {
  const TimelineCard instant = Card("i", 1, true);
  const struct {
    const char* name;
    TimelineCard card;
    std::vector<TimelineCard> ordered;
    int mana;
    std::optional<std::string_view> refusal;
  } cases[] = {
      {"an empty timeline", Card("a", 2), {}, 6, std::nullopt},
      // The same card before anything else, even without the mana.
      {"the same card again", Card("a", 9), {Card("a", 2)}, 6, fight::kAlreadySelected},
      {"a second instant with mana left", Card("j", 1, true), {instant}, 12, fight::kOneInstantRound},
      {"a fourth other card", Card("d", 1), {instant, Card("a", 1), Card("b", 1), Card("c", 1)}, 12, std::nullopt},
      {"a fifth other card",
       Card("e", 1),
       {instant, Card("a", 1), Card("b", 1), Card("c", 1), Card("d", 1)},
       12,
       fight::kMaxSkillsReached},
      {"an instant beside four others",
       Card("i", 1, true),
       {Card("a", 1), Card("b", 1), Card("c", 1), Card("d", 1)},
       12,
       std::nullopt},
      {"not enough mana", Card("b", 5), {Card("a", 2)}, 6, fight::kNotEnoughMana},
      {"just enough mana", Card("b", 4), {Card("a", 2)}, 6, std::nullopt},
      // The discount card stands after the instant's place: no discount.
      {"an instant is costed before the discount",
       Card("i", 3, true),
       {Card("a", 3, false, 3)},
       5,
       fight::kNotEnoughMana},
      {"a discount lowers the next card", Card("b", 4), {Card("a", 2, false, 2)}, 4, std::nullopt},
  };
  // The name in the message tells which row failed, as the rows share this line.
  for (const auto& c : cases) EXPECT_EQ(fight::RefusalToAdd(c.card, c.ordered, c.mana), c.refusal) << c.name;
}

// The last two rows add up as 1 + 0 + 3 = 4 and 0 + (3 - 1) + 0 = 2.
TEST(SkillTimeline, ADiscountLargerThanTheCostCarriesNothing) {
  const struct {
    const char* name;
    std::vector<TimelineCard> ordered;
    int cost;
  } cases[] = {
      {"a 3-cost card after a discount of 5", {Card("a", 2, false, 5), Card("b", 3)}, 2},
      {"the card after it pays in full", {Card("a", 2, false, 5), Card("b", 3), Card("c", 4)}, 6},
      {"a discount reaches the next card only", {Card("a", 1, false, 2), Card("b", 1), Card("c", 3)}, 4},
      {"each card's discount replaces the one before",
       {Card("a", 0, false, 1), Card("b", 3, false, 3), Card("c", 2)},
       2},
  };
  for (const auto& c : cases) EXPECT_EQ(fight::CostOf(c.ordered), c.cost) << c.name;
}

TEST(SkillTimeline, TakingBackADiscountCardIsRefusedWhenTheRestWouldCostMore) {
  const std::vector<TimelineCard> ordered = {Card("a", 1, false, 3), Card("b", 4)};
  // 1 + (4 - 3) = 2 now; without the discount card 4.
  EXPECT_EQ(fight::CostOf(ordered), 2);
  EXPECT_EQ(fight::RefusalToTakeBack("a", ordered, 3), std::optional<std::string_view>(fight::kNotEnoughMana));
  EXPECT_EQ(fight::RefusalToTakeBack("a", ordered, 4), std::nullopt);
  // Without the second card only the first one's cost of 1 is left, and its discount reaches
  // nobody.
  EXPECT_EQ(fight::RefusalToTakeBack("b", ordered, 1), std::nullopt);
}

}  // namespace

// The played cards of the timeline: cost in place, combo marks, drawing
// orders, swapping, taking back and the shakes of an ultimate.
#include "fight/cards/skill_chosen_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/condition_data.h"
#include "sim/records/moveset.h"
#include "sim/records/skill_condition.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using engine::testing::The;

// Exercises the played cards of a fight and checks both the card objects and the plan behind them.
// Each test deals skills into the hand and plays them, then calls a chosen card directly or drags
// it with a simulated pointer. Results are read back from the plan listing, the active marks, the
// drawing orders and the logged lines. Places matter throughout: in these tests the instant card
// stands at place 0 of the timeline and the normal cards follow from place 1. A swap moves skills
// between the card objects, so a card must be looked up again by place afterwards.
class Timeline : public fight_testing::HandFixture {
 protected:
  void SetUp() override {
    HandFixture::SetUp();
    BuildTimeline();
  }
  engine::Vec2 CentreOf(const engine::Object& object) const {
    const engine::Vec3 at = object.GetTransform().Position();
    return {at.x, at.y};
  }
  // Presses at the card's centre, moves in six equal steps with a frame after each, and releases.
  // The background is probed just before the release, because afterwards the drag is over and the
  // answer would differ.
  void DragCard(const SkillChosenHandler& card, engine::Vec2 to) {
    const engine::Vec2 from = CentreOf(card.GetObject());
    h.PointerDown(0, from);
    h.Step();
    for (int i = 1; i <= 6; ++i) {
      // Moving from x = 0 to x = 60 visits 10, 20 and so on to 60. The last step has t = 1, so the
      // release happens at the target itself.
      const float t = static_cast<float>(i) / 6.0f;
      h.PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      h.Step();
    }
    backgroundCaughtMidDrag = BackgroundCatchesPointer();
    h.PointerUp(0);
    h.Step();
  }
  bool BackgroundCatchesPointer() const { return The(timelineBackground->Get<engine::Image>()).RaycastTarget(); }
  // Holds the reading of the latest DragCard only; the next drag overwrites it.
  bool backgroundCaughtMidDrag = false;
  // A skill whose condition is of `kind`, with the element the condition
  // asks for.
  static void Condition(Raid::Skill& skill, Raid::ConditionType kind, Raid::Element element) {
    Raid::SkillCondition condition;
    // The data is optional and starts empty, so it must be created before its fields are written.
    condition.m_ConditionData.emplace();
    condition.m_ConditionData->m_Condition = kind;
    condition.m_ConditionData->m_ConditionalElement = element;
    // Replaces the whole condition, so nothing of an earlier one stays on the skill.
    skill.m_SkillCondition = condition;
  }
  std::string LastLine(const std::string& channel) const {
    const std::vector<std::string> lines = driver.Lines(channel);
    // An empty channel gives an empty string, which makes a search for a message fail cleanly;
    // back() on an empty vector would be undefined.
    return lines.empty() ? std::string() : lines.back();
  }
};

// The skill costs 2. A discount of 5 must stop at 0 and not show -3, in the colour for cheaper; a
// raise of 1 gives 3, in the colour for dearer.
TEST_F(Timeline, AChosenCardsCostIsColouredAgainstTheSkillsOwnCost) {
  const struct {
    const char* name;
    int discount;
    int raise;
    const char* shown;
    const char* colour;
  } cases[] = {
      {"its own cost", 0, 0, "\"2\"", "#FFFFFFFF"},
      {"a discount above the cost", 5, 0, "\"0\"", "#00FF00FF"},
      {"a raised cost", 0, 1, "\"3\"", "#FF0000FF"},
  };
  Play(Deal(0, "skill_0001"), "foe1");
  SkillChosenHandler& card = *timeline[1];
  ASSERT_TRUE(card.m_InUse);
  for (const auto& c : cases) {
    // Clears what an earlier row added, so the rows do not depend on their order.
    hero->m_ManaAlterationEnchantments.reset();
    if (c.raise > 0) {
      hero->m_ManaAlterationEnchantments.emplace();
      hero->m_ManaAlterationEnchantments->emplace_back(Raid::ManaAlterationSkillType::ANY,
                                                       Raid::ManaAlterationEffectType::INCREASE, c.raise);
    }
    // The enchantment is already on the hero here, so this one call has both the raise and the
    // discount to work from.
    card.UpdateManaCost(c.discount);
    Settle();
    // Text and colour are both searched in this one line. The quotes in the expected text keep a
    // cost of 2 from matching some other 2 in it.
    const std::string line = Line(*timelineBackground, card.GetObject().Name() + "/ManaCost");
    EXPECT_NE(line.find(c.shown), std::string::npos) << c.name << ": " << line;
    EXPECT_NE(line.find(c.colour), std::string::npos) << c.name << ": " << line;
  }
}

// The two marks never show together: a condition is met, or missing, or there is none and both
// stay dark.
TEST_F(Timeline, ComboMarksFollowTheCardsBeforeIt) {
  Play(Deal(0, "skill_0004"), "foe1");
  SkillChosenHandler& card = *timeline[1];
  // Both helpers read the object at the moment of the call, so each row sees the state after its
  // own refresh.
  const auto met = [&] { return The(card.m_ComboActive).ActiveSelf(); };
  const auto missing = [&] { return The(card.m_ComboMissing).ActiveSelf(); };
  using Element = Raid::Element;
  const struct {
    const char* name;
    Raid::ConditionType condition;
    Element previous;
    bool triforce;
    bool met;
    bool missing;
  } cases[] = {
      {"a fire combo after fire", Raid::ConditionType::COMBO, Element::FIRE, false, true, false},
      {"a fire combo after nature", Raid::ConditionType::COMBO, Element::NATURE, false, false, true},
      {"a fire combo first", Raid::ConditionType::COMBO, Element::UNDEFINED, false, false, true},
      {"a triforce with the three elements", Raid::ConditionType::TRIFORCE, Element::WATER, true, true, false},
      {"a triforce without them", Raid::ConditionType::TRIFORCE, Element::WATER, false, false, true},
      {"no combo condition", Raid::ConditionType::NONE, Element::FIRE, true, false, false},
  };
  for (const auto& c : cases) {
    // Changes the skill the card already holds. The card is then set up again with that same
    // skill, and only after that are its marks refreshed.
    Condition(*card.m_PlayedSkill, c.condition, Element::FIRE);
    card.Setup("hero", card.m_PlayedSkill, 1.0f);
    // UNDEFINED stands for no card before this one. The last row passes a matching element and a
    // true triforce flag and still expects no mark, since the skill asks for neither.
    card.RefreshComboStatus(c.previous, c.triforce);
    EXPECT_EQ(met(), c.met) << c.name;
    EXPECT_EQ(missing(), c.missing) << c.name;
  }
}

TEST_F(Timeline, TheTriforceFlagCountsTheElementsAtOrBeforeTheCard) {
  // Fire (skill_0001), then a nature card, then a water triforce card.
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  SkillHandler& fire = Deal(0, "skill_0001");
  SkillHandler& nature = Deal(1, "skill_0017");
  SkillHandler& water = Deal(2, "skill_0022");
  Condition(*water.m_Skill, Raid::ConditionType::TRIFORCE, Raid::Element::FIRE);
  Play(fire, "foe1");
  // Water is played before nature on purpose: it takes place 2 and nature later takes place 3, so
  // the third element exists but stands too late to count.
  Play(water, "foe1");
  SkillChosenHandler& waterCard = *timeline[2];
  ASSERT_EQ(waterCard.m_PlayedSkill, water.m_Skill);
  EXPECT_TRUE(The(waterCard.m_ComboMissing).ActiveSelf()) << "no nature card before it";
  Play(nature);
  // The nature card stands after the water card: still not met.
  EXPECT_TRUE(The(waterCard.m_ComboMissing).ActiveSelf());
  ASSERT_TRUE(timeline[2]->SwapWithSkill(*timeline[3]));
  // The skills have changed places, so the water card is now found at place 3, while waterCard
  // still names the object at place 2.
  ASSERT_EQ(timeline[3]->m_PlayedSkill, water.m_Skill);
  EXPECT_TRUE(The(timeline[3]->m_ComboActive).ActiveSelf()) << "fire, nature, then the water card";
  EXPECT_FALSE(The(timeline[3]->m_ComboMissing).ActiveSelf());
}

TEST_F(Timeline, DrawingOrdersAtRestWithTheGhostAndWithoutIt) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  Play(Deal(0, "skill_0001"), "foe1");
  Play(Deal(1, "skill_0004"), "foe2");
  Play(Deal(2, "skill_0159"));
  SkillChosenHandler& withGhost = *timeline[1];
  SkillChosenHandler& noGhost = *timeline[3];
  ASSERT_TRUE(noGhost.m_InUse);
  // At rest the card at place 1 draws at 4 with its cost one above. While dragged both go up by
  // one, and the ghost takes over order 4.
  EXPECT_EQ(withGhost.CardOrder(), 4);
  EXPECT_EQ(withGhost.ManaOrder(), 5);
  // The event is built by hand and given straight to the handlers, so no hit test decides which
  // card receives it.
  engine::PointerEvent press;
  press.pointerId = 0;
  press.position = CentreOf(withGhost.GetObject());
  withGhost.OnBeginDrag(press);
  EXPECT_EQ(withGhost.CardOrder(), 5);
  EXPECT_EQ(withGhost.ManaOrder(), 6);
  EXPECT_TRUE(The(withGhost.m_GhostCard).GetObject().ActiveSelf());
  EXPECT_EQ(The(withGhost.m_GhostCard).CardOrder(), 4);
  // Ending the drag must undo both effects of its start: the raised order and the visible ghost.
  withGhost.OnEndDrag(press);
  EXPECT_EQ(withGhost.CardOrder(), 4);
  EXPECT_FALSE(The(withGhost.m_GhostCard).GetObject().ActiveSelf());

  // The card at place 3 goes to 10 and 11 when dragged, against 5 and 6 for place 1. The press
  // still carries the first card's position; only the orders are checked here.
  noGhost.OnBeginDrag(press);
  EXPECT_EQ(noGhost.CardOrder(), 10);
  EXPECT_EQ(noGhost.ManaOrder(), 11);
  noGhost.OnEndDrag(press);

  withGhost.OffsetCanvasSortingOrder(-4);
  // The card stood at 4 and ends at -4, not 0, so the offset is not added to the order it had.
  EXPECT_EQ(withGhost.CardOrder(), -4);
  EXPECT_EQ(withGhost.ManaOrder(), 5) << "the cost layer keeps its order";
}

// The four drops run on one timeline, each starting from the plan the last one left, so their
// order cannot be changed freely.
TEST_F(Timeline, DropsSwapRefuseOrTakeBackByWhereTheCardLands) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  SkillHandler& a = Deal(0, "skill_0001");
  SkillHandler& b = Deal(1, "skill_0159");
  SkillHandler& instant = Deal(2, "skill_0102");
  Play(a, "foe2");
  Play(b);
  Play(instant);
  // The instant was played last and is still listed first. Each entry is the skill and its target,
  // with a dash for none.
  ASSERT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0001@foe2", "skill_0159@-"}));

  // An instant on a normal card: refused, nothing changes.
  DragCard(*timeline[0], CentreOf(timeline[1]->GetObject()));
  EXPECT_NE(LastLine("fight.screen").find("GAMEPLAY/TID_YOU_CANT_DO_THAT"), std::string::npos);
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0001@foe2", "skill_0159@-"}));

  // A on B: swapped in the round's plan.
  DragCard(*timeline[1], CentreOf(timeline[2]->GetObject()));
  // The target travels with its skill: skill_0001 still aims at foe2 from its new place.
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0159@-", "skill_0001@foe2"}));
  EXPECT_EQ(timeline[1]->m_PlayedSkill, b.m_Skill) << "the card objects exchange their skills";
  EXPECT_NE(LastLine("fight.cards").find("timeline swap"), std::string::npos);

  // Dropped on the background: back in place. The background takes the
  // pointer only during the drag, so at rest it covers nothing beneath.
  EXPECT_FALSE(BackgroundCatchesPointer());
  // Aims 340 below the middle of the background, a spot meant to hit the background and no card.
  DragCard(*timeline[2], CentreOf(*timelineBackground) + engine::Vec2{0.0f, -340.0f});
  EXPECT_EQ(Chosen().size(), 3u);
  EXPECT_TRUE(backgroundCaughtMidDrag);
  EXPECT_FALSE(BackgroundCatchesPointer());

  // B off the timeline: taken back, its hand card free again.
  DragCard(*timeline[1], Nowhere());
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0001@foe2"}));
  EXPECT_NE(LastLine("fight.cards").find("timeline remove card=skill_0159 mana=3"), std::string::npos);
  EXPECT_FALSE(b.m_InPlay);
  // Place 1 is left free: A stays where it was and does not move up into the gap.
  EXPECT_FALSE(timeline[1]->m_InUse);
}

// Four mana lies between the two totals: 2 + 1 = 3 in the played order, 3 + 2 = 5 after a swap,
// when the reduction has no following card to help.
TEST_F(Timeline, ASwapThatCostsMoreThanTheManaIsRefused) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 4;
  SkillHandler& discount = Deal(0, "skill_0001");
  // The reduction is written on the skill before it is played, so that the next card's cost can
  // take it into account.
  discount.m_Skill->m_HasSpecial = true;
  discount.m_Skill->m_SpecialEffect = Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION;
  discount.m_Skill->m_AmountSpecial = 2;
  SkillHandler& next = Deal(1, "skill_0159");
  Play(discount, "foe1");
  Play(next);
  ASSERT_EQ(Chosen().size(), 2u) << "2 + (3 - 2) fits in 4";
  EXPECT_FALSE(timeline[1]->SwapWithSkill(*timeline[2])) << "3 + 2 does not";
  EXPECT_NE(LastLine("fight.screen").find("GAMEPLAY/TID_NOT_ENOUGH_MANA"), std::string::npos);
  // A refused swap must leave both the plan and the card objects as they were.
  EXPECT_EQ(Chosen(), (std::vector<std::string>{"skill_0001@foe1", "skill_0159@-"}));
  EXPECT_EQ(timeline[1]->m_PlayedSkill, discount.m_Skill);
}

// The negative checks look at the shake each place would have used: the first for place 2, the
// second for place 3.
TEST_F(Timeline, AnUltimateShakesTheOtherCardsAlternatelyByPoolPlace) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  Play(Deal(0, "skill_0102"));
  Play(Deal(1, "skill_0001"), "foe1");
  SkillHandler& ultimate = Deal(2, "skill_0159");
  // Set before the card is played; other tests use the same skill as a normal card.
  ultimate.m_Skill->m_IsUltimate = true;
  Play(ultimate);
  timeline[2]->ShakeOtherCards();
  EXPECT_TRUE(The(timeline[0]->m_AnimationShake1).IsPlayingSequence()) << "place 0: the first shake";
  EXPECT_TRUE(The(timeline[1]->m_AnimationShake2).IsPlayingSequence()) << "place 1: the second shake";
  EXPECT_FALSE(The(timeline[2]->m_AnimationShake1).IsPlayingSequence()) << "not itself";
  EXPECT_FALSE(The(timeline[3]->m_AnimationShake2).IsPlayingSequence()) << "a free card does not shake";
}

}  // namespace

namespace {

// A human round by pointer alone: three cards played, two swapped, one
// taken back; the plan holds the instant, then A, by stage places.
class HumanRound : public Timeline {
 protected:
  engine::Vec2 CardPoint(const SkillHandler& card) const { return CentreOf(card.GetObject()); }
  // Like DragCard, but for a hand card, with eight steps and a wait after the release that lasts
  // the timeline's delay and animation plus a tenth of a second.
  void DragHand(const SkillHandler& card, engine::Vec2 to) {
    const engine::Vec2 from = CardPoint(card);
    h.PointerDown(0, from);
    h.Step();
    for (int i = 1; i <= 8; ++i) {
      const float t = static_cast<float>(i) / 8.0f;
      h.PointerMove(0, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
      h.Step();
    }
    h.PointerUp(0);
    // A played card takes the pointer once it has arrived on the timeline.
    h.StepFor(scene.raidUi->m_TimelineDelay + scene.raidUi->m_AnimationTime + 0.1f);
  }
};

TEST_F(HumanRound, DragsSwapAndTakeBackLeaveTheInstantThenA) {
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 12;
  SkillHandler& a = Deal(0, "skill_0001");
  SkillHandler& b = Deal(1, "skill_0159");
  SkillHandler& instant = Deal(2, "skill_0102");
  DragHand(a, ScreenOf("foe2"));
  DragHand(b, AreaPoint(false));
  // The instant is dropped on the hero, yet the plan lists it without a target.
  DragHand(instant, ScreenOf("hero"));
  ASSERT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0001@foe2", "skill_0159@-"}));

  DragCard(*timeline[1], CentreOf(timeline[2]->GetObject()));
  ASSERT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0159@-", "skill_0001@foe2"}));
  // After the swap place 1 holds B, so dragging the same place again takes back B and not A.
  DragCard(*timeline[1], Nowhere());
  ASSERT_EQ(Chosen(), (std::vector<std::string>{"skill_0102@-", "skill_0001@foe2"}));
  EXPECT_FALSE(b.m_InPlay) << "B is back in the hand";
  EXPECT_TRUE(b.GetObject().ActiveSelf()) << "and shown there again";
  EXPECT_FALSE(a.GetObject().ActiveSelf()) << "A, still played, stays out of the hand";

  struct Planned {
    int caster;
    std::string skill;
    int target;
  };
  std::vector<Planned> planned;
  // Reads the simulator's own actions, so the test covers what will be run and not just what the
  // cards show.
  for (const Raid::CharacterAction& action : game->m_Simulator->m_PlayerAttemptedActions) {
    planned.push_back({game->GetByteIndexOfCharacter(action.m_Caster.get()), action.m_Skill->m_SkillDefId.value_or(""),
                       game->GetByteIndexOfCharacter(action.m_Target.get())});
  }
  // Stops the test here if the size is wrong, as the lines below index both entries.
  ASSERT_EQ(planned.size(), 2u);
  EXPECT_EQ(planned[0].caster, 0);
  EXPECT_EQ(planned[0].skill, "skill_0102");
  EXPECT_EQ(planned[0].target, 255) << "no target";
  EXPECT_EQ(planned[1].caster, 0);
  EXPECT_EQ(planned[1].skill, "skill_0001");
  EXPECT_EQ(planned[1].target, 2) << "foe2 stands third on the stage";
  const std::vector<std::string> lines = driver.Lines("fight.cards");
  const auto count = [&](const std::string& part) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(part) != std::string::npos; });
  };
  // Exact counts also catch a gesture that is handled twice: three plays, one swap and one removal
  // are all that happened.
  EXPECT_EQ(count("outcome=Play"), 3);
  EXPECT_EQ(count("timeline swap"), 1);
  EXPECT_EQ(count("timeline remove card=skill_0159"), 1);
}

}  // namespace

}  // namespace fight

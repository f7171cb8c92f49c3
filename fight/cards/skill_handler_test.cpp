// The hand card's state: cost and discount, playable glow and greying,
// tutorial dimming, drawing orders and the draw animations.
#include "fight/cards/skill_handler.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/testing/hand_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/moveset.h"

namespace fight {

namespace {

using engine::testing::The;

// Reads a card's looks in two ways: from the lines drawn for its objects, as the cost is, and from
// the state of the objects themselves, as the glow and the grey are.
class HandCard : public fight_testing::HandFixture {
 protected:
  std::string CostLine(const SkillHandler& card) { return Line(card.GetObject(), "ManaCost"); }
  bool Glows(const SkillHandler& card) const { return The(card.m_PlayableGlow).ActiveSelf(); }
  // Judged by the first image of the list only, where a material set on it means grey. The test
  // for an empty list must come first, as front() on an empty vector is undefined; such a face
  // counts as not grey.
  bool Greyed(const SkillHandler& card) const {
    const SkillVisualsHandler& face = The(card.m_Visuals);
    return !face.m_ImagesToDesaturate.empty() && The(face.m_ImagesToDesaturate.front()).Material() != nullptr;
  }
};

// Checks the number, its colour and the final cost together. With a base cost of 2, a discount of
// 1 shows 1 in green, a discount of 5 stops at 0 instead of -3, and a raise of 2 shows 4 in red.
// The instant ignores its discount and stays white.
TEST_F(HandCard, TheShownCostFollowsTheDiscountTheInstantRuleAndTheCaster) {
  const struct {
    const char* name;
    const char* skill;
    int enchantment;  // a mana alteration of the hero that raises every cost
    int discount;
    const char* shown;
    const char* colour;
    int final;
  } cases[] = {
      {"no discount", "skill_0001", 0, 0, "\"2\"", "#FFFFFFFF", 2},
      {"a discount of one", "skill_0001", 0, 1, "\"1\"", "#00FF00FF", 1},
      {"a discount above the cost", "skill_0001", 0, 5, "\"0\"", "#00FF00FF", 0},
      {"an instant keeps its cost", "skill_0102", 0, 1, "\"1\"", "#FFFFFFFF", 1},
      {"a caster's raised cost", "skill_0001", 2, 0, "\"4\"", "#FF0000FF", 4},
  };
  for (const auto& c : cases) {
    // The alteration sits on the hero and not on the card, so dealing a new card does not remove
    // it. It is cleared before the deal, and set again only for a case that asks for it.
    hero->m_ManaAlterationEnchantments.reset();
    if (c.enchantment > 0) {
      hero->m_ManaAlterationEnchantments.emplace();
      hero->m_ManaAlterationEnchantments->emplace_back(Raid::ManaAlterationSkillType::ANY,
                                                       Raid::ManaAlterationEffectType::INCREASE, c.enchantment);
    }
    SkillHandler& card = Deal(0, c.skill);
    card.SetManaDiscount(c.discount);
    Settle();
    EXPECT_EQ(card.m_FinalManaCost(), c.final) << c.name;
    const std::string line = CostLine(card);
    EXPECT_NE(line.find(c.shown), std::string::npos) << c.name << ": " << line;
    EXPECT_NE(line.find(c.colour), std::string::npos) << c.name << ": " << line;
  }
}

// Glow and playability go together, but grey is not their opposite: a card that cannot be played
// stays plain when it was the last picked up or when no input is awaited. The card costs 2, so 1
// mana is too little, while a discount of 5 brings the cost to 0 and even 0 mana is enough.
TEST_F(HandCard, PlayableCardsGlowAndOthersGreyExceptTheLastPickedUp) {
  const struct {
    const char* name;
    int mana;
    int discount;
    bool waiting;
    bool lastPicked;
    bool glow;
    bool grey;
  } cases[] = {
      {"affordable", 6, 0, true, false, true, false},
      {"too dear", 1, 0, true, false, false, true},
      {"free by a discount above the cost", 0, 5, true, false, true, false},
      {"too dear, but the last picked up", 1, 0, true, true, false, false},
      {"outside the input phase", 1, 0, false, false, false, false},
  };
  for (const auto& c : cases) {
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = c.mana;
    game->m_WaitingForPlayerInput = c.waiting;
    SkillHandler& card = Deal(0, "skill_0001");
    // Shared by all cards, so it is set for each case, to null as well; otherwise the exemption
    // from greying could carry over.
    SkillHandler::s_LastSelectedCard = c.lastPicked ? &card : nullptr;
    card.SetManaDiscount(c.discount);
    // The two flags say whether an instant and another card may still be chosen. Both are true
    // here, which leaves mana and phase to decide.
    card.RefreshVisualIndicators(true, true);
    EXPECT_EQ(card.m_Playable, c.glow) << c.name;
    EXPECT_EQ(Glows(card), c.glow) << c.name;
    EXPECT_EQ(Greyed(card), c.grey) << c.name;
    // The screen's draw list tells a greyed card from the others.
    Settle();
    std::size_t greyLines = 0;
    for (const std::string& line : Lines(card.GetObject())) {
      // Adds one for each drawn line that uses the grey material, so the check covers what reaches
      // the screen as well as the first image that Greyed looks at.
      greyLines += line.find(" material=" + persistentUi.grey->Name()) != std::string::npos ? 1u : 0u;
    }
    EXPECT_EQ(greyLines > 0, c.grey) << c.name;
  }
  // A static pointer outlives this test, the card it may point to does not; left set, it would
  // dangle in later tests.
  SkillHandler::s_LastSelectedCard = nullptr;
}

// Deals the same card twice per case and refreshes it once by each way, then compares all its
// drawn lines and its playability. The combined call must stay equal to the cost update followed
// by the indicators, so a rule added to one way has to reach the other.
TEST_F(HandCard, TheCostAndIndicatorsTogetherShowWhatTheTwoRefreshesShow) {
  const struct {
    const char* name;
    int mana;
    int discount;
    int enchantment;  // raises the hero's costs after the card was dealt
    bool tutorialWantsAnother;
  } cases[] = {
      {"affordable", 6, 0, 0, false},
      {"discounted", 6, 1, 0, false},
      {"too dear", 1, 0, 0, false},
      {"raised by the caster since it was dealt", 3, 0, 2, false},
      {"held back by the tutorial", 6, 0, 0, true},
  };
  // The card's picture loads on its first showing: both ways draw it loaded.
  Deal(0, "skill_0001");
  Settle();
  for (const auto& c : cases) {
    game->m_Simulator->m_SimBoard->m_ManaPlayer1 = c.mana;
    game->m_WaitingForPlayerInput = true;
    // Stays empty except in the tutorial case and is assigned in every case, so no scripted action
    // is left over from before.
    std::optional<TutorialData::RoundActions> step;
    if (c.tutorialWantsAnother) {
      auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
      match->m_SimConfig->m_SimulationType = Raid::SimulationType::TRAINING;
      game->m_Simulator->m_MatchData = match;
      step.emplace();
      step->m_ActionType = TutorialData::RoundActions::ActionType::PLAY_SKILL;
      step->m_SkillDefId = "skill_0004";
    }
    scene.tutorial->m_CurrentAction = step;
    // Index 0 holds the result of the two separate calls, index 1 that of the combined one.
    std::vector<std::string> shown[2];
    bool playable[2] = {};
    for (int way = 0; way < 2; ++way) {
      // Cleared before the deal, so that the second way also starts from a card dealt at the plain
      // cost.
      hero->m_ManaAlterationEnchantments.reset();
      SkillHandler& card = Deal(0, "skill_0001");
      card.SetManaDiscount(c.discount);
      // Raised only after the deal, to leave the card with a cost that is out of date. Here 2
      // becomes 4 against 3 mana: judged by the old cost the card would be playable, by the
      // refreshed one it is not.
      if (c.enchantment > 0) {
        hero->m_ManaAlterationEnchantments.emplace();
        hero->m_ManaAlterationEnchantments->emplace_back(Raid::ManaAlterationSkillType::ANY,
                                                         Raid::ManaAlterationEffectType::INCREASE, c.enchantment);
      }
      if (way == 0) {
        card.UpdateManaCost();
        card.RefreshVisualIndicators(true, true);
      } else {
        card.RefreshCostAndIndicators(true, true);
      }
      // Both ways are read only after settling, so a difference in the lines comes from the
      // refresh and not from a layout still under way.
      Settle();
      shown[way] = Lines(card.GetObject());
      playable[way] = card.m_Playable;
    }
    EXPECT_EQ(shown[1], shown[0]) << c.name;
    EXPECT_EQ(playable[1], playable[0]) << c.name;
  }
}

// The first argument speaks for instants, the second for the other cards. Each is refused in turn
// on both cards, which shows that a full slot blocks its own kind and leaves the other alone.
TEST_F(HandCard, AFullTimelineSlotMakesItsKindUnplayable) {
  SkillHandler& instant = Deal(0, "skill_0102");
  SkillHandler& other = Deal(1, "skill_0001");
  for (SkillHandler* card : {&instant, &other}) card->RefreshVisualIndicators(false, true);
  EXPECT_FALSE(instant.m_Playable) << "no instant slot left";
  EXPECT_TRUE(other.m_Playable);
  for (SkillHandler* card : {&instant, &other}) card->RefreshVisualIndicators(true, false);
  EXPECT_TRUE(instant.m_Playable);
  EXPECT_FALSE(other.m_Playable) << "four other cards chosen";
}

// Another card being scripted comes before the mana rule: skill_0001 cannot be paid for, yet it is
// left plain. The scripted skill_0004 gets no such exemption and greys for want of mana.
TEST_F(HandCard, AForcedTutorialActionLeavesOtherCardsNeitherGlowingNorGrey) {
  auto match = std::make_shared<Raid::MatchData>(*game->m_Simulator->m_MatchData);
  match->m_SimConfig->m_SimulationType = Raid::SimulationType::TRAINING;
  game->m_Simulator->m_MatchData = match;
  // With no mana at all neither card can be paid for, so the difference between them comes from
  // the script alone.
  game->m_Simulator->m_SimBoard->m_ManaPlayer1 = 0;
  TutorialData::RoundActions step;
  step.m_ActionType = TutorialData::RoundActions::ActionType::PLAY_SKILL;
  step.m_SkillDefId = "skill_0004";
  scene.tutorial->m_CurrentAction = step;
  SkillHandler& other = Deal(0, "skill_0001");
  other.RefreshVisualIndicators(true, true);
  EXPECT_FALSE(other.m_Playable);
  EXPECT_FALSE(Glows(other));
  EXPECT_FALSE(Greyed(other)) << "unaffordable, yet not greyed while the tutorial waits for another card";
  SkillHandler& scripted = Deal(1, "skill_0004");
  scripted.RefreshVisualIndicators(true, true);
  EXPECT_TRUE(Greyed(scripted)) << "the scripted card follows the mana rule";
}

// Two colours are kept apart: dimming changes the card's base colour, while the images hold the
// filter last applied to them. Resetting the colour brings both back to full, and highlighting
// then restores the glow. No indicator refresh is called in between.
TEST_F(HandCard, TutorialDimmingGreysAtOnceAndKeepsImageColoursUntilTheColourIsReset) {
  SkillHandler& card = Deal(0, "skill_0001");
  // A green of 0.4 matches neither full colour nor the dimmed base, so the check on the picture
  // can tell which colour it shows.
  card.ApplyColorFilter({0.2f, 0.4f, 0.6f, 1.0f});
  card.SetTutorialHighlighted(false);
  EXPECT_TRUE(Greyed(card));
  EXPECT_FALSE(Glows(card));
  EXPECT_FALSE(card.m_Playable);
  EXPECT_FLOAT_EQ(card.m_BaseColor.r, 0.5882353f);
  const engine::Image& picture = The(The(card.m_Visuals).m_SkillImage);
  EXPECT_FLOAT_EQ(picture.GetColor().g, 0.4f) << "the images keep the last filter";
  card.ResetSkillColor();
  EXPECT_FLOAT_EQ(picture.GetColor().g, 1.0f);
  EXPECT_FLOAT_EQ(card.m_BaseColor.r, 1.0f);
  card.SetTutorialHighlighted(true);
  EXPECT_TRUE(Glows(card));
  EXPECT_FALSE(Greyed(card));
}

// Covers the two ways the hand shifts its cards' drawing orders, and that neither touches a hidden
// card.
TEST_F(HandCard, DrawingOrdersRestAtTheSlotAndMoveByTheHandsShifts) {
  SkillHandler& first = *cards[0];
  SkillHandler& hidden = *cards[2];
  hidden.GetObject().SetActive(false);
  EXPECT_EQ(first.CanvasSortingOrder(), 1);
  // The shift counts from the slot's resting order and not from the present one: 1 - 10 gives -9
  // here, and the later +10 gives 1 + 10 = 11, not a return to 1. Shifts of this kind do not add
  // up.
  hand->OffsetCanvasSortingOrder(-10);
  EXPECT_EQ(first.CanvasSortingOrder(), -9) << "hands behind the background";
  EXPECT_EQ(hidden.CanvasSortingOrder(), 3) << "a hidden card keeps its order";
  hand->OffsetCanvasSortingOrder(10);
  EXPECT_EQ(first.CanvasSortingOrder(), 11) << "hands brought back";
  first.m_Clicked = true;
  hidden.m_Clicked = true;
  // This shift does add to the present order: 11 - 50 = -39. It applies to visible cards that
  // carry the mark and takes the mark away, so the unmarked cards[1] keeps its 2 + 10 = 12.
  hand->UpdateCanvasSortingOrderOnCloseDetails(-50);
  EXPECT_EQ(first.CanvasSortingOrder(), -39) << "details closed on a clicked card";
  EXPECT_FALSE(first.m_Clicked);
  EXPECT_TRUE(hidden.m_Clicked) << "a hidden card keeps its mark";
  EXPECT_EQ(hidden.CanvasSortingOrder(), 3);
  EXPECT_EQ(cards[1]->CanvasSortingOrder(), 12) << "an unclicked card is not lowered";
}

// The times lie on either side of the half second: still running at 0.45, ended by 0.55.
TEST_F(HandCard, TheDrawnCardFliesForHalfASecond) {
  SkillHandler& card = Deal(0, "skill_0001");
  engine::TaskHandle draw = engine::StartTask(card, card.DrawAnimation());
  // Checked before any frame is stepped: the task runs up to its first wait as it starts, so the
  // card is never drawn in its slot ahead of the flight.
  EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), 0.0f);
  h.StepFor(0.45f);
  EXPECT_TRUE(draw.IsRunning());
  // A card in flight must not take presses; it becomes interactable again together with its full
  // alpha.
  EXPECT_FALSE(The(card.m_Group).Interactable());
  h.StepFor(0.1f);
  EXPECT_FALSE(draw.IsRunning());
  EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), 1.0f);
  EXPECT_TRUE(The(card.m_Group).Interactable());
}

// The flying copy is a card of the layout's: it shows the drawn card's
// skill, flies in over the see-through card and takes no presses.
TEST_F(HandCard, TheDrawnCardsCopyShowsItsSkillAndFliesInOverTheSeeThroughCard) {
  SkillHandler& card = Deal(0, "skill_0001");
  // Reached through the dealt card, which owns the link to it. Dealing has to have filled both, or
  // the flight would show some other skill.
  SkillHandler& copy = The(card.m_AnimatedCard);
  EXPECT_EQ(copy.m_Skill, card.m_Skill) << "the copy takes the card's skill";
  EXPECT_EQ(copy.m_SkillDef, card.m_SkillDef);
  EXPECT_EQ(copy.m_FinalManaCost(), card.m_FinalManaCost());
  EXPECT_FALSE(copy.GetObject().ActiveSelf()) << "hidden until a draw";
  engine::TaskHandle draw = engine::StartTask(card, card.DrawAnimation());
  // Half of the flight, so the copy is surely on its way when its alpha, hits and size are read.
  h.StepFor(0.25f);
  ASSERT_TRUE(draw.IsRunning());
  EXPECT_TRUE(copy.GetObject().ActiveInTree());
  EXPECT_FLOAT_EQ(engine::GroupEffectAt(card.GetObject()).alpha, 0.0f);
  // Read at the copy as well as at the card, because the two must differ: a copy that took on the
  // card's alpha of 0 would leave the whole flight unseen.
  const engine::GroupEffect flying = engine::GroupEffectAt(copy.GetObject());
  EXPECT_FLOAT_EQ(flying.alpha, 1.0f) << "the copy shows while the card does not";
  EXPECT_FALSE(flying.blocksHits);
  // A range and not an exact size, so the check does not hang on the precise frame reached.
  const float scale = copy.GetObject().GetTransform().LocalScale().x;
  EXPECT_GT(scale, 0.2f);
  EXPECT_LT(scale, 0.8f);
  h.StepFor(0.3f);
  EXPECT_FALSE(draw.IsRunning());
  EXPECT_FALSE(copy.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(engine::GroupEffectAt(card.GetObject()).alpha, 1.0f);
}

// Follows the stages in time: unseen at 0.4 s, shown and popping at 0.6 s, done by 1.1 s. Showing
// the card and taking presses are separate steps, and the second waits for the pop to end.
TEST_F(HandCard, AnUltimatePopsInOnceShownAndTakesPressesAfter) {
  SkillHandler& card = Deal(0, "skill_0001");
  engine::TaskHandle draw = engine::StartTask(card, card.DrawUltimateAnimation());
  h.StepFor(0.4f);
  EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), 0.0f) << "unseen for the first half second";
  EXPECT_FALSE(The(card.m_UltimateDrawAnimation).IsPlayingSequence());
  h.StepFor(0.2f);
  EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), 1.0f);
  EXPECT_TRUE(The(card.m_UltimateDrawAnimation).IsPlayingSequence());
  EXPECT_FALSE(The(card.m_Group).Interactable()) << "no presses while it pops";
  h.StepFor(0.5f);
  EXPECT_FALSE(draw.IsRunning());
  EXPECT_TRUE(The(card.m_Group).Interactable());
  // The pop works on the card itself, so a scale left over from it would stay with the card in the
  // hand.
  EXPECT_FLOAT_EQ(card.GetObject().GetTransform().LocalScale().x, 1.0f) << "the pop leaves the card's size";
}

// Both cases look the same up to midway. Then one is left alone and ends at alpha 0, the other is
// interrupted and ends at full alpha, ready to show the new card.
TEST_F(HandCard, ADiscardFadesTheCardOutUnlessADrawnCardStopsIt) {
  const struct {
    const char* name;
    bool drawnMeanwhile;
    bool interrupted;
    float alpha;  // when the discard has ended
  } cases[] = {
      {"a discard plays out", false, false, 0.0f},
      {"a card drawn into the slot stops it", true, true, 1.0f},
  };
  for (const auto& c : cases) {
    SkillHandler& card = Deal(0, "skill_0001");
    // Lowered by hand, so that the check at the end sees only what this discard did: still false
    // after a full fade, true after the interruption.
    card.m_DiscardAnimationInterrupted = false;
    engine::TaskHandle discard = engine::StartTask(card, card.PlayDiscardAnimation());
    h.StepFor(0.15f);
    ASSERT_TRUE(discard.IsRunning()) << c.name;
    // Strictly between 0 and 1, which proves that the fade has begun and that the interruption
    // comes in the middle of it.
    const float midway = The(card.m_Group).GetAlpha();
    EXPECT_GT(midway, 0.0f) << c.name;
    EXPECT_LT(midway, 1.0f) << c.name;
    if (c.drawnMeanwhile) card.InterruptOngoingDiscardAnimation();
    h.StepFor(0.25f);
    EXPECT_FALSE(discard.IsRunning()) << c.name;
    EXPECT_EQ(card.m_DiscardAnimationInterrupted, c.interrupted) << c.name;
    EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), c.alpha) << c.name;
    // The finished fade leaves alpha at 0, and the next case uses the same slot, so it has to
    // start from a visible card.
    The(card.m_Group).SetAlpha(1.0f);
  }
}

// The draw's task belongs to the card's character, which outlives the card
// when the fight's screen closes mid-flight: the task then ends untouched.
TEST_F(HandCard, ADrawWhoseCardGoesMidFlightEndsWithoutTouchingIt) {
  SkillHandler& card = Deal(0, "skill_0001");
  // Started on the tutorial manager so that the task survives the card's destruction. Owned by the
  // card, it could end together with its owner and the check inside the animation would go
  // untried.
  engine::TaskHandle draw = engine::StartTask(*scene.tutorial, card.DrawAnimation());
  h.StepFor(0.2f);
  ASSERT_TRUE(draw.IsRunning());
  // Destroyed 0.2 s into the half second, with the task still holding on to the card. It has to
  // notice this when it resumes and end at 0.3 s at the latest, not run out its time.
  e.DestroyNow(card.GetObject());
  h.StepFor(0.1f);
  EXPECT_FALSE(draw.IsRunning());
}

// Without an animation there is nothing to wait for: the task ends as it starts, the card is not
// hidden, and the tutorial is still told of the ultimate.
TEST_F(HandCard, AnUltimateWithoutItsOwnAnimationOnlyRaisesTheTutorialInterruption) {
  scene.tutorial->Setup(TutorialData::TutorialConfig{});
  SkillHandler& card = Deal(0, "skill_0001");
  // An empty reference takes the place of a layout that has no such animation.
  card.m_UltimateDrawAnimation = {};
  engine::TaskHandle draw = engine::StartTask(card, card.DrawUltimateAnimation());
  // No frame has been stepped, so the task must have finished within the start itself.
  EXPECT_FALSE(draw.IsRunning()) << "no wait without an animation";
  EXPECT_FLOAT_EQ(The(card.m_Group).GetAlpha(), 1.0f);
  ASSERT_EQ(scene.tutorial->m_RaisedInterruptions.size(), 1u);
  EXPECT_EQ(scene.tutorial->m_RaisedInterruptions[0], GameplayTutorialManager::Interruption::FIRST_ULTIMATE_DRAWN);
  // A second ultimate repeats the call; the interruption is already in the list and must not be
  // added again.
  engine::StartTask(card, card.DrawUltimateAnimation());
  EXPECT_EQ(scene.tutorial->m_RaisedInterruptions.size(), 1u) << "queued once";
}

}  // namespace

}  // namespace fight

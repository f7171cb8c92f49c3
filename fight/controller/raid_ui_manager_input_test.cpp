/*
 * Drives the fight screen's input area frame by frame: the timeline of chosen cards, the hands,
 * the mulligan cards and the floating mana text. The fixture loads the shipped content, builds a
 * PvP screen and fills every hand before a test body runs. Tests then call RaidUIManager directly,
 * step frames, and compare values set within the call with values reached only after a delay or an
 * animation. Several of them depend on slot 0 of the pool being the instant slot, and on a slot
 * moving to the pool's end when its card is taken back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/input/pointer_event.h"
#include "engine/input/pointer_module.h"
#include "engine/input/ui_input.h"
#include "engine/testing/the.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/controller/raid_screen_layout.h"
#include "fight/controller/raid_ui_manager.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/skill.h"
#include "ui/kit/control_finder.h"

namespace {

using engine::testing::The;

Raid::SimConfig Pvp() {
  Raid::SimConfig config;
  config.m_SimulationType = Raid::SimulationType::PVP;
  config.m_RaidDefId = "raid_0001";
  config.m_MaxRounds = 10;
  return config;
}

// The fight screen over the shipped content, with the layout's pool of
// played cards (one instant slot in its wrapper, four others) and its three
// hands, every card holding a skill.
struct InputAreaTest : fight_testing::ScreenFixture, ::testing::Test {
  // The order matters: Skill() reads the loaded definitions, and the buttons exist only once the
  // screen is built. Filling the hands also moves dealt_ forward, so a test's first card is not
  // the first definition of its kind. The closing step runs one frame before the test begins.
  InputAreaTest() {
    LoadShippedContent();
    built = fight_testing::BuildRaidScreen(e, Pvp());
    for (fight::SkillHandler* button : Screen().GetSkillButtons(-1)) button->SetSkill(Skill(false));
    h.Step();
  }

  RaidUIManager& Screen() { return The(built.screen, "the fight screen"); }

  // A fresh skill of the next shipped definition of the kind asked, each
  // call another one.
  Raid::SkillPtr Skill(bool instant) {
    // The list is rebuilt on each call and the counter picks from it, wrapping at the end: with 40
    // skills of a kind and dealt_ at 41, the pick is index 1. Both kinds share the counter, so
    // asking for one kind also moves the other along.
    std::vector<Raid::SkillPtr> kind;
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
      if (def->m_IsPassive) continue;
      Raid::SkillPtr skill = SkillInstance(*def).ToSimSkill();
      if (skill->m_Instant == instant) kind.push_back(std::move(skill));
    }
    // The early return prevents a modulo by zero below. ADD_FAILURE is used because a fatal
    // assertion cannot leave a function that returns a value; the blank skill lets the test run
    // on, already marked as failed.
    if (kind.empty()) {
      ADD_FAILURE() << "no shipped skill with instant=" << instant;
      return std::make_shared<Raid::Skill>();
    }
    return kind[static_cast<std::size_t>(dealt_++) % kind.size()];
  }
  float ContainerY() { return The(Screen().m_ContainerUIChosenCards).AnchoredPosition().y; }
  float NormalGroupHeight() { return The(Screen().m_ContainerNormalCardsChosen).SizeDelta().y; }
  float PanelAlpha() { return The(Screen().m_ChosenCardsPanelBackground).GetColor().a; }
  // Ninety frames outlast both the start delay and the animation after it, so positions and sizes
  // read afterwards are final.
  void Settle() { h.Step(90); }

  fight_testing::RaidScreen built;
  int dealt_ = 0;
};

TEST_F(InputAreaTest, TheTimelineSlidesByCardAndByTheGapBetweenKinds) {
  const float rest = ContainerY();
  const Raid::SkillPtr instant = Skill(true);
  const Raid::SkillPtr first = Skill(false);
  const Raid::SkillPtr second = Skill(false);
  EXPECT_EQ(PanelAlpha(), 0.0f);
  // A card moves the timeline by 147.5, and the gap between the two kinds adds 22.5 once both are
  // present. The instant card moves it 147.5, the first normal card 147.5 + 22.5 = 170, and the
  // second normal card 147.5, which makes 465 in all.
  const struct {
    Raid::SkillPtr skill;
    float step;
  } adds[] = {{instant, 147.5f}, {first, 170.0f}, {second, 147.5f}};
  float expected = rest;
  for (const auto& add : adds) {
    Screen().AddCardChosen("hero", add.skill, {});
    expected += add.step;
    // The target height and the panel's alpha change within the call itself. Only the container's
    // real position needs the frames that Settle() runs.
    EXPECT_FLOAT_EQ(Screen().TimelineTargetHeight(), expected) << add.step;
    EXPECT_FLOAT_EQ(PanelAlpha(), RaidUIManager::kBackgroundAlpha);
    Settle();
    EXPECT_FLOAT_EQ(ContainerY(), expected);
  }
  EXPECT_EQ(Screen().InstantCardsCount(), 1);
  EXPECT_EQ(Screen().NormalCardsCount(), 2);

  // Removing the only instant card takes the gap away with it, hence 170 first and then 147.5
  // twice. The sum is again 465, so the timeline ends where it started. The background fades only
  // with the last card.
  const struct {
    Raid::SkillPtr skill;
    float step;
    float alpha;
  } removals[] = {{instant, 170.0f, RaidUIManager::kBackgroundAlpha},
                  {first, 147.5f, RaidUIManager::kBackgroundAlpha},
                  {second, 147.5f, 0.0f}};
  for (const auto& removal : removals) {
    Screen().DeleteCardChosen(removal.skill->m_SkillDefId.value_or(""));
    expected -= removal.step;
    EXPECT_FLOAT_EQ(Screen().TimelineTargetHeight(), expected) << removal.step;
    EXPECT_FLOAT_EQ(PanelAlpha(), removal.alpha) << removal.step;
    Settle();
    EXPECT_FLOAT_EQ(ContainerY(), expected);
  }
  EXPECT_FLOAT_EQ(ContainerY(), rest);
}

// The timeline's background hangs over the ready button: with cards on the
// timeline a press there still reaches the button.
TEST_F(InputAreaTest, TheReadyButtonTakesThePointerBeneathAFilledTimeline) {
  // Two cards fill the timeline far enough for its background to reach the button's area.
  Screen().AddCardChosen("hero", Skill(false), {});
  Screen().AddCardChosen("hero", Skill(false), {});
  Settle();
  const std::optional<engine::Vec2> ready = ui::kit::FindTapPoint(e, "ReadyButton/Button");
  ASSERT_TRUE(ready.has_value());
  const std::vector<engine::PointerHit> hits = e.Facility<engine::UiInput>().Pointers().HitsAt(*ready);
  ASSERT_FALSE(hits.empty());
  // The pointer may hit a child graphic of the button, so the test looks for a Button on the hit
  // object or above it.
  EXPECT_NE(hits.front().object->GetInParent<engine::Button>(), nullptr) << hits.front().object->Name();
  for (const engine::PointerHit& hit : hits) {
    // The whole hit list is searched, not just its front: the background must not take pointer
    // hits at all, even from below the button.
    EXPECT_NE(hit.object, &The(Screen().m_ChosenCardsPanelBackground).GetObject());
  }
}

TEST_F(InputAreaTest, ASlideUpWaitsForTheDelayAndASlideDownStartsAtOnce) {
  const float rest = ContainerY();
  const Raid::SkillPtr card = Skill(false);
  Screen().AddCardChosen("hero", card, {});
  h.Step(20);  // well inside the half-second delay
  EXPECT_FLOAT_EQ(ContainerY(), rest);
  Settle();
  const float up = ContainerY();
  // The check after the removal means something only if the timeline really rose, so the test
  // stops here if it did not.
  ASSERT_GT(up, rest);

  Screen().DeleteCardChosen(card->m_SkillDefId.value_or(""));
  // Three frames lie far inside the delay that holds back a slide up, so any movement now shows
  // that a slide down does not wait.
  h.Step(3);
  EXPECT_LT(ContainerY(), up);
}

// The actions play with the timeline hidden: a card that arrives late
// or is taken off it then starts no task its hidden slot could not run.
TEST_F(InputAreaTest, ACardArrivingOnAHiddenTimelineStartsNoTask) {
  const Raid::SkillPtr card = Skill(false);
  Screen().AddCardChosen("hero", card, {});
  // Hidden after the card was added but before its delay has run out, so the arrival falls due
  // while the container is inactive.
  The(Screen().m_ContainerUIChosenCards).GetObject().SetActive(false);
  // Emptied here so that the count below covers only what is logged after the timeline was hidden.
  h.GetJournal().Clear();
  Settle();
  // Index 1 is the first normal slot, since index 0 holds the instant one. The card still counts
  // as in use although its timeline is hidden.
  EXPECT_TRUE(The(Screen().m_ChosenCards[1]).m_InUse);
  EXPECT_EQ(h.GetJournal().Count("tasks", "is inactive or disabled"), 0u);
}

TEST_F(InputAreaTest, ACardTakenOffAHiddenTimelineLeavesAtOnce) {
  const Raid::SkillPtr card = Skill(false);
  Screen().AddCardChosen("hero", card, {});
  Settle();
  fight::SkillChosenHandler& slot = The(Screen().m_ChosenCards[1]);
  ASSERT_TRUE(slot.m_InUse);
  The(Screen().m_ContainerUIChosenCards).GetObject().SetActive(false);
  h.GetJournal().Clear();
  Screen().DeleteCardChosen(card->m_SkillDefId.value_or(""));
  // Three frames are too few for the usual shrinking, so a free slot here shows that the removal
  // skipped the animation.
  h.Step(3);
  EXPECT_FALSE(slot.m_InUse);
  EXPECT_EQ(h.GetJournal().Count("tasks", "is inactive or disabled"), 0u);
  // ActiveSelf() reads the slot's own flag, not its parent's. Showing the container again
  // therefore must not bring the removed card back with it.
  The(Screen().m_ContainerUIChosenCards).GetObject().SetActive(true);
  EXPECT_FALSE(slot.GetObject().ActiveSelf());
}

TEST_F(InputAreaTest, ChosenCardsGoToTheFirstFreeSlotOfTheirKind) {
  const Raid::SkillPtr normal = Skill(false);
  Screen().AddCardChosen("hero", normal, {});
  // A reference to the live pool, not a copy, so the check on pool.back() sees the new order after
  // the removal.
  const std::vector<engine::Ref<fight::SkillChosenHandler>>& pool = Screen().m_ChosenCards;
  EXPECT_FALSE(The(pool[0]).m_InUse) << "the instant slot stays free";
  EXPECT_TRUE(The(pool[1]).m_InUse);
  EXPECT_EQ(The(pool[1]).m_PlayedSkill, normal);

  // Taking it back moves its slot to the end of the pool.
  fight::SkillChosenHandler* used = pool[1].Get();
  // The slot's pointer was taken before this call because pool[1] names a different slot once the
  // used one has moved to the end.
  Screen().DeleteCardChosen(normal->m_SkillDefId.value_or(""));
  EXPECT_FALSE(used->m_InUse);
  EXPECT_EQ(pool.back().Get(), used);
}

TEST_F(InputAreaTest, APlayedCardArrivesAfterTheDelayAndItsAreaGrowsBySlots) {
  const float normalSlot = fight::SkillChosenHandler::kNormalSlotHeight;
  const Raid::SkillPtr first = Skill(false);
  Screen().AddCardChosen("hero", first, {});
  // A reference to the handler itself, so it stays on the first card while later removals reorder
  // the pool.
  fight::SkillChosenHandler& card = The(Screen().m_ChosenCards[1]);
  const engine::UiGroup& group = The(card.m_CanvasGroup);
  EXPECT_TRUE(card.m_InUse);
  EXPECT_TRUE(card.GetObject().ActiveSelf());
  h.Step(20);  // inside the delay: set up, yet invisible and out of reach
  EXPECT_EQ(group.GetAlpha(), 0.0f);
  EXPECT_FALSE(group.BlocksHits());
  EXPECT_EQ(NormalGroupHeight(), 0.0f);
  // The twenty frames already run, together with the delay less 0.2 seconds, end after the delay
  // but before the slot has finished growing. That is why the height below lies strictly between
  // zero and one slot.
  h.StepFor(Screen().m_TimelineDelay - 0.2f);
  EXPECT_EQ(group.GetAlpha(), 1.0f) << "visible while its slot grows";
  EXPECT_TRUE(group.BlocksHits());
  EXPECT_GT(NormalGroupHeight(), 0.0f);
  EXPECT_LT(NormalGroupHeight(), normalSlot);
  Settle();
  EXPECT_FLOAT_EQ(NormalGroupHeight(), normalSlot);

  const Raid::SkillPtr instant = Skill(true);
  const Raid::SkillPtr second = Skill(false);
  Screen().AddCardChosen("hero", instant, {});
  Screen().AddCardChosen("hero", second, {});
  Settle();
  EXPECT_FLOAT_EQ(The(Screen().m_ContainerInstantCardsChosen).SizeDelta().y,
                  fight::SkillChosenHandler::kInstantSlotHeight);
  // The two groups grow separately: the instant card adds nothing to the normal group, which holds
  // two slots. Its width stays at the empty group's width.
  EXPECT_FLOAT_EQ(NormalGroupHeight(), 2.0f * normalSlot);
  EXPECT_FLOAT_EQ(The(Screen().m_ContainerNormalCardsChosen).SizeDelta().x, RaidUIManager::kEmptyGroupSize.x);

  // Taking one back: invisible at once, hidden once its area has shrunk.
  Screen().DeleteCardChosen(first->m_SkillDefId.value_or(""));
  EXPECT_EQ(group.GetAlpha(), 0.0f);
  EXPECT_FALSE(card.m_InUse);
  // The object has to stay active while its area shrinks. It is switched off only when that is
  // done, and the group then drops from two slots to one.
  EXPECT_TRUE(card.GetObject().ActiveSelf());
  Settle();
  EXPECT_FALSE(card.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(NormalGroupHeight(), normalSlot);
}

TEST_F(InputAreaTest, OverlappingSizeChangesEndAtTheHeightOfTheInUseCards) {
  const Raid::SkillPtr first = Skill(false);
  const Raid::SkillPtr second = Skill(false);
  Screen().AddCardChosen("hero", first, {});
  // With the 0.4 seconds below, the first card has waited 0.65 seconds and is past the half-second
  // delay. The second has waited 0.4 and is still inside it, so the removal meets one card growing
  // and one pending.
  h.StepFor(0.25f);
  Screen().AddCardChosen("hero", second, {});
  h.StepFor(0.4f);  // the first grows, the second still waits
  Screen().DeleteCardChosen(first->m_SkillDefId.value_or(""));
  Settle();
  // One card is left in use, so the height must be exactly one slot, however the growing and
  // shrinking overlapped.
  EXPECT_FLOAT_EQ(NormalGroupHeight(), fight::SkillChosenHandler::kNormalSlotHeight);
  // The second card started in slot 2. Removing the first sent its slot to the pool's end, which
  // moved the second card's slot down to index 1.
  EXPECT_TRUE(The(Screen().m_ChosenCards[1]).GetObject().ActiveSelf()) << "the second card stays shown";
}

TEST_F(InputAreaTest, ACardEmptiedDuringItsDelayNeverShows) {
  Screen().AddCardChosen("hero", Skill(false), {});
  fight::SkillChosenHandler& card = The(Screen().m_ChosenCards[1]);
  // Ten frames end inside the delay, so the reset below arrives while the card is still waiting to
  // appear.
  h.Step(10);
  Screen().ResetCardsChosen();
  Settle();
  EXPECT_FALSE(card.GetObject().ActiveSelf());
  EXPECT_EQ(NormalGroupHeight(), 0.0f);
}

TEST_F(InputAreaTest, UnselectMulliganClearsEveryCard) {
  std::vector<fight::MulliganCardHandler*> cards;
  for (int k = 0; k < 3; ++k) {
    engine::Object& object = e.CreateObject("Mulligan" + std::to_string(k));
    engine::Object& highlight = e.CreateObject("Highlight", &object);
    fight::MulliganCardHandler& card = object.Add<fight::MulliganCardHandler>();
    // The highlight is the visible sign of a selection, so these hand-built cards need one for the
    // final check to read.
    card.m_HighlightContainer = &highlight;
    Screen().m_MulliganCards.emplace_back(&card);
    cards.push_back(&card);
  }
  // Every card is selected first; otherwise a highlight that is already off would prove nothing
  // about UnselectMulligan().
  for (fight::MulliganCardHandler* card : cards) card->SelectMulligan(true);
  Screen().UnselectMulligan();
  for (fight::MulliganCardHandler* card : cards) EXPECT_FALSE(The(card->m_HighlightContainer).ActiveSelf());
}

TEST_F(InputAreaTest, WithoutAFreeSlotTheErrorIsLoggedAndTheLayoutKeepsTheCount) {
  Screen().AddCardChosen("hero", Skill(true), {});
  // The pool has a single instant slot, so this second instant card finds none free. That logs the
  // error once, yet the card is still counted, which is why the count below is 2.
  Screen().AddCardChosen("hero", Skill(true), {});
  EXPECT_EQ(h.GetJournal().Count("game", "SkillChosenHandler not found"), 1u);
  EXPECT_EQ(Screen().InstantCardsCount(), 2);
}

TEST_F(InputAreaTest, ResetsEmptyTheTimeline) {
  const float rest = ContainerY();
  Screen().AddCardChosen("hero", Skill(false), {});
  Screen().AddCardChosen("hero", Skill(true), {});
  // Deliberately wrong sizes, so the reset has to write both: the width goes from 300 to 140 and
  // the height from 400 to 0.
  The(Screen().m_ContainerNormalCardsChosen).SetSizeDelta({300.0f, 400.0f});
  Screen().ResetCardsChosen();
  EXPECT_EQ(Screen().NormalCardsCount() + Screen().InstantCardsCount(), 0);
  // No frames run between the reset and these checks, so the timeline must jump back to rest and
  // not slide there.
  EXPECT_FLOAT_EQ(ContainerY(), rest);
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
  for (const auto* group : {&Screen().m_ContainerInstantCardsChosen, &Screen().m_ContainerNormalCardsChosen}) {
    EXPECT_EQ(The(*group).SizeDelta().x, 140.0f);
    EXPECT_EQ(The(*group).SizeDelta().y, 0.0f);
  }
  for (const engine::Ref<fight::SkillChosenHandler>& card : Screen().m_ChosenCards) EXPECT_FALSE(The(card).m_InUse);
}

TEST_F(InputAreaTest, SkillButtonsByHero) {
  // Slots 1 to 3 name one hero's hand. The other values tried here, 0, -1 and 4, return all three
  // hands together.
  const struct {
    int slot;
    int count;
  } cases[] = {{1, fight::kHandCards},
               {3, fight::kHandCards},
               {0, 3 * fight::kHandCards},
               {-1, 3 * fight::kHandCards},
               {4, 3 * fight::kHandCards}};
  for (const auto& c : cases)
    EXPECT_EQ(Screen().GetSkillButtons(c.slot).size(), static_cast<std::size_t>(c.count)) << c.slot;
  EXPECT_EQ(Screen().GetSkillButtons(2).front(), The(Screen().m_HandCharacter2).m_SkillHandlers.front().Get());

  fight::SkillHandler& second = *Screen().GetSkillButtons(2).front();
  // Looking a button up by its skill's id must return this very button, and an unknown id gives
  // null.
  EXPECT_EQ(Screen().GetSkillButton(second.m_Skill->m_SkillDefId.value_or("")), &second);
  EXPECT_EQ(Screen().GetSkillButton("skill_none"), nullptr);

  Screen().ShowCharacterSkillButtons(false, 2);
  EXPECT_FALSE(The(Screen().m_HandCharacter2).GetObject().ActiveSelf());
  for (fight::SkillHandler* button : Screen().GetSkillButtons(2)) EXPECT_EQ(button->m_Skill, nullptr);
  // Hiding hero 2's hand clears the skills on its buttons but must leave the hand of hero 1 alone.
  EXPECT_NE(Screen().GetSkillButtons(1).front()->m_Skill, nullptr);

  // 4 is no hero's slot, so the call covers every hand, as it does for GetSkillButtons().
  Screen().ShowCharacterSkillButtons(false, 4);
  for (fight::SkillHandler* button : Screen().GetSkillButtons(-1)) {
    EXPECT_EQ(button->m_Skill, nullptr);
    EXPECT_FALSE(button->GetObject().ActiveSelf());
  }
}

TEST_F(InputAreaTest, AFloatingManaTextShowsAtThePointerForFiveSeconds) {
  // The pointer is placed and a frame run first, so that its position is known when the text is
  // created there.
  h.PointerMove(0, {400.0f, 300.0f});
  h.Step();
  // The dump shows the text with its sprite as a placeholder, naming it.
  const struct {
    // The expected strings begin with a quotation mark, so they match only where the dumped text
    // starts with the sign.
    bool spent;
    const char* text;
  } cases[] = {{true, "\"-3"}, {false, "\"+3"}};
  for (const auto& c : cases) {
    // The first case's text is still alive during the second, so the test compares with the count
    // before the call and not with a fixed number.
    const std::size_t before = e.FindAll<fight::CombatFloatingText>().size();
    Screen().ShowFloatingManaGained(3, c.spent);
    h.Step();
    const std::vector<fight::CombatFloatingText*> texts = e.FindAll<fight::CombatFloatingText>();
    ASSERT_EQ(texts.size(), before + 1) << c.text;
    const std::string dump = Dump();
    const std::size_t at = dump.find(c.text);
    ASSERT_NE(at, std::string::npos) << c.text << "\n" << dump;
    // The search is cut at the next line break, so the sprite name has to stand on the same dump
    // line as the amount.
    EXPECT_NE(dump.substr(at, dump.find('\n', at) - at).find("sprites=mana_icon"), std::string::npos) << c.text;
  }
  // 330 frames run past the five seconds of both texts, so none may remain.
  h.Step(330);
  EXPECT_EQ(e.FindAll<fight::CombatFloatingText>().size(), 0u);
}

}  // namespace

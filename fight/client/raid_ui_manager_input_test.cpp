/*
 * Drives the fight screen's card input through a real screen built over the shipped content. The
 * fixture fills a pool of timeline slots and three hands, and the tests then add, remove or hide
 * cards and read back positions, colours and slot states. Sliding takes engine steps, so the tests
 * tell apart what changes within a call from what needs stepping. Skills are dealt by a running
 * counter that the fixture's hands have already advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/templates.h"
#include "engine/testing/the.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/skill.h"

namespace {

using engine::testing::The;

Raid::SimConfig Pvp() {
  Raid::SimConfig config;
  config.m_SimulationType = Raid::SimulationType::PVP;
  config.m_RaidDefId = "raid_0001";
  config.m_MaxRounds = 10;
  return config;
}

// The fight screen over the shipped content, with a pool of played cards
// (one instant slot, four others) and three hands of two cards.
struct InputAreaTest : fight_testing::ScreenFixture, ::testing::Test {
  InputAreaTest() {
    // The order matters: Skill() reads the loaded content, and the card templates are dereferenced
    // below, so both must be in place before any card is made.
    LoadShippedContent();
    fight::RegisterCardTemplates(e);
    built = fight_testing::BuildRaidScreen(e, Pvp());
    RaidUIManager& s = Screen();
    engine::Object& groups = The(s.m_ContainerUIChosenCards).GetObject();
    for (int k = 0; k < 5; ++k) {
      engine::Object& object = engine::Instantiate(*e.GetTemplates().Get(fight::CardTemplates::kTimelineCard), &groups);
      SkillChosenHandler& card = The(object.Get<SkillChosenHandler>());
      // Slot 0 alone takes instants; the tests rely on this when they index the pool directly.
      card.m_IsInstantSlot = k == 0;
      card.Delete();
      s.m_ChosenCards.emplace_back(&card);
    }
    // Pointers to the screen's own references are walked, so that each new hand can be stored back
    // into its field at the end of the pass.
    for (engine::Ref<HandHandler>* ref : {&s.m_HandCharacter1, &s.m_HandCharacter2, &s.m_HandCharacter3}) {
      engine::Object& handObject = e.CreateObject("Hand", &The(s.m_CanvasGroupHands).GetObject());
      HandHandler& hand = handObject.Add<HandHandler>();
      for (int k = 0; k < 2; ++k) {
        engine::Object& object =
            engine::Instantiate(*e.GetTemplates().Get(fight::CardTemplates::kHandCard), &handObject);
        SkillHandler& button = The(object.Get<SkillHandler>());
        button.SetSkill(Skill(false));
        hand.m_SkillHandlers.emplace_back(&button);
      }
      *ref = &hand;
    }
    h.Step();
  }

  RaidUIManager& Screen() { return The(built.screen, "the fight screen"); }

  // A fresh skill of the next shipped definition of the kind asked, each
  // call another one.
  Raid::SkillPtr Skill(bool instant) {
    std::vector<Raid::SkillPtr> kind;
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
      if (def->m_IsPassive) continue;
      Raid::SkillPtr skill = SkillInstance(*def).ToSimSkill();
      if (skill->m_Instant == instant) kind.push_back(std::move(skill));
    }
    // ADD_FAILURE does not stop the test, so an empty skill is returned here; going on would take
    // a remainder by zero below.
    if (kind.empty()) {
      ADD_FAILURE() << "no shipped skill with instant=" << instant;
      return std::make_shared<Raid::Skill>();
    }
    // The counter is shared by both kinds and the six hand cards use 0 to 5, so a test's first
    // skill has index 6, wrapped by the number of skills of its kind.
    return kind[static_cast<std::size_t>(dealt_++) % kind.size()];
  }
  float ContainerY() { return The(Screen().m_ContainerUIChosenCards).AnchoredPosition().y; }
  float PanelAlpha() { return The(Screen().m_ChosenCardsPanelBackground).GetColor().a; }
  void Settle() { h.Step(90); }

  fight_testing::RaidScreen built;
  int dealt_ = 0;
};

// The gap between the kinds adds 22.5 to a step (170 against 147.5) and counts only while both
// kinds are on the timeline.
TEST_F(InputAreaTest, TheTimelineSlidesByCardAndByTheGapBetweenKinds) {
  const float rest = ContainerY();
  const Raid::SkillPtr instant = Skill(true);
  const Raid::SkillPtr first = Skill(false);
  const Raid::SkillPtr second = Skill(false);
  EXPECT_EQ(PanelAlpha(), 0.0f);
  // The first normal card joins an instant one and so brings the gap: the height above rest goes
  // 147.5, 317.5, 465.
  const struct {
    Raid::SkillPtr skill;
    float step;
  } adds[] = {{instant, 147.5f}, {first, 170.0f}, {second, 147.5f}};
  float expected = rest;
  for (const auto& add : adds) {
    Screen().AddCardChosen("hero", add.skill, {});
    expected += add.step;
    // The target height and the panel's alpha change within the call, so they are checked before
    // settling; the container itself arrives only after the steps.
    EXPECT_FLOAT_EQ(Screen().TimelineTargetHeight(), expected) << add.step;
    EXPECT_FLOAT_EQ(PanelAlpha(), RaidUIManager::kBackgroundAlpha);
    Settle();
    EXPECT_FLOAT_EQ(ContainerY(), expected);
  }
  EXPECT_EQ(Screen().InstantCardsCount(), 1);
  EXPECT_EQ(Screen().NormalCardsCount(), 2);

  // Removing the only instant card takes the gap away with it, so the height goes 465, 295, 147.5,
  // 0. The panel turns transparent only with the last card.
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

TEST_F(InputAreaTest, ASlideUpWaitsForTheDelayAndASlideDownStartsAtOnce) {
  const float rest = ContainerY();
  const Raid::SkillPtr card = Skill(false);
  Screen().AddCardChosen("hero", card, {});
  h.Step(20);  // well inside the half-second delay
  EXPECT_FLOAT_EQ(ContainerY(), rest);
  Settle();
  const float up = ContainerY();
  // Without a real rise the later check for a fall would prove nothing, so the test stops here.
  ASSERT_GT(up, rest);

  Screen().DeleteCardChosen(card->m_SkillDefId.value_or(""));
  // Three steps are enough to see movement, where twenty showed none on the way up.
  h.Step(3);
  EXPECT_LT(ContainerY(), up);
}

TEST_F(InputAreaTest, ChosenCardsGoToTheFirstFreeSlotOfTheirKind) {
  const Raid::SkillPtr normal = Skill(false);
  Screen().AddCardChosen("hero", normal, {});
  // A reference, not a copy, so the reordering done by the deletion below is visible through it.
  // The used slot is kept as a pointer beforehand because index 1 may then name another card.
  const std::vector<engine::Ref<SkillChosenHandler>>& pool = Screen().m_ChosenCards;
  EXPECT_FALSE(The(pool[0]).m_InUse) << "the instant slot stays free";
  EXPECT_TRUE(The(pool[1]).m_InUse);
  EXPECT_EQ(The(pool[1]).m_PlayedSkill, normal);

  // Taking it back moves its slot to the end of the pool.
  SkillChosenHandler* used = pool[1].Get();
  Screen().DeleteCardChosen(normal->m_SkillDefId.value_or(""));
  EXPECT_FALSE(used->m_InUse);
  EXPECT_EQ(pool.back().Get(), used);
}

// The single instant slot goes to the first card; the second finds none, which logs one error, yet
// both are counted.
TEST_F(InputAreaTest, WithoutAFreeSlotTheErrorIsLoggedAndTheLayoutKeepsTheCount) {
  Screen().AddCardChosen("hero", Skill(true), {});
  Screen().AddCardChosen("hero", Skill(true), {});
  EXPECT_EQ(h.GetJournal().Count("game", "SkillChosenHandler not found"), 1u);
  EXPECT_EQ(Screen().InstantCardsCount(), 2);
}

TEST_F(InputAreaTest, ResetsEmptyTheTimeline) {
  const float rest = ContainerY();
  Screen().AddCardChosen("hero", Skill(false), {});
  Screen().AddCardChosen("hero", Skill(true), {});
  // An odd size is set first, so that the 140 by 0 expected below can only come from the reset.
  The(Screen().m_ContainerNormalCardsChosen).SetSizeDelta({300.0f, 400.0f});
  Screen().ResetCardsChosen();
  EXPECT_EQ(Screen().NormalCardsCount() + Screen().InstantCardsCount(), 0);
  // No step runs after the reset, so these values must hold as soon as the call returns.
  EXPECT_FLOAT_EQ(ContainerY(), rest);
  EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
  for (const auto* group : {&Screen().m_ContainerInstantCardsChosen, &Screen().m_ContainerNormalCardsChosen}) {
    EXPECT_EQ(The(*group).SizeDelta().x, 140.0f);
    EXPECT_EQ(The(*group).SizeDelta().y, 0.0f);
  }
  for (const engine::Ref<SkillChosenHandler>& card : Screen().m_ChosenCards) EXPECT_FALSE(The(card).m_InUse);
}

// Slots 1 to 3 name one hand of two buttons each; any other number tried here stands for all three
// hands, hence 6.
TEST_F(InputAreaTest, SkillButtonsByHero) {
  const struct {
    int slot;
    std::size_t count;
  } cases[] = {{1, 2}, {3, 2}, {0, 6}, {-1, 6}, {4, 6}};
  for (const auto& c : cases) EXPECT_EQ(Screen().GetSkillButtons(c.slot).size(), c.count) << c.slot;
  EXPECT_EQ(Screen().GetSkillButtons(2).front(), The(Screen().m_HandCharacter2).m_SkillHandlers.front().Get());

  SkillHandler& second = *Screen().GetSkillButtons(2).front();
  // The look-up goes by definition id, so it points to one button only while the six dealt skills
  // are all different.
  EXPECT_EQ(Screen().GetSkillButton(second.m_Skill->m_SkillDefId.value_or("")), &second);
  EXPECT_EQ(Screen().GetSkillButton("skill_none"), nullptr);

  // Hiding one hero switches off the hand object and empties its buttons, leaving the other hands
  // their skills.
  Screen().ShowCharacterSkillButtons(false, 2);
  EXPECT_FALSE(The(Screen().m_HandCharacter2).GetObject().ActiveSelf());
  for (SkillHandler* button : Screen().GetSkillButtons(2)) EXPECT_EQ(button->m_Skill, nullptr);
  EXPECT_NE(Screen().GetSkillButtons(1).front()->m_Skill, nullptr);

  // Slot 4 again means every hand, and here the buttons themselves must be inactive too.
  Screen().ShowCharacterSkillButtons(false, 4);
  for (SkillHandler* button : Screen().GetSkillButtons(-1)) {
    EXPECT_EQ(button->m_Skill, nullptr);
    EXPECT_FALSE(button->GetObject().ActiveSelf());
  }
}

TEST_F(InputAreaTest, AFloatingManaTextShowsAtThePointerForFiveSeconds) {
  h.PointerMove(0, {400.0f, 300.0f});
  h.Step();
  // The dump shows the text with its sprite as a placeholder, naming it.
  const struct {
    bool spent;
    const char* text;
  } cases[] = {{true, "\"-3"}, {false, "\"+3"}};
  for (const auto& c : cases) {
    // The first text is still alive when the second appears, so the count is compared with the one
    // just before rather than with a fixed number.
    const std::size_t before = e.FindAll<CombatFloatingText>().size();
    Screen().ShowFloatingManaGained(3, c.spent);
    h.Step();
    const std::vector<CombatFloatingText*> texts = e.FindAll<CombatFloatingText>();
    ASSERT_EQ(texts.size(), before + 1) << c.text;
    const std::string dump = Dump();
    const std::size_t at = dump.find(c.text);
    ASSERT_NE(at, std::string::npos) << c.text << "\n" << dump;
    // The search is cut off at the line's end, so a sprite named on another text's line cannot
    // satisfy it.
    EXPECT_NE(dump.substr(at, dump.find('\n', at) - at).find("sprites=mana_icon"), std::string::npos) << c.text;
  }
  h.Step(330);
  EXPECT_EQ(e.FindAll<CombatFloatingText>().size(), 0u);
}

}  // namespace

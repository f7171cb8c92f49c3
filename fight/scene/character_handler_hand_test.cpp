/*
 * Runs a hero view's hand row on a built fight screen and compares what its buttons show with
 * short letter codes. The fixture prepares skills, a stage of three characters and the view under
 * test, whose row is the second. Tests fill that row directly or through the stage, then draw and
 * discard cards while stepping simulated time. Cards are told apart by definition id, so a test
 * depends on the content giving enough distinct skills, and those needing four assert it first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/anim/sequencer.h"
#include "engine/testing/the.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_view_template.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using engine::testing::The;

// The fight screen's rows over the shipped content, and two heroes of the
// local side (the second one's view fills row 2) with an enemy between
// them on the stage.
struct HandRowsTest : fight_testing::ScreenFixture, ::testing::Test {
  // Content is loaded first, because both the screen and the skills taken from the definitions
  // rely on it. The first four skills that are neither passive nor ultimate become A to D, and the
  // first ultimate is kept apart.
  HandRowsTest() {
    LoadShippedContent();
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::PVP;
    config.m_RaidDefId = "raid_0001";
    config.m_MaxRounds = 10;
    built = fight_testing::BuildRaidScreen(e, config);
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
      if (!def->m_IsPassive && !def->m_IsUltimate && skills.size() < 4) {
        skills.push_back(SkillInstance(*def).ToSimSkill());
      }
      if (def->m_IsUltimate && ultimate == nullptr) ultimate = SkillInstance(*def).ToSimSkill();
    }
    // The enemy in the middle tells a per-side place from a stage position: "second" is the third
    // entry but the second player, so it owns row 2.
    stage = {Hero("first", true), Hero("foe", false), Hero("second", true)};
    engine::Object& object = e.CreateObject("View");
    view = &object.Add<CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler);
    view->m_Id = "second";
    h.Step();
  }

  Raid::CharacterPtr Hero(const std::string& id, bool player) {
    auto character = std::make_shared<Raid::Character>();
    character->m_Id = id;
    character->m_IsPlayer = player;
    character->m_IsHero = true;
    character->m_IsAlive = true;
    return character;
  }
  std::vector<SkillHandler*> Row(int slot) { return The(built.screen).GetSkillButtons(slot); }
  // A hidden button reads as "-" even if it still holds a skill; "?" marks a skill without a
  // definition id.
  std::string Shown(const SkillHandler& button) {
    if (!button.GetObject().ActiveSelf() || button.m_Skill == nullptr) return "-";
    return button.m_Skill->m_SkillDefId.value_or("?");
  }
  std::string Id(int k) { return skills[static_cast<std::size_t>(k)]->m_SkillDefId.value_or("?"); }
  // "A", "B" or "C" for the card a button shows, "-" for none.
  std::string Letter(const SkillHandler& button) {
    const std::string id = Shown(button);
    for (int k = 0; k < static_cast<int>(skills.size()); ++k) {
      if (id == Id(k)) return std::string(1, static_cast<char>('A' + k));
    }
    // The ultimate is not among `skills`, so it needs its own comparison.
    if (ultimate != nullptr && id == ultimate->m_SkillDefId.value_or("?")) return "U";
    return "-";
  }

  // An animation of `seconds` under `button`, as the card's scene gives it,
  // calling `started` when it starts.
  static ui::UIAnimationHandler& Animation(SkillHandler& button, const char* name, float seconds,
                                           std::function<void()> started = {}) {
    engine::SequencerStep call;
    call.kind = engine::SequencerStep::Kind::Callback;
    // A callback step gets a do-nothing function when the caller passes none, so it is not left
    // with an empty std::function to call.
    call.callback = started ? std::move(started) : [] {};
    engine::SequencerStep wait;
    wait.kind = engine::SequencerStep::Kind::Interval;
    wait.duration = seconds;
    return ui::AddAnimationOnRequest(button.GetEngine().CreateObject(name, &button.GetObject()), {call, wait});
  }
  // The letters row 2 shows, "-" for a free or hidden button.
  std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    for (SkillHandler* button : Row(2)) letters.push_back(Letter(*button));
    return letters;
  }
  // Replaces the second hero's hand and fills its buttons without going through ShowSkillButtons,
  // so neither the row's visibility nor playability is touched.
  void Deal(const std::vector<int>& hand) {
    stage[2]->m_Hand.clear();
    for (const int k : hand) stage[2]->m_Hand.push_back(skills[static_cast<std::size_t>(k)]);
    view->SetupSkillButtons(*stage[2], 2, nullptr);
  }

  fight_testing::RaidScreen built;
  std::vector<Raid::SkillPtr> skills;  // A, B, C, D
  Raid::SkillPtr ultimate;
  std::vector<Raid::CharacterPtr> stage;
  CharacterHandler* view = nullptr;
};

// Orders follow the place in the hand, not the button. Leaving out B puts C on the second button
// yet keeps its order 3, while a null entry leaves a gap and C stays on the third button.
TEST_F(HandRowsTest, ARowIsFilledFromTheHandLeavingOutExcludedCardsAndEmptyEntries) {
  ASSERT_GE(skills.size(), 3u);
  Raid::Character& second = *stage[2];
  const struct {
    const char* name;
    std::vector<int> hand;  // indices into `skills`, -1 for an empty entry
    std::vector<std::string> excluded;
    std::vector<std::string> shown;
    std::vector<int> orders;  // of the filled buttons
  } cases[] = {
      {"excluding the middle card", {0, 1, 2}, {"B"}, {"A", "C", "-", "-"}, {1, 3}},
      {"an empty middle entry", {0, -1, 2}, {}, {"A", "-", "C", "-"}, {1, 3}},
  };
  for (const auto& c : cases) {
    second.m_Hand.clear();
    for (const int k : c.hand) second.m_Hand.push_back(k < 0 ? nullptr : skills[static_cast<std::size_t>(k)]);
    std::vector<std::string> excluded;
    for (const std::string& letter : c.excluded) excluded.push_back(Id(letter[0] - 'A'));
    // An empty list is passed as null, which also covers the call without exclusions.
    view->SetupSkillButtons(second, 2, c.excluded.empty() ? nullptr : &excluded);
    std::vector<std::string> shown;
    std::vector<int> orders;
    for (SkillHandler* button : Row(2)) {
      shown.push_back(Letter(*button));
      if (shown.back() != "-") orders.push_back(button->m_BaseCanvasOrder);
    }
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_EQ(orders, c.orders) << c.name;
  }
}

TEST_F(HandRowsTest, ADeadHeroFillsItsRowButDoesNotShowIt) {
  stage[2]->m_Hand = {skills[0]};
  fight::RaidUIManager& screen = The(built.screen);
  screen.ShowCharacterSkillButtons(false, 2);
  stage[2]->m_IsAlive = false;
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  // The hidden row was still filled, so the card is there although the hero is dead.
  EXPECT_EQ(Row(2).front()->m_Skill, skills[0]);

  stage[2]->m_IsAlive = true;
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_TRUE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  EXPECT_TRUE(Row(2).front()->GetObject().ActiveSelf());
  EXPECT_EQ(Shown(*Row(1).front()), "-") << "the first hero's row is not this view's";

  view->HideSkillButtons(stage);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  // Hiding the row also leaves its buttons without skills, which goes further than making it
  // invisible.
  for (SkillHandler* button : Row(2)) EXPECT_EQ(button->m_Skill, nullptr);

  // A view whose character is not on the stage changes nothing.
  view->m_Id = "absent";
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
}

// With A and B dealt, the third button is the first free one. D has to use the ordinary draw and
// the ultimate its own, which the counter in the animation's callback tells apart.
TEST_F(HandRowsTest, ADrawnCardTakesTheFirstFreeButtonWithTheDrawOfItsKind) {
  ASSERT_EQ(skills.size(), 4u);
  ASSERT_NE(ultimate, nullptr);
  stage[2]->m_Skills = skills;
  stage[2]->m_Ultimate = ultimate;
  const struct {
    const char* name;
    bool drawUltimate;
    std::vector<std::string> shown;
    int ultimateDraws;
  } cases[] = {{"a card", false, {"A", "B", "D", "-"}, 0}, {"the ultimate", true, {"A", "B", "U", "-"}, 1}};
  for (const auto& c : cases) {
    Deal({0, 1});
    int ultimateDraws = 0;
    for (SkillHandler* button : Row(2)) {
      // The callback captures this pass's local counter by reference, so the pointer is cleared at
      // the end of the pass before the counter goes out of scope.
      button->m_UltimateDrawAnimation =
          &Animation(*button, "UltimateDraw", 0.2f, [&ultimateDraws] { ++ultimateDraws; });
    }
    view->AddCardToHand(stage, c.drawUltimate ? *ultimate->m_SkillDefId : Id(3));
    h.StepFor(1.5f);
    EXPECT_EQ(Letters(), c.shown) << c.name;
    // The third button has index 2, which gives order 3.
    EXPECT_EQ(Row(2)[2]->m_BaseCanvasOrder, 3) << c.name;
    EXPECT_EQ(ultimateDraws, c.ultimateDraws) << c.name;
    for (SkillHandler* button : Row(2)) button->m_UltimateDrawAnimation = nullptr;
  }
  // A card the character does not have, or a character off the stage,
  // draws nothing.
  Deal({0});
  view->AddCardToHand(stage, "skill_nobody_has");
  view->m_Id = "absent";
  view->AddCardToHand(stage, Id(1));
  EXPECT_EQ(Letters(), (std::vector<std::string>{"A", "-", "-", "-"}));
}

// The same discard of A ends in two ways. Left alone, B and C move one button left; when D is
// drawn into the freed button first, B and C stay where they are.
TEST_F(HandRowsTest, ADiscardMovesTheLaterCardsLeftUnlessADrawIntoItsButtonCutsItShort) {
  ASSERT_EQ(skills.size(), 4u);
  stage[2]->m_Skills = skills;
  const struct {
    const char* name;
    bool drawDuringDiscard;
    std::vector<std::string> shown;
  } cases[] = {{"discarded", false, {"B", "C", "-", "-"}}, {"a draw cuts it short", true, {"D", "B", "C", "-"}}};
  for (const auto& c : cases) {
    Deal({0, 1, 2});
    SkillHandler& first = *Row(2)[0];
    first.m_DiscardAnimation = &Animation(first, "Discard", 0.3f);
    engine::TaskHandle discard = engine::StartTask(*view, view->RemoveCardFromHand(stage, Id(0)));
    // Stops 0.1 seconds into a 0.3 second discard: the card is already cleared, but the shift has
    // not begun.
    h.StepFor(0.1f);
    EXPECT_EQ(Letters(), (std::vector<std::string>{"-", "B", "C", "-"})) << c.name << ": nothing moves during it";
    if (c.drawDuringDiscard) view->AddCardToHand(stage, Id(3));
    // Waiting on the handle makes sure the discard has run to its end, including its reaction to
    // an interruption, before the row is read.
    ASSERT_TRUE(h.StepUntil([&] { return discard.IsDone(); }, 50)) << c.name;
    h.StepFor(1.0f);
    EXPECT_EQ(Letters(), c.shown) << c.name;
    EXPECT_FALSE(Row(2)[3]->GetObject().ActiveSelf()) << c.name;
    // A flag left set would make the next discard from this button skip its shift.
    EXPECT_FALSE(first.m_DiscardAnimationInterrupted) << c.name << ": the flag serves one discard";
    first.m_DiscardAnimation = nullptr;
  }
}

}  // namespace

}  // namespace fight

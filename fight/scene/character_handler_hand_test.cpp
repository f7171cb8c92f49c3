#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "fight/cards/hand_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/client/raid_ui_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/testing/raid_screen.h"
#include "fight/testing/screen_fixture.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace {

using engine::testing::The;

// The fight screen's rows over the shipped content, and two heroes of the
// local side (the second one's view fills row 2) with an enemy between
// them on the stage.
struct HandRowsTest : fight_testing::ScreenFixture, ::testing::Test {
  HandRowsTest() {
    LoadShippedContent();
    Raid::SimConfig config;
    config.m_SimulationType = Raid::SimulationType::PVP;
    config.m_RaidDefId = "raid_0001";
    config.m_MaxRounds = 10;
    built = fight_testing::BuildRaidScreen(e, config);
    for (const SkillDef* def : GameUtils::GameData().GetAllSkills()) {
      if (!def->m_IsPassive && skills.size() < 3) skills.push_back(SkillInstance(*def).ToSimSkill());
    }
    stage = {Hero("first", true), Hero("foe", false), Hero("second", true)};
    engine::Object& object = e.CreateObject("View");
    view = &object.Add<CharacterHandler>();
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
  std::string Shown(const SkillHandler& button) {
    if (!button.GetObject().ActiveSelf() || button.m_Skill == nullptr) return "-";
    return button.m_Skill->m_SkillDefId.value_or("?");
  }
  std::string Id(int k) { return skills[static_cast<std::size_t>(k)]->m_SkillDefId.value_or("?"); }
  // "A", "B" or "C" for the card a button shows, "-" for none.
  std::string Letter(const SkillHandler& button) {
    const std::string id = Shown(button);
    for (int k = 0; k < 3; ++k) {
      if (id == Id(k)) return std::string(1, static_cast<char>('A' + k));
    }
    return "-";
  }

  fight_testing::RaidScreen built;
  std::vector<Raid::SkillPtr> skills;
  std::vector<Raid::CharacterPtr> stage;
  CharacterHandler* view = nullptr;
};

TEST_F(HandRowsTest, ARowIsFilledFromTheHandLeavingOutExcludedCardsAndEmptyEntries) {
  ASSERT_EQ(skills.size(), 3u);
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
  RaidUIManager& screen = The(built.screen);
  screen.ShowCharacterSkillButtons(false, 2);
  stage[2]->m_IsAlive = false;
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  EXPECT_EQ(Row(2).front()->m_Skill, skills[0]);

  stage[2]->m_IsAlive = true;
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_TRUE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  EXPECT_TRUE(Row(2).front()->GetObject().ActiveSelf());
  EXPECT_EQ(Shown(*Row(1).front()), "-") << "the first hero's row is not this view's";

  view->HideSkillButtons(stage);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
  for (SkillHandler* button : Row(2)) EXPECT_EQ(button->m_Skill, nullptr);

  // A view whose character is not on the stage changes nothing.
  view->m_Id = "absent";
  view->ShowSkillButtons(stage, nullptr);
  EXPECT_FALSE(The(screen.m_HandCharacter2).GetObject().ActiveSelf());
}

}  // namespace

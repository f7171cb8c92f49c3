// The perk slot's presses during a fight, on the fight's own test bench: a
// rune perk opens the skill it changes as the player's character carries
// it, and a perk's details go over the fight's summary tab.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/perk_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/testing/the.h"
#include "engine/ui/canvas.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/testing/detail_popups.h"
#include "fight/testing/gameplay_scene.h"
#include "fight/testing/hud_fixture.h"
#include "menus/perks/perk_slot_layout.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"

namespace menus {
namespace {

using engine::testing::The;

class PerkSlotInFight : public fight_testing::HudFixture {
 protected:
  PerkSlotInFight() : scene(fight_testing::BuildGameplayScene(e)) {
    engine::Object& holder = e.CreateObject("HudPerk", canvasObject);
    BuildPerkSlot(holder, 64.0f);
    slot = holder.Get<fight::PerkSlotHandler>();
  }
  static const PerkDef& Perk(const std::string& id) { return GameUtils::GameData().GetPerkById(id); }
  // A fight character of `heroId` on the player's side or not, carrying
  // `skills` at level 3.
  Raid::CharacterPtr Fighter(const std::string& heroId, bool player, const std::vector<std::string>& skills) {
    Raid::CharacterPtr fighter = Character(heroId, 100, true, player);
    fighter->m_DefId = heroId;
    for (const std::string& id : skills) {
      Raid::SkillPtr skill = Skill(id, 3);
      skill->m_CosmeticLevel = 1;
      fighter->m_Skills.push_back(skill);
    }
    return fighter;
  }

  fight_testing::GameplayScene scene;
  fight::PerkSlotHandler* slot = nullptr;
};

TEST_F(PerkSlotInFight, ARunePerkOpensItsSkillAsThePlayersCharacterOfItsHeroCarriesIt) {
  fight_testing::DetailPopups popups(h);
  // perk_0009 puts its rune on skill_0010, a skill of hero_0004.
  const PerkDef& rune = Perk("perk_0009");
  struct Case {
    const char* name;
    const PerkDef* perk;
    std::vector<Raid::CharacterPtr> characters;
    bool opens;
  };
  const Case cases[] = {
      {"the player's hero with the skill",
       &rune,
       {Fighter("hero_0001", true, {"skill_0010"}), Fighter("hero_0004", true, {"skill_0001", "skill_0010"})},
       true},
      {"only the other side's hero carries it", &rune, {Fighter("hero_0004", false, {"skill_0010"})}, false},
      {"the player's hero without the skill", &rune, {Fighter("hero_0004", true, {"skill_0001"})}, false},
      {"an item perk", &Perk("perk_0004"), {Fighter("hero_0004", true, {"skill_0010"})}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene.game->m_Simulator->m_StageCharacters = c.characters;
    The(slot).Setup(c.perk, std::nullopt, Raid::RarityType::LEGENDARY);
    The(slot).OpenSkillDetails();
    const std::vector<std::string> opened = popups.Take();
    if (!c.opens) {
      EXPECT_TRUE(opened.empty());
      continue;
    }
    ASSERT_EQ(opened.size(), 1u);
    // Shown only to read: the view-only flag, no owned record.
    EXPECT_EQ(opened[0].rfind("skill skill_0010 ", 0), 0u) << opened[0];
    EXPECT_NE(opened[0].find("instance=none flags=0,0,1"), std::string::npos) << opened[0];
  }
}

TEST_F(PerkSlotInFight, APerksDetailsGoOverTheFightsSummaryTab) {
  fight_testing::DetailPopups popups(h);
  fight::TabSummaryHandler& summary = The(scene.summaryTab);
  summary.SetCanvasSortingPriority(true);
  HeroVariantDef::HeroPerkUnlockInfo record;
  record.m_PerkDef = &Perk("perk_0006");
  record.m_IsUnlocked = true;
  The(slot).Setup(record.m_PerkDef, record, Raid::RarityType::LEGENDARY);
  The(slot).OpenPerkDetails();
  EXPECT_EQ(The(summary.GetObject().Get<engine::Canvas>()).SortingOrder(),
            fight::TabSummaryHandler::kRestingSortingOrder);
}

}  // namespace
}  // namespace menus

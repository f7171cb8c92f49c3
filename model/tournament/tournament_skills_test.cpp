// The skills of a tournament entry: edited, saved and default skills at the
// tournament's level, and the skills a hero may equip in the tournament.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "model/player/player_data.h"
#include "model/testing/catalogue_fixture.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"

namespace {

using Model::TournamentPlayer;

// The tests count on the fixture's catalogue holding hero_0201 with skill_0201 and skill_0202, and
// on hero_0999 and skill_0999 being unknown to it.
class TournamentSkillsTest : public model_testing::CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    // Set explicitly so that the level checks below can tell the tournament's level from one a
    // skill brings along.
    tournament.m_Level = 7;
  }

  // Reads the id through the resolved definition, so a match also shows that the skill was found
  // in the game data.
  static std::vector<std::string> Ids(const std::vector<SkillInstance>& skills) {
    std::vector<std::string> ids;
    for (const SkillInstance& skill : skills) ids.push_back(skill.m_SkillDef->m_Id);
    return ids;
  }

  static std::vector<Raid::AssetId> Skills(const std::vector<std::string>& ids) {
    std::vector<Raid::AssetId> skills;
    for (const std::string& id : ids) skills.emplace_back(id, std::nullopt);
    return skills;
  }

  Model::Tournament tournament;
  TournamentPlayer player;
};

// Two skills alternate over the six default slots, so a comparison with this list fails if
// duplicates are removed or the slot order changes.
const std::vector<std::string> kDefaults = {"skill_0201", "skill_0202", "skill_0201",
                                            "skill_0202", "skill_0201", "skill_0202"};

TEST_F(TournamentSkillsTest, WithoutACurrentTournamentThereAreNoSkills) {
  EXPECT_TRUE(player.GetHeroSkills("hero_0201", nullptr).empty());
  EXPECT_TRUE(player.CopyHeroSkills("hero_0201", nullptr).empty());
  EXPECT_TRUE(player.GetAvailableSkills("hero_0201", nullptr, nullptr).empty());
  // GetHeroSkills returns on the null tournament before it reaches the step that stores defaults.
  EXPECT_EQ(player.m_HeroEquipments->Find("hero_0201"), nullptr) << "nothing filled in";
}

TEST_F(TournamentSkillsTest, AHeroWithoutSkillsGetsItsDefaultsAtTheTournamentLevel) {
  const std::vector<SkillInstance> skills = player.GetHeroSkills("hero_0201", &tournament);
  EXPECT_EQ(Ids(skills), kDefaults);
  for (const SkillInstance& skill : skills) {
    EXPECT_EQ(skill.m_Level, 7);
    EXPECT_EQ(skill.m_CosmeticLevel, 0);
    EXPECT_FALSE(skill.m_IsCollectible());
  }
  ASSERT_NE(player.m_HeroEquipments->Find("hero_0201"), nullptr) << "the defaults are saved";
  EXPECT_EQ(player.m_HeroEquipments->At("hero_0201")->size(), 6u);
  // This second read takes the saved path, since the first call stored the defaults; the result
  // has to be the same.
  EXPECT_EQ(Ids(player.CopyHeroSkills("hero_0201", &tournament)), kDefaults);
}

TEST_F(TournamentSkillsTest, WithAPendingSelectionTheDefaultsGoIntoIt) {
  // Setting only a team is enough to open a selection. Its skill dictionary starts out empty, so
  // the hero still falls back to the defaults.
  player.SetHeroTeam({"hero_0201"});
  EXPECT_EQ(Ids(player.GetHeroSkills("hero_0201", &tournament)), kDefaults);
  ASSERT_NE(player.m_SelectionRequest->m_HeroEquipments->Find("hero_0201"), nullptr);
  EXPECT_EQ(player.m_HeroEquipments->Find("hero_0201"), nullptr);
}

TEST_F(TournamentSkillsTest, EditedSkillsComeBeforeSavedOnes) {
  (*player.m_HeroEquipments)["hero_0201"] = Skills({"skill_0202"});
  EXPECT_EQ(Ids(player.GetHeroSkills("hero_0201", &tournament)), std::vector<std::string>{"skill_0202"});
  Model::HeroId hero;
  hero.m_DefId = "hero_0201";
  // The edit hides the saved skill_0202. Of its two ids only skill_0201 is known, so two ids give
  // one card.
  player.SetHeroEquipment(hero, Skills({"skill_0201", "skill_0999"}));
  EXPECT_EQ(Ids(player.GetHeroSkills("hero_0201", &tournament)), std::vector<std::string>{"skill_0201"})
      << "an unknown skill gives no card";
}

// An empty saved array isn't usable, so the defaults are looked up, but they are discarded again
// once the entry turns out to be present. Both the result and the entry must remain empty.
TEST_F(TournamentSkillsTest, ASavedEmptyEntryStaysEmpty) {
  (*player.m_HeroEquipments)["hero_0201"] = std::vector<Raid::AssetId>();
  EXPECT_TRUE(player.GetHeroSkills("hero_0201", &tournament).empty());
  EXPECT_TRUE(player.m_HeroEquipments->At("hero_0201")->empty());
}

// The lookup of the hero throws inside GetHeroSkills, and the caller sees only an empty list.
TEST_F(TournamentSkillsTest, AnUnknownHeroHasNoSkills) {
  EXPECT_TRUE(player.GetHeroSkills("hero_0999", &tournament).empty());
}

TEST_F(TournamentSkillsTest, AvailableSkillsAreTheHerosCollectableOnesOwnedWhenChecked) {
  // Passing no player is fine here because the ownership check is still off.
  const std::vector<SkillInstance> all = player.GetAvailableSkills("hero_0201", &tournament, nullptr);
  EXPECT_EQ(Ids(all), (std::vector<std::string>{"skill_0201", "skill_0202"}));
  for (const SkillInstance& skill : all) EXPECT_EQ(skill.m_Level, 7);

  tournament.m_ValidateOwnership = true;
  Model::PlayerData owner;
  // An owner without skills gets none; adding skill_0202 below then lets exactly that one through.
  EXPECT_TRUE(player.GetAvailableSkills("hero_0201", &tournament, &owner).empty());
  owner.m_SkillData.Add("skill_0202", Model::SkillData());
  EXPECT_EQ(Ids(player.GetAvailableSkills("hero_0201", &tournament, &owner)), std::vector<std::string>{"skill_0202"});
}

}  // namespace

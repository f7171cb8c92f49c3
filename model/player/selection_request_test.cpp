/*
 * Checks pruning and applying against a small account of two hero instances, i1 and i2, which have
 * the same skills and perks. Each test fills a request through the setters, prunes or applies it,
 * and then reads the request or the account back. The account has i1 selected for hero_1, so
 * choosing i2 there is a real change.
 */
#include "model/player/selection_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Model {
namespace {

class SelectionRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* id : {"i1", "i2"}) {
      Raid::SkinInstanceData hero(std::string("variant_") + id, 1);
      hero.m_Id = id;
      hero.m_Equipment = std::vector<Raid::AssetId>{Skill("s1"), Skill("s2")};
      // Written through m_Perks without filling it first, so the constructor must already have set
      // it.
      hero.m_Perks->m_Equipment = {"perk_1"};
      heroes_.push_back(hero);
    }
    heroData_["hero_1"].m_Selected = HeroId::FromSkinInstance(heroes_[0]);
  }

  static Raid::AssetId Skill(const char* id) { return Raid::AssetId(id, std::nullopt); }
  HeroId IdOf(std::size_t index) const { return HeroId::FromSkinInstance(heroes_[index]); }

  std::vector<Raid::SkinInstanceData> heroes_;
  SelectionRequest::HeroDataMap heroData_;
  std::vector<std::string> team_{"hero_1", "hero_2"};
};

TEST_F(SelectionRequestTest, ASelectionEqualToTheAccountIsPrunedToNothing) {
  SelectionRequest request;
  request.SetHeroTeam(team_);
  request.SetHeroSelection("hero_1", IdOf(0));
  request.SetHeroSkills(IdOf(0), {Skill("s1"), Skill("s2")});
  request.SetHeroPerks(IdOf(1), {"perk_1"});
  // The first entry has only skills and the second only perks; each null half counts as unchanged,
  // so both entries go.
  EXPECT_FALSE(request.PruneUnchanged(team_, &heroData_, &heroes_, false));
  EXPECT_FALSE(request.m_HeroTeam);
  EXPECT_EQ(request.m_HeroSelection->Count(), 0u);
  EXPECT_TRUE(request.m_HeroEquipments->empty()) << "two consecutive unchanged entries are both removed";
}

TEST_F(SelectionRequestTest, APrefixOfTheSkillsIsAChangeAndAShorterTeamToo) {
  SelectionRequest request;
  request.SetHeroSkills(IdOf(0), {Skill("s1")});
  EXPECT_TRUE(request.PruneHeroEquipments(&heroes_));
  request.SetHeroTeam({"hero_1", "hero_2", "hero_3"});
  EXPECT_TRUE(request.PruneHeroTeam(team_)) << "a position the current team lacks is changed";
  EXPECT_TRUE(request.m_HeroTeam);
}

TEST_F(SelectionRequestTest, SkillsThenPerksOnOneHeroMakeOneEntry) {
  SelectionRequest request;
  request.SetHeroSkills(IdOf(0), {Skill("s3")});
  // The second setter must find the entry of the first, or the perks would land in a separate one.
  request.SetHeroPerks(IdOf(0), {"perk_2"});
  ASSERT_EQ(request.m_HeroEquipments->size(), 1u);
  EXPECT_EQ(request.GetHeroPerks(IdOf(0)), std::vector<std::string>{"perk_2"});
  SelectionRequest::HeroSkills skills;
  request.CollectHeroSkills(skills);
  EXPECT_EQ(skills.at(IdOf(0)).size(), 1u);
  request.ApplyEquipmentsTo(heroes_);
  EXPECT_EQ(heroes_[0].m_Perks->m_Equipment, std::vector<std::string>{"perk_2"});
  EXPECT_EQ(heroes_[0].m_Equipment->size(), 1u);
}

TEST_F(SelectionRequestTest, ForceDropsEveryKnownHerosChoiceAndKeepsUnknownOnes) {
  SelectionRequest request;
  request.SetHeroSelection("hero_1", IdOf(1));
  request.SetHeroSelection("hero_9", IdOf(1));
  // The choice of i2 differs from the selected i1, yet force drops it; hero_9 has no account
  // record, so it remains and the result is true.
  EXPECT_TRUE(request.PruneHeroSelection(&heroData_, true));
  EXPECT_EQ(request.m_HeroSelection->Count(), 1u);
  EXPECT_NE(request.m_HeroSelection->Find("hero_9"), nullptr);
  request.ApplyHeroSelectionTo(heroData_);
  EXPECT_TRUE(heroData_.At("hero_9").m_Selected);
}

}  // namespace
}  // namespace Model

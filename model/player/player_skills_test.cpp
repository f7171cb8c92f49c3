// Skill holdings, cards with their runes, counts, granted copies and
// confirmed upgrades.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/defs/skill_def.h"
#include "model/testing/account_fixture.h"

namespace {

using Model::PlayerData;
using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kSpellsGoal = 16;

class PlayerSkillsTest : public model_testing::AccountFixture {
 protected:
  // A collectible instance of the skill under the collectible id.
  void HoldCollectible(const std::string& skillId, const std::string& collectibleId, int32_t level = 1) {
    // Only the collectible list is filled, so the holding still has no plain card. Later calls add
    // behind earlier ones, which the first-collectible test relies on.
    auto record = std::make_shared<Raid::SkillInstanceData>(level, 0, skillId);
    auto data = std::make_shared<Raid::CollectibleData>();
    data->m_Id = collectibleId;
    record->m_Collectible = data;
    player.m_SkillData[skillId].AddCollectible(record);
  }

  // Built from the definition alone and never put into the player's holdings, so it also serves
  // for cards that nobody holds.
  SkillInstance Card(const std::string& skillId, int32_t level) {
    SkillInstance card(manager.GetSkillById(skillId));
    card.m_Level = level;
    return card;
  }
};

TEST_F(PlayerSkillsTest, CopiesOfANewSkillMakeTheCardFirstAndTheRestSpare) {
  struct Case {
    std::optional<int32_t> heldCopies;
    int32_t count;
    bool held;
    int32_t copies;
  };
  // For an unheld skill one copy is used up as the card itself, so 3 given leave 2 spare. A record
  // that exists, even with 0 copies and no card, takes the full count: 0 plus 4 gives 4, and 5
  // minus 2 gives 3. A count of 0 or below leaves an unheld skill unheld.
  for (const Case& c : {Case{std::nullopt, 1, true, 0}, Case{std::nullopt, 3, true, 2}, Case{5, -2, true, 3},
                        Case{0, 4, true, 4}, Case{std::nullopt, 0, false, 0}, Case{std::nullopt, -1, false, 0}}) {
    PlayerData fresh;
    if (c.heldCopies) fresh.m_SkillData["skill_0311"].m_Copies = *c.heldCopies;
    fresh.AddSkillCopies(std::string("skill_0311"), c.count);
    EXPECT_EQ(fresh.HasSkill("skill_0311"), c.held) << c.count;
    EXPECT_EQ(fresh.GetSkillCopies("skill_0311"), c.copies) << c.count;
    if (!c.heldCopies && c.held) {
      ASSERT_TRUE(fresh.m_SkillData.At("skill_0311").m_Base);
      EXPECT_EQ(fresh.m_SkillData.At("skill_0311").m_Base->m_Level, 1) << "the rarity's initial level";
      EXPECT_TRUE(fresh.IsSkillNew("skill_0311"));
    }
  }
  // Only the first two of the six cases make a new card, so each call is recorded twice; adding to
  // an existing record reports nothing.
  EXPECT_EQ(services.Count("CheckSkillCollectionAchievements"), 2);
  EXPECT_EQ(services.Count("GoalQuestIncrements " + std::to_string(kSpellsGoal)), 2);
}

TEST_F(PlayerSkillsTest, CopiesOfNoSkillAreRefusedWithAnErrorLine) {
  // An empty id and a null id are treated alike: each logs the line once and leaves no record.
  player.AddSkillCopies(std::string(), 2);
  player.AddSkillCopies(std::nullopt, 2);
  const std::vector<std::string> errors = Errors();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), "Trying to add skill copies of a null skill id."), 2);
  EXPECT_EQ(player.m_SkillData.Count(), 0u);
}

TEST_F(PlayerSkillsTest, HoldingsWithoutAPlainCard) {
  HoldCollectible("skill_0301", "c-1");
  player.m_SkillData["skill_0302"].m_Copies = 2;
  Hold("skill_0303");
  player.m_SkillData["skill_0304"].m_Copies = -1;
  struct Case {
    std::string skill;
    bool withoutBase;
    bool copiesOnly;
  };
  // skill_0301 lacks the plain card but has a collectible, so it isn't copies only. skill_0302 has
  // 2 copies and no card, so both answers are true. The -1 copies of skill_0304 answer like the
  // unheld skill_0305.
  for (const Case& c :
       {Case{"skill_0301", true, false}, Case{"skill_0302", true, true}, Case{"skill_0303", false, false},
        Case{"skill_0304", false, false}, Case{"skill_0305", false, false}}) {
    EXPECT_EQ(player.HasSkillWithoutBase(c.skill), c.withoutBase) << c.skill;
    EXPECT_EQ(player.HasSkillCopiesOnly(c.skill), c.copiesOnly) << c.skill;
  }
}

TEST_F(PlayerSkillsTest, TheUpgradeCostIsTheStepOfTheCardsLevel) {
  struct Case {
    std::string skill;
    int32_t level;
    int32_t cost;
    std::string error;
  };
  // Level 2 has a step costing 20. Level 3 is the maximum of skill_0311 and level 0 lies below the
  // first step, so both cost 0, each with its own error line.
  for (const Case& c : {Case{"skill_0301", 2, 20, ""}, Case{"skill_0311", 2, 20, ""},
                        Case{"skill_0311", 3, 0, "it's at max level Archer skill 1"},
                        Case{"skill_0311", 0, 0, "but the level is out of bounds"}}) {
    const SkillInstance card = Card(c.skill, c.level);
    const std::size_t before = Errors().size();
    EXPECT_EQ(player.GetSkillUpgradeSoftCost(&card), c.cost) << c.skill << " " << c.level;
    if (c.error.empty()) {
      EXPECT_EQ(Errors().size(), before);
    } else {
      EXPECT_THAT(Errors(), Contains(HasSubstr(c.error)));
    }
  }
  const SkillInstance card = Card("skill_0301", 2);
  // The optional level replaces the card's own: the card stays at level 2, yet the step of level 5
  // is priced.
  EXPECT_EQ(player.GetSkillUpgradeSoftCost(&card, 5), 50) << "the cost from another level";
  EXPECT_EQ(player.GetSkillUpgradeSoftCost(nullptr), 0);
}

TEST_F(PlayerSkillsTest, AnUpgradeNeedsALevelBelowTheMaximumTheCopiesAndTheSoftCurrency) {
  struct Case {
    std::string skill;
    int32_t level;
    int32_t copies;
    int32_t soft;
    bool can;
  };
  // The first case meets the limits exactly with 2 copies and 20 soft; one copy or one soft less
  // is refused. At the maximum level, 9 copies and 999 soft don't help. Level 10 of skill_0301 is
  // refused with or without copies.
  for (const Case& c : {Case{"skill_0301", 2, 2, 20, true}, Case{"skill_0301", 2, 1, 20, false},
                        Case{"skill_0301", 2, 2, 19, false}, Case{"skill_0311", 3, 9, 999, false},
                        Case{"skill_0301", 10, 0, 1000, false}, Case{"skill_0301", 10, 5, 1000, false}}) {
    PlayerData fresh;
    fresh.m_SkillData[c.skill].m_Copies = c.copies;
    fresh.m_SoftCurrency = c.soft;
    const SkillInstance card = Card(c.skill, c.level);
    EXPECT_EQ(fresh.CanUpgradeSkill(&card, c.level), c.can) << c.skill << " at " << c.level;
  }
  EXPECT_FALSE(player.CanUpgradeSkill(nullptr, 1));
}

TEST_F(PlayerSkillsTest, AConfirmedUpgradeTakesTheCostRaisesBothLevelsAndGivesExperience) {
  struct Case {
    int32_t level;
    int32_t copiesLeft;
    int32_t softLeft;
    int32_t experience;
  };
  // From level 2: 2 copies, 20 soft, 10 experience. From level 10 no copies
  // are needed and none are given back.
  for (const Case& c : {Case{2, 3, 80, 10}, Case{10, 5, 0, 50}}) {
    // From level 2, 5 copies less 2 leave 3 and 100 soft less 20 leave 80. From level 10 the cost
    // takes all 100 soft. That upgrade goes through although CanUpgradeSkill refuses level 10
    // above, so UpgradeSkill doesn't repeat that check.
    PlayerData fresh;
    fresh.m_SkillData["skill_0301"] =
        Model::SkillData(std::make_shared<Raid::SkillInstanceData>(c.level, 0, "skill_0301"));
    fresh.m_SkillData.At("skill_0301").m_Copies = 5;
    fresh.m_SoftCurrency = 100;
    SkillInstance card(*fresh.m_SkillData.At("skill_0301").m_Base, std::nullopt);
    EXPECT_EQ(fresh.UpgradeSkill(card.GetId(), card), c.experience);
    EXPECT_EQ(fresh.GetSkillCopies("skill_0301"), c.copiesLeft) << c.level;
    EXPECT_EQ(fresh.m_SoftCurrency, c.softLeft) << c.level;
    EXPECT_EQ(card.m_Level, c.level + 1);
    EXPECT_EQ(fresh.m_SkillData.At("skill_0301").m_Base->m_Level, c.level + 1);
    EXPECT_EQ(fresh.m_Experience, c.experience);
  }

  // skill_0302 has no holding, so there is no stored level to raise; the upgrade still returns its
  // experience and must not create a record.
  SkillInstance loose = Card("skill_0302", 2);
  player.m_SoftCurrency = 100;
  EXPECT_EQ(player.UpgradeSkill(loose.GetId(), loose), 10) << "a card without a held record raises only the card";
  EXPECT_EQ(loose.m_Level, 3);
  EXPECT_FALSE(player.HasSkill("skill_0302"));
}

TEST_F(PlayerSkillsTest, UnflaggingTellsTheBackendOnlyForAFlaggedInstance) {
  EXPECT_FALSE(player.IsSkillNew("skill_0301"));
  EXPECT_FALSE(player.IsSkillNew(""));
  player.UnflagNewSkill("skill_0301");
  EXPECT_TRUE(services.calls.empty());
  // The id is listed twice: one call removes both entries, leaves c-1 and tells the backend once.
  player.m_NewSkillInstances = std::vector<std::string>{"skill_0301", "c-1", "skill_0301"};
  player.UnflagNewSkill("skill_0301");
  EXPECT_EQ(player.m_NewSkillInstances, std::vector<std::string>{"c-1"});
  EXPECT_EQ(services.calls, std::vector<std::string>{"MarkSkillSeen skill_0301"});
}

TEST_F(PlayerSkillsTest, ASkillCardNeedsItsHeroAndTakesTheBaseElseTheFirstCollectible) {
  HoldCollectible("skill_0301", "c-1", 4);
  HoldCollectible("skill_0301", "c-2", 5);
  EXPECT_FALSE(player.GetSkillInstance("skill_0301").has_value()) << "the hero is not owned";
  Own("hero_0301", "hero_0301_variant_00", "hero_0301_variant_00", {}, {"perk_0302"});
  std::optional<SkillInstance> card = player.GetSkillInstance("skill_0301");
  ASSERT_TRUE(card.has_value());
  EXPECT_EQ(card->GetId(), "c-1");
  EXPECT_EQ(card->m_RuneId, "rune_0301");
  Hold("skill_0301", 2);
  // Emptying the list leaves the plain card and then c-3 alone, so getting the skill id back shows
  // that the plain card goes before a collectible.
  player.m_SkillData.At("skill_0301").m_Collectibles.Clear();
  HoldCollectible("skill_0301", "c-3", 6);
  EXPECT_EQ(player.GetSkillInstance("skill_0301")->GetId(), "skill_0301");
  EXPECT_FALSE(player.GetSkillInstance("skill_0302").has_value());

  const SkillInstance base = *player.GetSkillInstance("skill_0301");
  // The id is looked up inside the holding of the card's skill, and an id not found there gives
  // null. Pointers are compared, so the result must be the held record itself, not a copy.
  EXPECT_EQ(player.GetSkillInstanceData("skill_0301", base), player.m_SkillData.At("skill_0301").m_Base);
  EXPECT_EQ(player.GetSkillInstanceData("c-3", base)->m_Level, 6);
  EXPECT_EQ(player.GetSkillInstanceData("c-9", base), nullptr);
  EXPECT_EQ(player.GetSkillInstanceDataOf(Card("skill_0302", 1)), nullptr);
}

TEST_F(PlayerSkillsTest, CardListsAndCountsWalkTheHoldingsInOrder) {
  Hold("skill_0302", 3);
  HoldCollectible("skill_0302", "c-1", 7);
  Hold("skill_0311", 2);
  Hold("skill_0301", 1);
  std::vector<std::string> ids;
  for (const SkillInstance& card : player.GetAllSkillInstances()) ids.push_back(card.GetId());
  // Cards come in the order the skills were first held, not by id, and a skill's plain card
  // precedes its collectibles.
  EXPECT_EQ(ids, (std::vector<std::string>{"skill_0302", "c-1", "skill_0311", "skill_0301"}));
  EXPECT_EQ(player.GetSkillInstancesOf("skill_0302").size(), 2u);
  EXPECT_TRUE(player.GetSkillInstancesOf("skill_0399").empty());
  // Three cards but two skills: the plain card of skill_0302 and c-1 are listed separately but
  // counted once.
  EXPECT_EQ(player.GetHeroSkillInstances("hero_0301", std::nullopt).size(), 3u);
  EXPECT_EQ(player.CountHeroSkills("hero_0301"), 2);
  EXPECT_EQ(player.CountHeroSkills("hero_0302"), 1);
  EXPECT_EQ(player.CountSkillsOfRarity(Raid::RarityType::COMMON), 2);
  // The 7 is the level of c-1, so collectibles take part in the maximum; with no held card of a
  // rarity the result is 0.
  EXPECT_EQ(player.GetMaxSkillLevelOfRarity(Raid::RarityType::COMMON), 7);
  EXPECT_EQ(player.GetMaxSkillLevelOfRarity(Raid::RarityType::EPIC), 0);
}

TEST_F(PlayerSkillsTest, AnAddedInstanceBecomesThePlainCardAndIsFlaggedOnce) {
  Hold("skill_0301", 1, 4);
  // The level 1 card is replaced by one at level 3 while its 4 copies stay. A second add neither
  // turns into a copy nor flags the id again.
  EXPECT_EQ(player.AddSkillInstance(Raid::SkillInstanceData(3, 1, "skill_0301"), true), "skill_0301");
  EXPECT_EQ(player.AddSkillInstance(Raid::SkillInstanceData(3, 1, "skill_0301"), true), "skill_0301");
  EXPECT_EQ(player.m_SkillData.At("skill_0301").m_Base->m_Level, 3);
  EXPECT_EQ(player.GetSkillCopies("skill_0301"), 4);
  EXPECT_EQ(player.m_NewSkillInstances, std::vector<std::string>{"skill_0301"});
  player.AddSkillInstance(Raid::SkillInstanceData(1, 0, "skill_0302"), false);
  EXPECT_TRUE(player.HasSkill("skill_0302"));
  EXPECT_FALSE(player.IsSkillNew("skill_0302"));
}

}  // namespace

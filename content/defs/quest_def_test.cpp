// A quest's rewards as the simulator receives them, and how a quest is read.
#include "content/defs/quest_def.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content/testing/catalogue_fixture.h"
#include "content/testing/link_recorder.h"

namespace {

QuestDef::Item Reward(std::string id, int32_t amount, Raid::ItemType type) {
  QuestDef::Item item;
  item.m_ItemId = std::move(id);
  item.m_ItemAmount = amount;
  item.m_ItemType = type;
  return item;
}

TEST(QuestDefTest, WithoutBracketsTheRewardsAreEmpty) {
  const QuestDef quest;
  EXPECT_TRUE(quest.GetRewardsPerElo().empty());
}

TEST(QuestDefTest, EachBracketBecomesOneRecordWithItsItemsInOrder) {
  QuestDef quest;
  // The nested braces work because RewardPerELO is an aggregate with m_ELO first and m_Items
  // second; adding a constructor or reordering those fields would break these rows.
  quest.m_RewardsPerElo = {
      {0, {Reward("chest_0001", 1, Raid::ItemType::CHEST)}},
      {1500, {Reward("skill_0003", 2, Raid::ItemType::SKILL_COPY), Reward("", 250, Raid::ItemType::SOFT_CURRENCY)}},
      {3000, {}}};
  const std::vector<Raid::RewardPerELO> rewards = quest.GetRewardsPerElo();
  // Stops the test if the count is wrong, since the indexing below would otherwise run past the
  // end.
  ASSERT_EQ(rewards.size(), 3u);
  EXPECT_EQ(rewards[0].m_ELO, 0);
  ASSERT_EQ(rewards[0].m_Items.size(), 1u);
  const Raid::Item& chest = rewards[0].m_Items[0];
  EXPECT_EQ(chest.m_ItemId, "chest_0001");
  EXPECT_EQ(chest.m_ItemAmount, 1);
  EXPECT_EQ(chest.m_ItemType, Raid::ItemType::CHEST);
  EXPECT_EQ(rewards[1].m_ELO, 1500);
  ASSERT_EQ(rewards[1].m_Items.size(), 2u);
  EXPECT_EQ(rewards[1].m_Items[1].m_ItemAmount, 250);
  EXPECT_EQ(rewards[2].m_ELO, 3000);
  EXPECT_TRUE(rewards[2].m_Items.empty()) << "an empty bracket stays an empty bracket";
  // A rating of 1499 is one short of the second bracket's lowest Elo of 1500, so the first bracket
  // still applies. This shows that the converted records fit the simulator's own lookup.
  EXPECT_EQ(Raid::RewardPerELO::GetBracketIndex(rewards, 1499), 0) << "the simulator picks among them";
}

class QuestReadingTest : public content_testing::CatalogueFixture {
 protected:
  QuestReadingTest() : CatalogueFixture("skills") {}
};

TEST_F(QuestReadingTest, IsReadWithItsFiltersRewardsAndReferences) {
  auto good = assets.Load<QuestDef>("Win Ten");
  auto bad = assets.Load<QuestDef>("Bad Quest");
  // Both loads are requested before this single step, and their results are looked at only after
  // it.
  h.Step();
  const auto quest = good.Shared();
  ASSERT_NE(quest, nullptr) << good.Error();
  EXPECT_EQ(quest->m_IconColor, TolkColorId::GOLD);
  EXPECT_EQ(quest->m_Category, Raid::QuestCategory::BATTLEPASS);
  EXPECT_EQ(quest->m_XpGranted, 300);
  EXPECT_EQ(quest->m_Gamemode, Raid::PowerModeFlag::PVP);
  EXPECT_EQ(quest->m_QuestType, Raid::QuestType::PLAY_GAMES);
  EXPECT_EQ(quest->m_Skill.m_Id, "skill_0007");
  // A link tests true only once its target is resolved; a filled id, as checked just above, is not
  // enough.
  EXPECT_FALSE(quest->m_Skill) << "not linked until the database links it";
  EXPECT_TRUE(quest->m_HeroFilter.m_Id.empty());
  EXPECT_EQ(quest->m_RequiredQuest.m_Id, "quest_0000");
  const std::vector<Raid::RewardPerELO> rewards = quest->GetRewardsPerElo();
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].m_Items.size(), 1u);
  EXPECT_EQ(rewards[1].m_Items.size(), 2u);
  content_testing::LinkRecorder links;
  LinkFields(links, *quest);
  // LinkFields passes on three links, but the hero filter with its empty id leaves no entry, so
  // two names are expected, in the order of the calls.
  EXPECT_EQ(links.named, (std::vector<std::string>{"m_Skill=skill_0007", "m_RequiredQuest=quest_0000"}));
  // One bad amount in a nested item fails the whole quest, and exactly one journal line names the
  // place down to the member. The good quest from the same step is unaffected.
  EXPECT_TRUE(bad.Failed());
  EXPECT_EQ(h.GetJournal().Count("assets",
                                 "quests.json entry 1 (Bad Quest), member m_RewardsPerElo[0].m_Items[0].m_ItemAmount"),
            1u);
}

}  // namespace

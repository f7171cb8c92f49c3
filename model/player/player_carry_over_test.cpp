// What a new account document takes over from the account it replaces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/testing/account_fixture.h"

namespace {

using Model::PlayerData;

using PlayerCarryOverTest = model_testing::AccountFixture;

// The previous account is filled with state the client keeps, the new one with what its document
// brings; each expectation then tells which side won or how the two were joined.
TEST_F(PlayerCarryOverTest, TheClientsOwnStateMovesToTheNewDocument) {
  player.m_NewUnlockedAvatars = {"avatar_0301"};
  player.EnqueueUnlockedHero("hero_0302");
  player.m_EULAVersion = "3";
  Raid::EmoteInstanceData plain;
  plain.m_DefId = "emote_0301";
  // Copied before the collectible is set, so both emotes share one definition id and differ only
  // in the collectible.
  Raid::EmoteInstanceData minted = plain;
  minted.m_Collectible = std::make_shared<Raid::CollectibleData>();
  player.m_Emotes.AddEmote(plain);
  player.m_Emotes.AddEmote(minted);
  auto collectible = std::make_shared<Raid::SkillInstanceData>(4, 0, std::string("skill_0301"));
  auto data = std::make_shared<Raid::CollectibleData>();
  data->m_Id = "c-1";
  collectible->m_Collectible = data;
  player.m_SkillData["skill_0301"].AddCollectible(collectible);
  // The new document gets no skill_0302, so this record tests that carrying over looks skills up
  // without creating them.
  player.m_SkillData["skill_0302"].AddCollectible(collectible);
  Own("hero_0301", "hero_0301_variant_00", "hero_0301_variant_00");
  player.m_PendingMints.AddMint(Raid::CollectibleKind::SKILLS, "skill_0301", "mint-1");
  player.m_QuestData.m_Quests["quest_0301"] = 2;
  player.m_WeeklyQuestData.m_Quests["quest_0302"] = 1;
  player.m_CurrentBattlePassId = "bp_1";
  Model::QXBattlePassState state;
  // The same quest id stands at 2 in m_QuestData and at 4 here, so a snapshot taken from the wrong
  // source would show.
  state.m_QuestData.m_Quests["quest_0301"] = 4;
  player.SetCurrentBattlePassState(state);

  PlayerData next;
  next.m_Emotes.AddEmote(plain);
  next.m_SkillData["skill_0301"].m_Copies = 3;
  Raid::SkinInstanceData granted("hero_0302_variant_00", 1);
  granted.m_Id = "hero_0302_variant_00";
  // Placed in m_NewHeroes, not m_Heroes: it must end up behind the one hero carried over, at index
  // 1.
  next.m_NewHeroes = {granted};
  next.CarryOverFrom(player, "bp_2");

  EXPECT_EQ(next.m_NewUnlockedAvatars, std::vector<std::string>{"avatar_0301"});
  EXPECT_EQ(next.PeekPendingHeroUnlock(), "hero_0302");
  EXPECT_EQ(next.m_EULAVersion, "3");
  ASSERT_EQ(next.m_Emotes.m_Collection->size(), 2u) << "only the collectible emote is appended";
  EXPECT_TRUE((*next.m_Emotes.m_Collection)[1].IsCollectible());
  EXPECT_EQ(next.m_SkillData.At("skill_0301").m_Collectibles.Count(), 1u);
  // Only the collectibles are replaced; the copies stay those of the new document.
  EXPECT_EQ(next.m_SkillData.At("skill_0301").m_Copies, 3);
  EXPECT_FALSE(next.HasSkill("skill_0302")) << "skills the new document lacks are not brought back";
  ASSERT_EQ(next.m_Heroes.size(), 2u);
  EXPECT_EQ(next.m_Heroes[1].m_Id, "hero_0302_variant_00");
  std::optional<std::string> mint;
  EXPECT_TRUE(next.m_PendingMints.TryGetMint(Raid::CollectibleKind::SKILLS, "skill_0301", mint));
  EXPECT_EQ(next.m_PreviousQuests->At("quest_0301"), 2);
  EXPECT_EQ(next.m_PreviousWeeklyQuests->At("quest_0302"), 1);
  // The id is already bp_2, while the snapshot checked next still comes from bp_1, the pass
  // current in the previous account.
  EXPECT_EQ(next.m_CurrentBattlePassId, "bp_2");
  EXPECT_EQ(next.m_PreviousBattlePassQuests->At("quest_0301"), 4);

  PlayerData without;
  without.CarryOverFrom(player, "");
  EXPECT_FALSE(without.m_PreviousBattlePassQuests.has_value()) << "no active battle pass, no snapshot";
}

}  // namespace

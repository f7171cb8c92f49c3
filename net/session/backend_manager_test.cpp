#include "net/session/backend_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "engine/core/engine.h"
#include "net/session/session_access.h"
#include "net/testing/session_stand_ins.h"

namespace {

std::shared_ptr<Model::PlayerData> Player(const std::string& id) {
  auto player = std::make_shared<Model::PlayerData>();
  player->m_Id = id;
  return player;
}

Raid::SkinInstanceData Hero(const std::string& defId) {
  Raid::SkinInstanceData hero;
  hero.m_DefId = defId;
  return hero;
}

Model::SkillData SkillWith(std::vector<std::string> collectibleIds) {
  Model::SkillData skill(std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001"));
  for (const std::string& id : collectibleIds) {
    auto instance = std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001");
    skill.m_Collectibles.Add(id, instance);
  }
  return skill;
}

class BackendManagerTest : public net_testing::SessionTest {
 protected:
  BackendManagerTest() : backend_(harness_->CreateObject("Backend").Add<net::BackendManager>()) {}

  net::BackendManager& backend_;
};

TEST_F(BackendManagerTest, StoredRecordIsThePlayerEveryoneReads) {
  auto player = backend_.SetPlayerData(Player("p1"), false);
  EXPECT_EQ(GameUtils::GetPlayerData(), player.get());
  EXPECT_EQ(FindCurrent(&ManagerSlots::player), player.get());
  EXPECT_TRUE(backend_.m_PlayerDataLoaded);

  backend_.SetPlayerData(nullptr, false);
  EXPECT_EQ(GameUtils::GetPlayerData(), nullptr);
  EXPECT_EQ(FindCurrent(&ManagerSlots::player), nullptr);
  EXPECT_FALSE(backend_.m_PlayerDataLoaded);
}

TEST_F(BackendManagerTest, TargetSlotFollowsTheManager) {
  backend_.m_BackendPointingTo = BackendTarget::STAGE;
  backend_.m_LocalHostTestValidator = true;
  const BackendTargetSource* target = FindCurrent(&ManagerSlots::backendTarget);
  ASSERT_EQ(target, &backend_);
  EXPECT_EQ(target->GetBackendTarget(), BackendTarget::STAGE);
  EXPECT_TRUE(target->IsLocalHostTestValidator());
  EXPECT_FALSE(target->IsLocalHostTestMatchMaker());
}

TEST_F(BackendManagerTest, WithoutKeepingStateTheRecordIsStoredAsReceived) {
  auto current = Player("p1");
  current->m_EULAVersion = "3";
  current->m_Heroes = {Hero("hero_0001")};
  backend_.SetPlayerData(current, false);
  auto next = Player("p1");
  backend_.SetPlayerData(next, false);
  EXPECT_FALSE(next->m_EULAVersion.has_value());
  EXPECT_TRUE(next->m_Heroes.empty());
}

TEST_F(BackendManagerTest, MergeCarriesLocalStateOver) {
  auto current = Player("p1");
  current->m_EULAVersion = "3";
  current->m_Heroes = {Hero("hero_0001"), Hero("hero_0002")};
  current->m_SkillData.Add("with_one", SkillWith({"c1"}));
  current->m_SkillData.Add("with_none", SkillWith({}));
  current->m_QuestData.m_Quests.Add("quest_1", 2);
  slots_.serverData.activeBattlepass = "bp_1";
  backend_.SetPlayerData(current, false);

  auto next = Player("p1");
  next->m_Heroes = {Hero("server_copy")};
  next->m_NewHeroes = {Hero("hero_0003")};
  next->m_SkillData.Add("with_one", SkillWith({}));
  next->m_SkillData.Add("with_none", SkillWith({"server"}));
  backend_.SetPlayerData(next, true);

  EXPECT_EQ(next->m_EULAVersion, "3");
  std::vector<std::string> heroes;
  for (const auto& hero : next->m_Heroes) heroes.push_back(hero.m_DefId.value_or(""));
  EXPECT_EQ(heroes, (std::vector<std::string>{"hero_0001", "hero_0002", "hero_0003"}));
  EXPECT_EQ(next->m_SkillData.At("with_one").m_Collectibles.Count(), 1u);
  EXPECT_NE(next->m_SkillData.At("with_one").m_Collectibles.Find("c1"), nullptr);
  // An empty map is no local state: the record's own map stays.
  EXPECT_NE(next->m_SkillData.At("with_none").m_Collectibles.Find("server"), nullptr);
  ASSERT_TRUE(next->m_PreviousQuests.has_value());
  EXPECT_EQ(next->m_PreviousQuests->At("quest_1"), 2);
  EXPECT_EQ(next->m_CurrentBattlePassId, "bp_1");
}

TEST_F(BackendManagerTest, LogoutDropsTheSessionData) {
  backend_.SetPlayerData(Player("p1"), false);
  backend_.InitializePrivateData().email = "a@b.c";
  backend_.m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
  backend_.OnPerformLogout();
  EXPECT_EQ(backend_.m_Player, nullptr);
  EXPECT_EQ(backend_.GetUserPrivate(), nullptr);
  EXPECT_EQ(backend_.m_TournamentPlayer, nullptr);
  EXPECT_FALSE(backend_.m_PlayerDataLoaded);
}

}  // namespace

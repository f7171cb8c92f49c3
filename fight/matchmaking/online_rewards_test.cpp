/*
 * Drives the rewards against a logged-in player and the menus fixture's backend manager, with the
 * services found the same way as in the game. One test walks the outcome through match types and
 * ticket counts, the other checks skins and cards. Applying an answer changes the seated player
 * and the tournament player, so each round seats fresh ones first. Effects are read back from the
 * player, the tournament player, the persistent UI's flag and the notifications journal.
 */
#include "fight/matchmaking/online_rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/testing/menus_fixture.h"
#include "model/player/skill_data.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

namespace {

class OnlineRewards : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
  }
  net::BackendManager& Backend() { return engine::testing::The(root_->m_BackendManager.Get()); }
  // A running total for the whole test, so a case has to compare it with the count taken before
  // its own call.
  std::size_t Cancels() { return harness_.GetJournal().Count("notifications", "cancel"); }
};

// Builds an answer whose reward is the same each time, 5 soft currency and one chest, so
// differences between cases come from the match type, the tickets and whether an account is sent.
// The account is taken by value because its tickets are overwritten here; without one the outcome
// carries a rating and experience but no account.
Model::ValidateResponse Answer(std::optional<Model::PlayerData> account, int tickets, int elo) {
  Model::ValidateResponse answer;
  Model::PlayerOutcome outcome;
  outcome.m_ELO = elo;
  outcome.m_ExperienceGained = 30;
  if (account) {
    account->m_RaidTickets = tickets;
    outcome.m_PlayerData = std::move(account);
  }
  answer.m_PlayerOutcome = outcome;
  Model::MatchReward reward;
  reward.m_SoftCurrency = 5;
  Model::PlayerChest chest;
  chest.m_ChestId = "chest_0001";
  reward.m_Chests = std::vector<Model::PlayerChest>{chest};
  answer.m_Reward = reward;
  return answer;
}

TEST_F(OnlineRewards, TheOutcomesAccountReplacesThePlayersOutsideTheEvent) {
  Model::PlayerData account;
  account.m_Id = kGuest;
  account.m_SoftCurrency = 10;
  account.m_Experience = 0;
  struct Case {
    const char* name;
    Raid::SimulationType type;
    bool withAccount;
    int tickets;
    bool replaced;
    std::size_t cancels;
  };
  // The ticket rows sit on both sides of the limit: 7 cancels the reminder once, 6 does not. The
  // last two rows also carry 7 tickets, yet cancel nothing because the outcome's account is never
  // applied there.
  const Case cases[] = {
      {"arena", Raid::SimulationType::PVP, true, 2, true, 0},
      {"more than six tickets", Raid::SimulationType::RAID_PVE, true, 7, true, 1},
      {"six tickets", Raid::SimulationType::RAID_PVE, true, 6, true, 0},
      {"without the account", Raid::SimulationType::PVP, false, 7, false, 0},
      {"the event", Raid::SimulationType::TOURNAMENT, true, 7, false, 0},
  };
  // A copy rather than a reference, since the loop replaces the seated record and still needs the
  // original to start each case from.
  const Model::PlayerData loaded = engine::testing::The(GameUtils::GetPlayerData());
  for (const Case& c : cases) {
    Backend().SetPlayerData(std::make_shared<Model::PlayerData>(loaded), true);
    Backend().m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
    ui::PersistentUIManager& persistent = engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>());
    persistent.m_NewChestRecieved = false;
    const Model::PlayerData* before = GameUtils::GetPlayerData();
    const std::size_t cancels = Cancels();
    fight::ApplyOnlineRewards(Answer(c.withAccount ? std::optional(account) : std::nullopt, c.tickets, 1234), c.type,
                              fight::OnlineRewardsServicesOf(harness_.GetEngine()));
    const Model::PlayerData* after = GameUtils::GetPlayerData();
    ASSERT_NE(after, nullptr) << c.name;
    // Replacement is told by address: a new record seated means a different pointer. `before` is
    // only compared, not read.
    EXPECT_EQ(after != before, c.replaced) << c.name;
    EXPECT_EQ(Cancels() - cancels, c.cancels) << c.name;
    if (c.replaced) {
      // The account's 10 plus the reward's 5.
      EXPECT_EQ(after->m_SoftCurrency, 15) << c.name << ": the account's and the reward's";
      EXPECT_EQ(after->GetChestCount(), 1) << c.name;
      // The 30 experience gained may stay as experience or be turned into levels, so the two are
      // checked as a sum.
      EXPECT_GT(after->m_Experience + after->m_Level, 1) << c.name;
      EXPECT_TRUE(persistent.m_NewChestRecieved) << c.name;
    } else {
      EXPECT_FALSE(persistent.m_NewChestRecieved) << c.name;
    }
    // The rating of 1234 reaches the tournament player in the event alone; elsewhere the fresh one
    // keeps its 0.
    EXPECT_EQ(Backend().m_TournamentPlayer->m_ELO, c.type == Raid::SimulationType::TOURNAMENT ? 1234 : 0) << c.name;
  }
}

// A card of the given skill that also carries a collectible id, which is what sets it apart from
// the plain card in the test below.
Raid::SkillInstanceData Collectible(const std::string& skillId, const std::string& collectibleId, int level) {
  Raid::SkillInstanceData card(level, 0, skillId);
  auto minted = std::make_shared<Raid::CollectibleData>();
  minted->m_Id = collectibleId;
  card.m_Collectible = minted;
  return card;
}

TEST_F(OnlineRewards, TheAnswersSkinsAndHeldCollectiblesReplaceTheAccountsOwn) {
  // Both types are run because the skins and cards are applied after either branch of the outcome,
  // including the event's early return.
  for (const Raid::SimulationType type : {Raid::SimulationType::PVP, Raid::SimulationType::TOURNAMENT}) {
    Model::PlayerData account = engine::testing::The(GameUtils::GetPlayerData());
    Raid::SkinInstanceData owned("hero_0001_variant_01", 2);
    owned.m_Id = "skin-a";
    // Assigned, not appended, as is the skill entry below: the second round copies the account the
    // first one left, and its results must not carry over.
    account.m_Heroes = {owned};
    Model::SkillData held;
    held.AddCollectible(std::make_shared<Raid::SkillInstanceData>(Collectible("skill_0001", "mint-1", 1)));
    account.m_SkillData["skill_0001"] = held;
    Backend().SetPlayerData(std::make_shared<Model::PlayerData>(account), true);
    Backend().m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
    // The event keeps the account; elsewhere the outcome's account (the
    // same here) replaces it first.
    Model::ValidateResponse answer = Answer(std::optional(account), 0, 900);
    // Keeps the id "skin-a", so it takes the place of the owned skin, at level 5 instead of 2.
    // "skin-b" matches nothing and is added behind it, giving two skins.
    Raid::SkinInstanceData levelled = owned;
    levelled.m_Level = 5;
    Raid::SkinInstanceData added("hero_0002_variant_01", 1);
    added.m_Id = "skin-b";
    answer.m_Heroes = std::vector<Raid::SkinInstanceData>{levelled, added};
    answer.m_Skills = std::vector<Raid::SkillInstanceData>{
        Collectible("skill_0001", "mint-1", 4),       // held: replaced
        Collectible("skill_0001", "mint-2", 7),       // a collectible not held
        Collectible("skill_0099", "mint-3", 7),       // a skill not held
        Raid::SkillInstanceData(9, 0, "skill_0001"),  // not a collectible
    };
    fight::ApplyOnlineRewards(answer, type, fight::OnlineRewardsServicesOf(harness_.GetEngine()));
    const Model::PlayerData& after = engine::testing::The(GameUtils::GetPlayerData());
    ASSERT_EQ(after.m_Heroes.size(), 2u) << static_cast<int>(type);
    EXPECT_EQ(after.m_Heroes[0].m_Level, 5) << static_cast<int>(type);
    EXPECT_EQ(after.m_Heroes[1].m_Id, "skin-b") << static_cast<int>(type);
    const Model::SkillData* skill = after.m_SkillData.Find("skill_0001");
    ASSERT_NE(skill, nullptr) << static_cast<int>(type);
    // Still one collectible: "mint-2" was skipped although its skill is held.
    EXPECT_EQ(skill->m_Collectibles.Count(), 1u) << static_cast<int>(type);
    EXPECT_EQ(engine::testing::The(skill->GetCollectible("mint-1").get()).m_Level, 4) << static_cast<int>(type);
    // The plain level 9 card has no collectible id, so it did not become the skill's base card.
    EXPECT_EQ(skill->m_Base, nullptr) << static_cast<int>(type);
    EXPECT_EQ(after.m_SkillData.Find("skill_0099"), nullptr) << static_cast<int>(type);
  }
}

}  // namespace

}  // namespace fight

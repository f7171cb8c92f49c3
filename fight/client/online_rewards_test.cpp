/*
 * Feeds hand-built answers to ApplyOnlineRewards and checks whether the player object is replaced,
 * what the reward adds and whether the ticket notification is cancelled. Answer builds the input
 * and the table varies match type, account and tickets. Player, tournament player and chest flag
 * are reset before each call, so the cases do not depend on their order.
 */
#include "fight/client/online_rewards.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "account/testing/menus_fixture.h"
#include "model/tournament/tournament_player.h"
#include "net/session/backend_manager.h"
#include "ui/popups/persistent_ui_manager.h"

namespace {

class OnlineRewards : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
  }
  net::BackendManager& Backend() { return engine::testing::The(root_->m_BackendManager.Get()); }
  // A running total over the whole test, so a case compares it before and after its call.
  std::size_t Cancels() { return harness_.GetJournal().Count("notifications", "cancel"); }
};

// Elo, experience, currency and one chest are in every answer. The tickets belong to the account
// and are ignored when none is given.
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
  // The last two rows both carry 7 tickets, yet neither cancels: one has no account to apply, the
  // other is a tournament, which returns before the tickets are looked at.
  struct Case {
    const char* name;
    Raid::SimulationType type;
    bool withAccount;
    int tickets;
    bool replaced;
    std::size_t cancels;
  };
  const Case cases[] = {
      {"arena", Raid::SimulationType::PVP, true, 2, true, 0},
      {"more than six tickets", Raid::SimulationType::RAID_PVE, true, 7, true, 1},
      {"six tickets", Raid::SimulationType::RAID_PVE, true, 6, true, 0},
      {"without the account", Raid::SimulationType::PVP, false, 7, false, 0},
      {"the event", Raid::SimulationType::TOURNAMENT, true, 7, false, 0},
  };
  // A copy by value, since the cases replace the player this was read from.
  const Model::PlayerData loaded = engine::testing::The(GameUtils::GetPlayerData());
  for (const Case& c : cases) {
    Backend().SetPlayerData(std::make_shared<Model::PlayerData>(loaded), true);
    // A fresh one starts with an elo of 0, which is what every case outside the tournament has to
    // find afterwards.
    Backend().m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
    ui::PersistentUIManager& persistent = engine::testing::The(harness_->FindFirst<ui::PersistentUIManager>());
    persistent.m_NewChestRecieved = false;
    // Taken after the reset and only compared by address: a different address means the player was
    // replaced, not edited in place.
    const Model::PlayerData* before = GameUtils::GetPlayerData();
    const std::size_t cancels = Cancels();
    fight::ApplyOnlineRewards(harness_.GetEngine(),
                              Answer(c.withAccount ? std::optional(account) : std::nullopt, c.tickets, 1234), c.type);
    const Model::PlayerData* after = GameUtils::GetPlayerData();
    ASSERT_NE(after, nullptr) << c.name;
    EXPECT_EQ(after != before, c.replaced) << c.name;
    EXPECT_EQ(Cancels() - cancels, c.cancels) << c.name;
    if (c.replaced) {
      // The account's 10 and the reward's 5; the loaded player's own currency does not count.
      EXPECT_EQ(after->m_SoftCurrency, 15) << c.name << ": the account's and the reward's";
      EXPECT_EQ(after->GetChestCount(), 1) << c.name;
      // The sum holds whether the 30 points remain as experience or turn into a level.
      EXPECT_GT(after->m_Experience + after->m_Level, 1) << c.name;
      EXPECT_TRUE(persistent.m_NewChestRecieved) << c.name;
    } else {
      // The answer did bring a chest, but without a replaced account it is neither added nor
      // announced.
      EXPECT_FALSE(persistent.m_NewChestRecieved) << c.name;
    }
    EXPECT_EQ(Backend().m_TournamentPlayer->m_ELO, c.type == Raid::SimulationType::TOURNAMENT ? 1234 : 0) << c.name;
  }
}

}  // namespace

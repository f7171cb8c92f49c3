/*
 * Ends training matches by hand against a scripted backend and checks which tutorial step is
 * reported and what the answer does to the loaded player. A case sets the player's step with At,
 * ends a match with EndTraining, checks the outcome and unloads the scene with Leave. The cases of
 * a test share one player and one request log, so whatever a case depends on is reset or counted
 * at its start.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "account/testing/menus_fixture.h"
#include "fight/client/game_manager.h"
#include "fight/testing/gameplay_scene.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "testing/backend/scripted_reply.h"

namespace {

using Model::AccountFlag;
using Model::Mask;

constexpr const char* kTutorialFlagRoute = "players/self/accountflag/tutorial";

class TutorialMatchEnd : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    // Every report gets this same answer, whatever step it names. Its player is null, so the
    // expected changes have to come from the deltas and the chest list.
    backend_.Always("PUT", kTutorialFlagRoute,
                    local_backend::ScriptedReply::Success(
                        {{"deltaSkulls", 3},
                         {"deltaElo", 40},
                         {"chests", {{{"m_ChestId", "chest_0002"}}, {{"m_ChestId", "chest_0040"}}}},
                         {"player", nullptr}}));
  }

  // The loaded player at the tutorial step these flags make.
  Model::PlayerData& At(std::int32_t flags) {
    // This is the live player, not a copy. The flags are overwritten as a whole, so those set by
    // an earlier case are gone, while chests and other fields carry over.
    Model::PlayerData& player = *GameUtils::GetPlayerData();
    player.m_AccountFlags = flags;
    return player;
  }

  void Leave(GameManager& game) {
    // The journal is printed only when the report never finished, to show how far it got.
    if (!game.m_TutorialFlagDone) harness_.GetJournal().Print(std::cerr);
    harness_->GetScenes().Unload(*game.GetObject().GetScene());
    // The frames run before the next case builds its own gameplay scene.
    harness_.Step(3);
  }

  // A training match ends as the playback reports it; true once the
  // controller is done with it.
  GameManager* EndTraining(bool won, int kills) {
    // Keeps the scene in the fixture; the returned controller belongs to it and must not be used
    // after Leave.
    scene_ = fight_testing::BuildGameplayScene(harness_.GetEngine(), Raid::SimulationType::TRAINING);
    Raid::Simulator& simulator = *scene_.game->m_Simulator;
    // No round is played. The board exists only to carry the kill count, which the report sends as
    // its skulls: 4 kills give "skulls": 4.
    simulator.m_SimBoard = std::make_shared<Raid::SimBoard>();
    simulator.m_SimBoard->m_KillCountPlayer1 = kills;
    // The end state and the local side's win are separate fields and have to agree.
    simulator.m_SimResult.m_EndState = won ? Raid::EndState::VICTORY : Raid::EndState::DEFEAT;
    simulator.m_SimResult.m_LocalSideWon = won;
    scene_.game->OnRaidEnded();
    return scene_.game;
  }

  fight_testing::GameplayScene scene_;
};

TEST_F(TutorialMatchEnd, AWonTutorialReportsItsStepAndSetsTheStepsFlags) {
  using Player = Model::PlayerData;
  // Each row goes from the flags already held to the flag sent. Holding TUTO_01 sends TUTO_02, but
  // holding TUTO_01 and TUTO_02 sends TUTO_04. The last row sends TUTO_05 with 30 elo instead of
  // 40, and the flag then checked on the player is TUTOS_COMPLETED.
  const struct {
    const char* name;
    std::int32_t flags;
    std::int64_t sent;
    int elo;
    bool completed;
    AccountFlag set;
    // Pointers to members let one loop check a different menu flag for each step; a null hidden
    // means that no flag has to be cleared.
    bool Player::*shown;
    bool Player::*hidden;
  } cases[] = {
      {"first", 0, Mask(AccountFlag::TUTO_01), 40, false, AccountFlag::TUTO_01,
       &Player::m_ShowTreasureRoomChestTutorial, nullptr},
      {"second", Mask(AccountFlag::TUTO_01), Mask(AccountFlag::TUTO_02), 40, false, AccountFlag::TUTO_02,
       &Player::m_ShowMenusDialogueBeforeFrenzy, nullptr},
      {"third sends the fourth's flag", Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02),
       Mask(AccountFlag::TUTO_04), 40, false, AccountFlag::TUTO_04, &Player::m_ShowMenusDialogueBeforeBoss, nullptr},
      {"fifth ends the before-boss stage",
       Mask(AccountFlag::TUTO_01) | Mask(AccountFlag::TUTO_02) | Mask(AccountFlag::TUTO_03) |
           Mask(AccountFlag::TUTO_04),
       Mask(AccountFlag::TUTO_05), 30, true, AccountFlag::TUTOS_COMPLETED, &Player::m_ShowMenusArenaTutorial,
       &Player::m_ShowMenusDialogueBeforeBoss},
  };
  for (const auto& c : cases) {
    Model::PlayerData& before = At(c.flags);
    // Raised first, so that finding it false afterwards proves the match's end cleared it.
    if (c.hidden != nullptr) before.*c.hidden = true;
    // Without this the count of one below would include the earlier cases' reports.
    backend_.ClearRequests();
    GameManager* game = EndTraining(true, 4);
    EXPECT_TRUE(Until([&] { return game->m_TutorialFlagDone; })) << c.name;
    const auto requests = backend_.RequestsTo(kTutorialFlagRoute);
    // Stops the test here because the first request is read next.
    ASSERT_EQ(requests.size(), 1u) << c.name;
    const nlohmann::json body = nlohmann::json::parse(requests[0].body);
    EXPECT_EQ(body["flag"], c.sent) << c.name;
    EXPECT_EQ(body["elo"], c.elo) << c.name;
    EXPECT_EQ(body["tutorialCompleted"], c.completed) << c.name;
    EXPECT_EQ(body["skulls"], 4) << c.name;
    // Fetched again instead of read through the earlier reference, so the checks hold even if the
    // player object was replaced.
    const Model::PlayerData* player = GameUtils::GetPlayerData();
    EXPECT_TRUE(player->GetAccountFlag(c.set)) << c.name;
    EXPECT_TRUE(player->*c.shown) << c.name;
    if (c.hidden != nullptr) {
      EXPECT_FALSE(player->*c.hidden) << c.name;
    }
    // The last of the answer's two chests is the one kept as the reward.
    EXPECT_EQ(game->m_TutorialRewardChestId, "chest_0040") << c.name;
    Leave(*game);
  }
}

TEST_F(TutorialMatchEnd, TheAnswerAddsSkullsTrophiesAndChests) {
  // 14 skulls and the answer's 3 make 17, and 2 are expected to remain, so fifteen leave the
  // count. Starting from 0 the 3 stay, and only then is the first skull's time set.
  const struct {
    int skulls;
    int expected;
    bool firstSkullTimeSet;
  } cases[] = {{14, 2, false}, {0, 3, true}};
  for (const auto& c : cases) {
    Model::PlayerData& player = At(0);
    player.m_SkullData.m_Skulls = c.skulls;
    player.m_SkullData.m_FirstSkullTime = 0;
    player.m_ELO = 100;
    // Above the current elo on purpose: the expected 160 is 120 + 40, whereas lifting the maximum
    // to the new elo would give only 140.
    player.m_MaxELO = 120;
    // Counted anew because the chests of the previous case are still on the player.
    const std::size_t chests = player.m_Chests.size();
    GameManager* game = EndTraining(true, 3);
    ASSERT_TRUE(Until([&] { return game->m_TutorialFlagDone; })) << c.skulls;
    const Model::PlayerData& after = *GameUtils::GetPlayerData();
    EXPECT_EQ(after.m_SkullData.m_Skulls, c.expected) << c.skulls;
    EXPECT_EQ(after.m_SkullData.m_FirstSkullTime != 0, c.firstSkullTimeSet) << c.skulls;
    EXPECT_EQ(after.m_ELO, 140) << c.skulls;
    EXPECT_EQ(after.m_MaxELO, 160) << c.skulls;
    ASSERT_EQ(after.m_Chests.size(), chests + 2) << c.skulls;
    EXPECT_EQ(after.m_Chests.back().m_ChestId, "chest_0040") << "appended in order";
    Leave(*game);
  }
}

TEST_F(TutorialMatchEnd, ALostOrAfterTheTutorialsMatchSendsNothing) {
  // Two separate reasons to send nothing: a step is left but the match was lost, or it was won
  // with no step left.
  const struct {
    const char* name;
    std::int32_t flags;
    bool won;
  } cases[] = {
      {"lost", 0, false},
      {"won after every tutorial", Mask(AccountFlag::TUTOS_COMPLETED), true},
  };
  for (const auto& c : cases) {
    At(c.flags);
    backend_.ClearRequests();
    GameManager* game = EndTraining(c.won, 2);
    // Checked before any frame runs: with nothing to send, the controller is done as soon as
    // OnRaidEnded returns.
    EXPECT_TRUE(game->m_TutorialFlagDone) << c.name;
    // Gives a request sent by mistake the time to reach the backend before its absence is checked.
    for (int i = 0; i < 10; ++i) harness_.Step();
    EXPECT_TRUE(backend_.RequestsTo(kTutorialFlagRoute).empty()) << c.name;
    Leave(*game);
  }
}

}  // namespace

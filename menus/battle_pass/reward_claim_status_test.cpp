// The claim status of a reward for a player's state, rail by rail.
#include "menus/battle_pass/reward_claim_status.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/battle_pass/qx_battle_pass.h"
#include "sim/json/json.h"

namespace menus {
namespace {

using nlohmann::json;

// Three rails of six soft-currency rewards, one level every 100.
Model::QXBattlePassData Pass() {
  json rails = json::array();
  for (int rail = 0; rail < 3; ++rail) {
    json slots = json::array();
    for (int i = 0; i < 6; ++i) {
      // Slot i needs 100 * (i + 1) experience, so slot 0 opens at 100 and slot 5 at 600.
      slots.push_back(
          {{"m_Reward", {{"m_Type", 3}, {"m_Id", nullptr}, {"m_Amount", 100}}}, {"m_Value", 100 * (i + 1)}});
    }
    rails.push_back({{"m_RailItems", slots}});
  }
  return Raid::Json::Parse<Model::QXBattlePassData>(json{{"m_Id", "bp"}, {"m_Rails", rails}}.dump());
}

// Gives all three rails the same experience. The outer index of claimed is the rail (0 free, 1
// premium, 2 VIP) and the inner numbers are the slots already taken there. Tier 0 is a free
// player, 1 premium and 2 VIP.
Model::QXBattlePassState State(int tier, int experience, const std::vector<std::vector<int>>& claimed) {
  json progressions = json::array();
  for (const std::vector<int>& rail : claimed) progressions.push_back({{"m_ClaimedItems", rail}});
  return Raid::Json::Parse<Model::QXBattlePassState>(json{
      {"m_Tier", tier},
      {"m_Experience", {experience, experience, experience}},
      {"m_Progressions", progressions}}.dump());
}

// Claiming 0, 1 and 3 leaves a hole at 2, so 2 is the next free reward and 4 sits behind it. With
// 250 experience only slots 0 and 1 are reached, as slot 2 needs 300, so it stays at base.
TEST(RewardClaimStatus, TheNextRewardIsMainAndClaimableOnesBehindItSecondary) {
  const Model::QXBattlePassData pass = Pass();
  // The cases are filled by position, and rail and slot are both ints, so swapping them would
  // still compile.
  struct Case {
    const char* name;
    Model::QXBattlePassState state;
    int rail;
    int slot;
    ClaimStatus status;
  };
  // Every slot to 5 reached (600 experience) unless told otherwise.
  const Case cases[] = {
      {"free 2 after 0 and 1 claimed", State(0, 600, {{0, 1, 3}, {}, {}}), 0, 2, ClaimStatus::MAIN_CLAIMABLE},
      {"free 4 behind free 2", State(0, 600, {{0, 1, 3}, {}, {}}), 0, 4, ClaimStatus::SECONDARY_CLAIMABLE},
      {"free 1 claimed", State(0, 600, {{0, 1, 3}, {}, {}}), 0, 1, ClaimStatus::CLAIMED},
      {"VIP 3 before premium 5", State(2, 600, {{}, {0, 1, 2, 3, 4}, {0, 1, 2}}), 2, 3, ClaimStatus::MAIN_CLAIMABLE},
      {"premium 5 behind VIP 3", State(2, 600, {{}, {0, 1, 2, 3, 4}, {0, 1, 2}}), 1, 5,
       ClaimStatus::SECONDARY_CLAIMABLE},
      {"the first VIP once every premium is claimed", State(2, 600, {{}, {0, 1, 2, 3, 4, 5}, {0}}), 2, 1,
       ClaimStatus::MAIN_CLAIMABLE},
      {"a premium reward for a free player", State(0, 600, {{}, {}, {}}), 1, 0, ClaimStatus::LOCKED},
      {"a VIP reward for a premium player", State(1, 600, {{}, {}, {}}), 2, 0, ClaimStatus::LOCKED},
      {"a level not reached", State(0, 250, {{0, 1}, {}, {}}), 0, 2, ClaimStatus::BASE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Comparing names makes a failure print words instead of numbers. The std::string on one side
    // makes this a comparison of text, not of two pointers.
    EXPECT_EQ(ClaimStatusName(RewardClaimStatus(pass, c.state, c.rail, c.slot)),
              std::string(ClaimStatusName(c.status)));
  }
}

}  // namespace
}  // namespace menus

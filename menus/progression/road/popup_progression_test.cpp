// The progression road over the local test backend: where it opens, what
// the track shows, the claims in road order over HTTP, the panels and the
// Quillmar chest screen.
#include "menus/progression/road/popup_progression_handler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_screen.h"
#include "fight/testing/golden_file.h"
#include "menus/progression/road/progression_layout.h"
#include "menus/progression/road/progression_reward_slot.h"
#include "menus/shell/menus_manager.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "testing/backend/progression_routes.h"

namespace menus {
namespace {

using C = ProgressionControls;
using engine::testing::The;

class ProgressionRoad : public menus_testing::MenusShellFixture {
 protected:
  // The sample road: arenas at 0, 400, 800 and 1200 (the season's, whose
  // one reward is 100 soft currency at 1100); the top league at 1200.
  void SetUp() override { StartOnMenus(); }
  // The player's standing on the road.
  void Stand(int elo, int best, int seasonBest, int lastClaimed) {
    Model::PlayerData& player = Player();
    player.m_ELO = elo;
    player.m_MaxELO = best;
    player.m_StatsSeason.m_PVPMaxTrophies = seasonBest;
    player.m_StatsSeason.m_PVPTrophies = elo;
    player.m_LastProgressionReward = lastClaimed;
  }
  // The road opened anew.
  bool OpenRoad() {
    if (Shell().m_CurrentSection == SECTIONS::PROGRESSION) {
      Shell().OnGoBack();
      if (!Until([&] { return !Shell().IsOnDemandLoaded(SECTIONS::PROGRESSION); })) return false;
    }
    Shell().SetProgressionSection();
    return Until([&] { return Shell().m_CurrentSection == SECTIONS::PROGRESSION; });
  }
  PopupProgressionHandler& Road() {
    engine::Object* section = Shell().m_SectionObjects[static_cast<std::size_t>(SECTIONS::PROGRESSION)].Get();
    return The(section != nullptr ? section->Get<PopupProgressionHandler>() : nullptr, "the road");
  }
  // The slot at 1-based `position`.
  ProgressionRewardSlot& SlotAt(int position) {
    const auto& slots = Road().m_TrackSlots;
    EXPECT_LE(static_cast<std::size_t>(position), slots.size());
    return The(dynamic_cast<ProgressionRewardSlot*>(slots.at(static_cast<std::size_t>(position - 1)).Get()));
  }
  std::string SlotPath(int position) { return SlotAt(position).GetObject().Name() + "/" + C::kSlotButton; }
  std::vector<std::string> Kinds() {
    std::vector<std::string> kinds;
    for (const auto& ref : Road().m_TrackSlots) kinds.push_back(The(ref.Get()).GetObject().Name());
    return kinds;
  }
  std::vector<RewardTrackSlot::SlotState> States() {
    std::vector<RewardTrackSlot::SlotState> states;
    for (const auto& ref : Road().m_TrackSlots) states.push_back(The(ref.Get()).m_State);
    return states;
  }
  Model::PlayerData& Player() { return The(GameUtils::GetPlayerData()); }

  local_backend::ProgressionRoutes claims_{backend_};
};

using State = RewardTrackSlot::SlotState;

TEST_F(ProgressionRoad, OpensOnTheArenaOfTheFirstClaimOrOfTheSeasonsBest) {
  struct Case {
    const char* name;
    int elo, best, seasonBest, lastClaimed;
    int index;
    bool chestScreen;
  };
  const Case cases[] = {
      // Nothing claimable: the arena where the season's best lies.
      {"season best in arena 1", 500, 500, 500, 450, 1, false},
      {"everything claimed in arena 2", 1000, 1150, 1150, 1100, 2, false},
      // The season's best at the top league: the chest screen.
      {"season best at the top league", 1250, 1300, 1250, 1300, 4, true},
      // The first claimable reward lies behind the trophies.
      {"a reward of arena 0 unclaimed", 600, 600, 600, 50, 0, false},
  };
  if (HasFatalFailure()) return;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stand(c.elo, c.best, c.seasonBest, c.lastClaimed);
    ASSERT_TRUE(OpenRoad());
    EXPECT_EQ(Road().m_CurrentArenaIndex, c.index);
    EXPECT_EQ(driver_.Shown(C::kChestSection), c.chestScreen);
    EXPECT_EQ(driver_.Shown(C::kArenaSection), !c.chestScreen);
  }
}

// The first arena with 120 trophies (best 160, first claim 150 left): the
// head slot, the rewards, the fixed hero at 250 and the next arena.
TEST_F(ProgressionRoad, TheFirstArenasTrackShowsItsSlotsStatesAndTheBubble) {
  if (HasFatalFailure()) return;
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  harness_.Step(2);
  EXPECT_EQ(Kinds(), (std::vector<std::string>{"Slot1_CURRENT_ARENA", "Slot2_REWARD", "Slot3_REWARD", "Slot4_REWARD",
                                               "Slot5_REWARD", "Slot6_HERO", "Slot7_NEXT_ARENA"}));
  EXPECT_EQ(Road().m_SlotValues, (std::vector<std::int32_t>{0, 50, 150, 250, 350, 250, 400}));
  // The season's best reaches 50 (claimed) and 150 (the first claim).
  EXPECT_EQ(States(), (std::vector<State>{State::CLAIMED, State::CLAIMED, State::CLAIMEABLE, State::LOCKED,
                                          State::LOCKED, State::LOCKED, State::LOCKED}));
  EXPECT_EQ(driver_.Text(SlotAt(2).GetObject().Name() + "/" + C::kSlotName), "200 Rune stones");
  EXPECT_EQ(driver_.Text(SlotAt(4).GetObject().Name() + "/" + C::kSlotLevel), "0");
  EXPECT_EQ(driver_.Text(C::kBubbleText), "120<sprite name=trophy_icon>");
  // 120 lies before the reward at 150 (slot 3), a step of 50 from it.
  EXPECT_EQ(Road().m_CurrentSlotPosition, 3);
  EXPECT_EQ(Road().m_CurrentSlotValue, 150);
  driver_.Snapshot("progression_road_arena0");
  fight_testing::ExpectGoldenFile("menus/progression/road/testdata/arena0_dump.txt",
                                  harness_->Facility<engine::UiScreen>().Dump());
}

// One tap sends one claim of the reward's unlock value; the answer's reward
// is the player's and the slots follow in place. A refused claim shows the
// error, sends nothing more and changes nothing.
TEST_F(ProgressionRoad, ATapClaimsTheFirstRewardOnceAndAFailureChangesNothing) {
  if (HasFatalFailure()) return;
  Stand(120, 160, 160, 50);
  ASSERT_TRUE(OpenRoad());
  harness_.Step(2);

  claims_.ScriptNext(150, local_backend::ScriptedReply::Code(BackendResponseCode::BAD_REQUEST));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  ASSERT_TRUE(Until([&] { return !driver_.PopupsShown().empty(); }));
  EXPECT_EQ(driver_.Lines("http").size(), 1u);
  ASSERT_EQ(driver_.PopupsShown().size(), 1u);
  EXPECT_NE(driver_.PopupsShown()[0].find("show CONFIRMATION title=ERROR"), std::string::npos)
      << driver_.PopupsShown()[0];
  EXPECT_EQ(Player().m_LastProgressionReward, 50);
  EXPECT_EQ(SlotAt(3).m_State, State::CLAIMEABLE);
  Popups().CloseAllPopups();
  harness_.Step(2);

  claims_.Grant(150, {{{"elo", 150}, {"itemType", 1}, {"amount", 1}, {"id", "hero_0003_variant_01"}}});
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(3)));
  ASSERT_TRUE(Until([&] { return Player().m_LastProgressionReward == 150; }));
  harness_.Step(2);
  // The skin granted also fetches the hero list; the claim goes once.
  std::vector<std::string> claimLines;
  for (const std::string& line : driver_.Lines("http")) {
    if (line.find("/api/players/self/progression/") != std::string::npos) claimLines.push_back(line);
  }
  ASSERT_EQ(claimLines.size(), 1u);
  EXPECT_NE(claimLines[0].find("GET /api/players/self/progression/150 status=200 code=0"), std::string::npos)
      << claimLines[0];
  EXPECT_EQ(SlotAt(3).m_State, State::CLAIMED);
  // A locked reward explains itself and claims nothing.
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(SlotPath(4)));
  harness_.Step(2);
  EXPECT_TRUE(driver_.Lines("http").empty());
  EXPECT_EQ(claims_.Claimed(), std::vector<std::int32_t>{150});
}

}  // namespace
}  // namespace menus

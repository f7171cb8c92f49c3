/*
 * Checks the time window of a tournament and the life of a pending selection: how it overrides the
 * saved team, when it is dropped and how it merges.
 */
#include "model/tournament/tournament.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "model/testing/error_lines.h"
#include "model/tournament/tournament_player.h"

namespace Model {
namespace {

// The window includes its start and excludes its end: at 10'000 the tournament runs, at 20'000 it
// has ended and no longer runs.
TEST(TournamentTest, StartAndEndInstantsAreReached) {
  Tournament tournament;
  tournament.m_StartDate = 10'000;
  tournament.m_EndDate = 20'000;
  EXPECT_FALSE(tournament.HasStarted(9'000));
  EXPECT_FALSE(tournament.IsRunning(9'000));
  EXPECT_TRUE(tournament.IsRunning(10'000));
  EXPECT_TRUE(tournament.HasEnded(20'000));
  EXPECT_FALSE(tournament.IsRunning(20'000));
}

class TournamentPlayerTest : public ::testing::Test {
 protected:
  // Skills(3) gives skill_0 to skill_2, so lists of different length share their first ids and
  // differ only in size.
  static std::vector<Raid::AssetId> Skills(int count) {
    std::vector<Raid::AssetId> skills;
    for (int i = 0; i < count; ++i) skills.emplace_back("skill_" + std::to_string(i), std::nullopt);
    return skills;
  }

  engine::Harness harness_;
  TournamentPlayer player_;
};

TEST_F(TournamentPlayerTest, AnEditedEmptyTeamIsTheTeamAndNoTeamAtAllIsAnError) {
  EXPECT_FALSE(player_.GetHeroTeam());
  EXPECT_EQ(model_testing::ErrorLines(harness_).size(), 2u) << "the line and its stack trace";
  player_.SetHeroTeam({});
  EXPECT_EQ(player_.GetHeroTeam(), std::vector<std::string>{});
  // Still the two lines from the first read, so reading the edited empty team logged nothing.
  EXPECT_EQ(model_testing::ErrorLines(harness_).size(), 2u);
}

TEST_F(TournamentPlayerTest, AnUnchangedSelectionIsDroppedAndAChangedOneMerges) {
  player_.m_HeroTeam = std::vector<std::string>{"hero_a", "hero_b"};
  (*player_.m_HeroEquipments)["hero_a"] = Skills(6);
  (*player_.m_HeroEquipments)["hero_b"] = Skills(6);
  player_.SetHeroTeam({"hero_a", "hero_b"});
  EXPECT_FALSE(player_.HasSelectionChanges());
  EXPECT_FALSE(player_.m_SelectionRequest);

  // Only hero_a is in this new selection, which is why hero_b must still have its six skills after
  // the merge.
  player_.SetHeroEquipment(HeroId("hero_a", "i1", false), Skills(3));
  EXPECT_TRUE(player_.HasSelectionChanges()) << "three skills against six differ";
  player_.ApplySelection();
  EXPECT_EQ(player_.m_HeroTeam, (std::vector<std::string>{"hero_a", "hero_b"}));
  EXPECT_EQ((*player_.m_HeroEquipments).At("hero_a")->size(), 3u);
  EXPECT_EQ((*player_.m_HeroEquipments).At("hero_b")->size(), 6u);
}

}  // namespace
}  // namespace Model

// The trophy bar's segments on a small road: A0 (start 0, rewards 0, 100,
// 200), A1 (start 300, rewards 300, 400), A2 (the last, start 500, reward
// 600), the top league at 800.
#include "menus/progression/widgets/trophy_segments.h"

#include <gtest/gtest.h>

namespace menus {
namespace {

const std::vector<RoadArena> kRoad{{0, {0, 100, 200}}, {300, {300, 400}}, {500, {600}}};
constexpr std::int32_t kQuillmar = 800;

TEST(TrophyFill, TheBarFillsSegmentBySegmentBetweenTheRewards) {
  struct Case {
    const char* name;
    int arena;
    std::int32_t stored, trophies;
    // An expected segment lists low, limit, arena, from and to, in that order.
    std::vector<TrophySegment> segments;
    bool chestView;
  };
  // In the first case 150 lies between 100 and 200, so the bar fills to 200. No reward of A0 is
  // above 200, so the next segment runs to A1's start at 300, and the last stops at 320 on the way
  // to 400.
  const Case cases[] = {
      {"a win across an arena's start",
       0,
       150,
       320,
       {{100, 200, 0, 150, 200}, {200, 300, 0, 200, 300}, {300, 400, 1, 300, 320}},
       false},
      {"a lost match falls inside its segment", 0, 150, 120, {{100, 200, 0, 150, 120}}, false},
      {"a reward at the value counts as passed", 0, 200, 250, {{200, 300, 0, 200, 250}}, false},
      {"the top league reached opens the chest view", 2, 700, 850, {{600, 800, 2, 700, 800}}, true},
      {"already past the top league", 2, 820, 850, {}, true},
      {"an arena past the road", 3, 150, 320, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TrophyFill fill = PlanTrophyFill(kRoad, c.arena, c.stored, c.trophies, kQuillmar);
    EXPECT_EQ(fill.segments, c.segments);
    EXPECT_EQ(fill.chestView, c.chestView);
    EXPECT_FALSE(fill.missingReward);
  }
}

TEST(TrophyFill, AnArenaWithoutRewardsBeforeTheLastEndsTheFill) {
  const std::vector<RoadArena> road{{0, {0, 100}}, {300, {}}, {500, {600}}};
  // From 150 the last reward passed is 100 and none is above it, so the limit is A1's start at
  // 300. A1 is then looked up with 450 trophies still ahead, and its empty list ends the fill
  // after one segment.
  const TrophyFill fill = PlanTrophyFill(road, 0, 150, 450, kQuillmar);
  EXPECT_EQ(fill.segments, (std::vector<TrophySegment>{{100, 300, 0, 150, 300}}));
  EXPECT_TRUE(fill.missingReward);
  EXPECT_FALSE(fill.chestView);
}

}  // namespace
}  // namespace menus

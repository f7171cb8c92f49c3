// The road's arithmetic: the opening arena, the slot step, the scroll
// target, the bars' fill and the Quillmar chest's tier.
#include "menus/progression/road/road_math.h"

#include <gtest/gtest.h>

namespace menus::road {
namespace {

// Four arenas, so index 3 is the last one and index 4 stands for the chest screen past it.
const std::vector<std::int32_t> kStarts{0, 400, 800, 1200};

TEST(RoadMath, TheRoadOpensOnTheArenaBeforeTheFirstThatStartsAboveTheValue) {
  struct Case {
    std::int32_t value;
    // The row for 1200 pins the inclusive threshold: a value equal to it already opens the chest
    // screen.
    int index;
  } cases[] = {{0, 0}, {399, 0}, {400, 1}, {1199, 2}, {1250, 4}, {1200, 4}};
  for (const Case& c : cases) EXPECT_EQ(InitialArenaIndex(kStarts, c.value, 1200), c.index) << c.value;
  // Past every start but below the top league: the last arena.
  EXPECT_EQ(InitialArenaIndex(kStarts, 1250, 1300), 3);
}

TEST(RoadMath, TheStepIsTheFirstRiseBetweenNeighboursElseFifty) {
  EXPECT_EQ(CurrentInterval({0, 50, 150, 250}), 50);
  // The flat pair and the drop are skipped; the first rise is 200 to 450.
  EXPECT_EQ(CurrentInterval({300, 300, 200, 450}), 250);
  EXPECT_EQ(CurrentInterval({300, 300, 300}), 50);
  EXPECT_EQ(CurrentInterval({300, 200, 100}), 50);
  EXPECT_EQ(CurrentInterval({}), 50);
}

TEST(RoadMath, TheScrollTargetIsTheCentreOfTheLastSlotReached) {
  // The pitch is 260 and the first slot's centre is 200 / 2 + 80 = 180, the base of the sums
  // below.
  const TrackGeometry track{200.0f, 60.0f, 80.0f, 80.0f};
  const std::vector<std::int32_t> values{0, 50, 150, 250, 400};
  // Below the first slot value the target is the track's very start, not the first slot's centre.
  EXPECT_EQ(ScrollTarget(track, {100, 200}, 50), 0.0f);
  EXPECT_EQ(ScrollTarget(track, values, 400), kScrollToEnd);
  EXPECT_EQ(ScrollTarget(track, values, 900), kScrollToEnd);
  EXPECT_FLOAT_EQ(ScrollTarget(track, values, 0), 180.0f);
  // 160 passes 50 and 150 but not 250, so the target is two pitches past the first centre: 700.
  EXPECT_FLOAT_EQ(ScrollTarget(track, values, 160), 180.0f + 2.0f * 260.0f);
  EXPECT_FLOAT_EQ(NormalisedScroll(kScrollToEnd, 1800.0f, 2600.0f), 1.0f);
  EXPECT_FLOAT_EQ(NormalisedScroll(0.0f, 1800.0f, 2600.0f), 0.0f);
  EXPECT_FLOAT_EQ(NormalisedScroll(500.0f, 1800.0f, 1000.0f), 0.0f) << "a track narrower than its view";
}

TEST(RoadMath, TheBarFillsSlotBySlotAndBeforeTheFirstOnlyOnTheFirstArena) {
  const TrackGeometry track{100.0f, 20.0f, 10.0f, 10.0f};
  const std::vector<std::int32_t> values{100, 200, 300};
  // total = 3·100 + 2·20 + 50 + 500 + 10 + 10 = 910
  const float total = 910.0f;
  EXPECT_FLOAT_EQ(TrackBarFill(300, values, track, 50.0f, 500.0f, false), 1.0f);
  EXPECT_FLOAT_EQ(TrackBarFill(50, values, track, 50.0f, 500.0f, false), 0.0f);
  // The stretch up to the first slot's centre is 10 of padding plus half a slot, 60 in all. A
  // value of 50 is half of the first threshold and fills half of it, on top of the whole start
  // margin.
  EXPECT_FLOAT_EQ(TrackBarFill(50, values, track, 50.0f, 500.0f, true), (500.0f + 60.0f * 0.5f) / total);
  // At 0 even the start margin stays empty, so the fill does not begin at 500 / 910.
  EXPECT_FLOAT_EQ(TrackBarFill(0, values, track, 50.0f, 500.0f, true), 0.0f);
  // The first centre lies at 500 + 10 + 50 = 560. 150 is midway between 100 and 200, which adds
  // half of the 120 pitch: 620 / 910.
  EXPECT_FLOAT_EQ(TrackBarFill(150, values, track, 50.0f, 500.0f, false), (50.0f + 500.0f + 10.0f + 60.0f) / total);
}

TEST(RoadMath, TheChestTierCountsTheStepsFromTheTopLeague) {
  struct Case {
    std::int32_t seasonBest;
    int tier;
    std::int32_t next;
  } cases[] = {{799, 1, 800}, {800, 1, 900}, {850, 1, 900}, {900, 2, 1000}, {1000, 3, 1100}};
  // EXPECT lets the remaining rows run after a failure, and the streamed trophies tell which row
  // failed.
  for (const Case& c : cases) {
    const ChestTier tier = QuillmarChestTier(c.seasonBest, 800, 100);
    EXPECT_EQ(tier.tier, c.tier) << c.seasonBest;
    EXPECT_EQ(tier.next, c.next) << c.seasonBest;
  }
  // No step: the first tier, never a loop.
  for (std::int32_t step : {0, -50}) {
    // 5000 is far above 800, so only the early return on the step keeps the result at the first
    // tier.
    const ChestTier tier = QuillmarChestTier(5000, 800, step);
    EXPECT_EQ(tier.tier, 1);
    EXPECT_EQ(tier.next, 800);
  }
}

TEST(RoadMath, TheBubbleStandsOnItsSlotMovedByTheTrophiesPastIt) {
  const TrackGeometry track{200.0f, 60.0f, 80.0f, 80.0f};
  // Slot 3 is centred at 700; being 30 trophies short of 150 moves the bubble back 156, to 544.
  EXPECT_FLOAT_EQ(BubbleX(track, 3, 120, 150, 50, 1200), 100.0f + 80.0f + 2.0f * 260.0f - 260.0f * 0.6f);
  // Once 1200 is reached the shift is one pitch, giving 960, although 1300 - 1100 is four
  // intervals.
  EXPECT_FLOAT_EQ(BubbleX(track, 3, 1300, 1100, 50, 1200), 100.0f + 80.0f + 3.0f * 260.0f);
}

}  // namespace
}  // namespace menus::road

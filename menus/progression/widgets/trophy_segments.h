// How the end-of-match trophy bar fills along the road: segment by
// segment, each from the reward at or below the value to the next reward
// above it (or to the next arena's start, or to the top league in the last
// arena), from the trophies stored at the match's start up to the
// trophies now.
#pragma once

#include <cstdint>
#include <vector>

namespace menus {

// The road as the bar walks it: each arena's start and its rewards' unlock
// values, ascending.
struct RoadArena {
  std::int32_t start = 0;
  std::vector<std::int32_t> rewards;
};

struct TrophySegment {
  std::int32_t low = 0;
  std::int32_t limit = 0;
  // The arena the segment lies in.
  int arena = 0;
  // The bar runs from `from` to `to` inside it.
  std::int32_t from = 0;
  std::int32_t to = 0;

  friend bool operator==(const TrophySegment&, const TrophySegment&) = default;
};

struct TrophyFill {
  std::vector<TrophySegment> segments;
  // The fill reached the top league with the trophies there: the chest
  // view follows.
  bool chestView = false;
  // An arena other than the last has no reward: the fill ended there.
  bool missingReward = false;
};

// Nothing for an arena index past the road.
TrophyFill PlanTrophyFill(const std::vector<RoadArena>& road, int arena, std::int32_t stored, std::int32_t trophies,
                          std::int32_t quillmarElo);

}  // namespace menus

#include "menus/progression/widgets/trophy_segments.h"

#include <algorithm>
#include <cstddef>

namespace menus {

namespace {

// More segments than any road has: values that do not move the fill on end
// it instead of looping.
constexpr int kMaxSegments = 256;

}  // namespace

TrophyFill PlanTrophyFill(const std::vector<RoadArena>& road, int arena, std::int32_t stored, std::int32_t trophies,
                          std::int32_t quillmarElo) {
  TrophyFill fill;
  const int count = static_cast<int>(road.size());
  if (arena < 0 || arena > count - 1) return fill;
  std::int32_t limit = 0;
  std::int32_t value = stored;
  for (int pass = 0; pass < kMaxSegments; ++pass) {
    if (trophies < limit || value >= quillmarElo) {
      fill.chestView = trophies >= quillmarElo;
      return fill;
    }
    const RoadArena& shown = road[static_cast<std::size_t>(arena)];
    const bool last = arena == count - 1;
    if (!last && shown.rewards.empty()) {
      fill.missingReward = true;
      return fill;
    }
    TrophySegment segment;
    segment.arena = arena;
    segment.low = last ? shown.start : shown.rewards.front();
    const std::int32_t nextStart = last ? quillmarElo : road[static_cast<std::size_t>(arena) + 1].start;
    limit = nextStart;
    // A reward exactly at the value counts as passed.
    for (std::int32_t reward : shown.rewards) {
      if (reward > value) {
        limit = reward;
        break;
      }
      segment.low = reward;
    }
    if (!last && limit == nextStart) ++arena;
    segment.limit = limit;
    segment.from = value;
    segment.to = std::min(limit, trophies);
    fill.segments.push_back(segment);
    value = segment.to;
  }
  return fill;
}

}  // namespace menus

/*
 * Computes the road's arena index, track positions, bar fill and chest tier from plain numbers,
 * with no state kept between calls. BubbleX and ScrollTarget both measure x from the track's left
 * edge, with the first slot's centre at the left padding plus half a slot, and NormalisedScroll
 * turns such an x into a scroll position. ScrollTarget relies on slot values in ascending order;
 * nothing here sorts them.
 */
#include "menus/progression/road/road_math.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/progress/progress_fill.h"

namespace menus::road {

int InitialArenaIndex(const std::vector<std::int32_t>& arenaStarts, std::int32_t value, std::int32_t quillmarElo) {
  const int count = static_cast<int>(arenaStarts.size());
  for (int i = 0; i < count; ++i) {
    // The first start above the value ends the search, so starts must ascend. The check for 0
    // keeps a value below the first start from giving -1.
    if (arenaStarts[static_cast<std::size_t>(i)] > value) return i == 0 ? 0 : i - 1;
  }
  return value >= quillmarElo ? count : count - 1;
}

std::int32_t CurrentInterval(const std::vector<std::int32_t>& slotValues) {
  for (std::size_t i = 1; i < slotValues.size(); ++i) {
    const std::int32_t step = slotValues[i] - slotValues[i - 1];
    // Flat and falling neighbours are passed over: 300, 300, 200, 450 gives 250. The result is
    // therefore positive and can serve as BubbleX's divisor.
    if (step > 0) return step;
  }
  return 50;
}

float BubbleX(const TrackGeometry& track, int position, std::int32_t elo, std::int32_t value, std::int32_t interval,
              std::int32_t quillmarElo) {
  const float pitch = track.Pitch();
  float x = track.slotWidth / 2.0f + track.leftPadding + pitch * static_cast<float>(position - 1);
  if (elo < quillmarElo) {
    // An elo below `value` moves the bubble left: 120 against 150 with interval 50 is -0.6 of a
    // pitch. The interval must not be 0 here.
    x += pitch * static_cast<float>(elo - value) / static_cast<float>(interval);
  } else {
    x += pitch;
  }
  return x;
}

float ScrollTarget(const TrackGeometry& track, const std::vector<std::int32_t>& slotValues, std::int32_t target) {
  // The empty check has to come first, since front() and back() are undefined on an empty vector.
  if (slotValues.empty() || target < slotValues.front()) return 0.0f;
  if (target >= slotValues.back()) return kScrollToEnd;
  float x = track.slotWidth / 2.0f + track.leftPadding;
  // With values 0, 50, 150, 250, 400 and target 160, the loop adds two pitches and stops at 250.
  for (std::size_t i = 1; i < slotValues.size() && slotValues[i] <= target; ++i) x += track.Pitch();
  return x;
}

float NormalisedScroll(float x, float viewportWidth, float contentWidth) {
  const float range = contentWidth - viewportWidth;
  // Content no wider than its view cannot scroll; leaving here also avoids dividing by zero or by
  // a negative range.
  if (range <= 0.0f) return 0.0f;
  // Half the viewport is taken off so that x lands in the middle: x 1300 in a view of 1800 over
  // 2600 gives 400 / 800 = 0.5. kScrollToEnd is simply clamped to 1.
  return std::clamp((x - viewportWidth / 2.0f) / range, 0.0f, 1.0f);
}

float TrackBarFill(std::int32_t value, const std::vector<std::int32_t>& slotValues, const TrackGeometry& track,
                   float endOffset, float startMargin, bool firstArena) {
  if (slotValues.empty()) return 1.0f;
  // The road's bar is the shared segmented fill: the start margin and the
  // left padding lead up to the first slot, the end offset and the right
  // padding run past the last.
  const GameUtils::ProgressTrack fill{.slotWidth = track.slotWidth,
                                      .marginA = endOffset,
                                      .startOffset = startMargin,
                                      .spacing = track.spacing,
                                      .firstOffset = track.leftPadding,
                                      .marginB = track.rightPadding,
                                      .fillBeforeFirst = firstArena};
  const std::vector<float> thresholds(slotValues.begin(), slotValues.end());
  return GameUtils::ProgressFillAmount(static_cast<float>(value), thresholds, fill);
}

ChestTier QuillmarChestTier(std::int32_t seasonBest, std::int32_t quillmarElo, std::int32_t step) {
  ChestTier result{1, quillmarElo};
  // Leaving on a step of 0 or less also keeps the loop below finite, because such a step would
  // never raise `next`.
  if (step <= 0 || seasonBest < result.next) return result;
  // Reaching the threshold itself is still tier 1, so this first step raises only `next`. With
  // threshold 800, step 100 and best 1000, `next` goes 900, 1000, 1100 and the tier ends at 3.
  result.next += step;
  while (seasonBest >= result.next) {
    result.next += step;
    ++result.tier;
  }
  return result;
}

}  // namespace menus::road

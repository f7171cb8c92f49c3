// The arithmetic of the progression road, apart from any screen: which
// arena the road opens on, the trophy step between two slots, where the
// bubble and the scroll stand on a track, how far a track bar fills, and
// the tier of the Quillmar chest for a season's trophies.
#pragma once

#include <cstdint>
#include <vector>

namespace menus::road {

// The arena the road opens on for `value` (the first claimable reward's
// unlock value, else the season's best): the one before the first arena
// starting above it (0 for arena 0); past every start, `arenaCount` (the
// chest screen) when `value` reaches `quillmarElo`, else the last arena.
int InitialArenaIndex(const std::vector<std::int32_t>& arenaStarts, std::int32_t value, std::int32_t quillmarElo);

// The first positive step between two neighbouring slot values; 50 when
// there is none.
std::int32_t CurrentInterval(const std::vector<std::int32_t>& slotValues);

// A track's geometry: slot width, the layout's spacing and paddings.
struct TrackGeometry {
  float slotWidth = 0.0f;
  float spacing = 0.0f;
  float leftPadding = 0.0f;
  float rightPadding = 0.0f;

  float Pitch() const { return slotWidth + spacing; }
};

// The bubble's x: the centre of slot `position` (1-based), moved by the
// trophies past `value` in steps of `interval` below `quillmarElo`, or one
// whole pitch once `elo` reaches it.
float BubbleX(const TrackGeometry& track, int position, std::int32_t elo, std::int32_t value, std::int32_t interval,
              std::int32_t quillmarElo);

// Where the track scrolls for `target`: 0 below the first slot value,
// kScrollToEnd at or past the last, else the centre of the last slot whose
// value `target` reaches.
inline constexpr float kScrollToEnd = 999999.9f;
float ScrollTarget(const TrackGeometry& track, const std::vector<std::int32_t>& slotValues, std::int32_t target);

// The normalised scroll position that centres `x` in a viewport of
// `viewportWidth` over content of `contentWidth`, clamped to 0..1.
float NormalisedScroll(float x, float viewportWidth, float contentWidth);

// The fill of a bar laid under a track of slots for `value`: full at or
// past the last slot value; below the first, a part of the first slot only
// on the first arena; otherwise the share of the track reached, slot by
// slot. `endOffset` and `startMargin` widen the bar past the track's ends.
float TrackBarFill(std::int32_t value, const std::vector<std::int32_t>& slotValues, const TrackGeometry& track,
                   float endOffset, float startMargin, bool firstArena);

// The Quillmar chest's tier and the trophies of the next one: the values
// Q, Q + step, Q + 2·step … that `seasonBest` reaches (at least 1), and the
// first above it (Q below Q). A step of 0 or less has no further tier:
// tier 1 and next Q, whatever the trophies (the caller reports the step).
struct ChestTier {
  int tier = 1;
  std::int32_t next = 0;
};
ChestTier QuillmarChestTier(std::int32_t seasonBest, std::int32_t quillmarElo, std::int32_t step);

}  // namespace menus::road

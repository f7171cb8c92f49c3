// The placement epoch: a count that moves on whenever something a UI
// rectangle is computed from may have changed elsewhere than in the node's
// own Transform: a placement mark (activation, re-parenting, a node's
// anchors, pivot or size, a canvas coming or going), a node made or
// dropped. A rectangle read at the same epoch, with the Transforms on its
// way up unmoved, would be computed again to the same values, so readers
// may keep what they computed. Shared by every engine of the process: a
// change in one only makes the others compute again.
#pragma once

#include <atomic>
#include <cstdint>

namespace engine {

namespace detail {
inline std::atomic<std::uint64_t> placementEpoch{1};
}  // namespace detail

inline std::uint64_t PlacementEpoch() { return detail::placementEpoch.load(std::memory_order_relaxed); }
inline void AdvancePlacementEpoch() { detail::placementEpoch.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine

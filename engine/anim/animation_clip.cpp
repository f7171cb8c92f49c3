#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// A frame never replays more loops' events than this (a tiny clip at a high
// speed would otherwise flood the frame).
constexpr int kMaxLoopsPerPass = 64;
}  // namespace

void AnimationClip::AddEvent(ClipEvent event) {
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const ClipEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
}

void AnimationClip::CollectCrossed(double from, double to, bool inclusive, std::vector<ClipEvent>& out) const {
  if (to < from || events_.empty()) return;
  auto in = [&](double x) { return x <= to && (x > from || (inclusive && x == from)); };
  if (!loop_ || length_ <= 0.0f) {
    for (const ClipEvent& e : events_) {
      if (in(static_cast<double>(e.time))) out.push_back(e);
    }
    return;
  }
  const double length = static_cast<double>(length_);
  const double first = std::max(0.0, std::floor(from / length));
  const double last = std::floor(to / length);
  double loop = first;
  for (int n = 0; n <= kMaxLoopsPerPass && loop <= last; ++n) {
    for (const ClipEvent& e : events_) {
      if (e.time > length_) continue;
      if (in(loop * length + static_cast<double>(e.time))) out.push_back(e);
    }
    const double next = loop + 1.0;
    if (next == loop) break;  // a time too far out to tell one loop from the next
    loop = next;
  }
}

}  // namespace engine

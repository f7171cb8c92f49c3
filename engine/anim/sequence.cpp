/*
 * Plays child tweens and callbacks from one timeline that is itself a tween. The Sequence methods
 * take a tween away from the runner (Adopt) and store it with its start time (Place). When the
 * sequence's own position changes, ApplyAt turns it into a loop number and a position within that
 * loop, and Sweep moves the children and runs the callbacks between the old and the new position.
 * The items stay sorted by start time, which Sweep relies on.
 */
#include "engine/anim/sequence.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/tween_core.h"
#include "engine/anim/tween_runner.h"
#include "engine/core/engine.h"

namespace engine {

namespace detail {

class SequenceCore final : public TweenCore {
 public:
  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;  // null for a callback
    std::function<void()> callback;
  };

  using TweenCore::TweenCore;

  // Items with equal times keep the order in which they were placed. The duration only grows: a
  // tween of length 0.5 at 0 makes it 0.5, and one of 0.3 joined at 0 leaves it so. Callbacks
  // don't move lastStart_, so Join skips over them.
  void Place(Item item) {
    const float end = item.at + (item.tween ? item.tween->PlacedLength() : 0.0f);
    auto at = std::upper_bound(items_.begin(), items_.end(), item.at, [](float t, const Item& i) { return t < i.at; });
    if (item.tween) lastStart_ = item.at;
    items_.insert(at, std::move(item));
    duration = std::max(duration, end);
  }

  void Shift(float seconds) {
    for (auto& i : items_) i.at += seconds;
    lastStart_ += seconds;
    duration += seconds;
  }

  float LastStart() const { return lastStart_; }

  void RewindTo(float to) override {
    complete = false;
    position = std::min(std::max(to, 0.0f), FullLength());
    // The children go to their start whatever `to` is; the next ApplyAt sweeps them from 0 to the
    // new position.
    ResetChildren();
  }

 protected:
  void ApplyAt(float p, bool callbacks) override {
    // The defaults hold the end of the last loop, for a position at or past the full length or a
    // duration of 0. With duration 2 and 3 loops, p = 5 is loop 2 at 1, while p = 6 stays in loop
    // 2 at 2 instead of opening a fourth loop.
    int loop = std::max(loops, 1) - 1;
    float local = duration;
    if (duration > 0.0f && (loops < 0 || p < duration * static_cast<float>(loops))) {
      loop = static_cast<int>(std::floor(p / duration));
      local = std::min(p - static_cast<float>(loop) * duration, duration);
    }
    const float target = Backwards(loop) ? duration - local : local;
    if (loop < loop_) {
      ResetChildren();
      loop_ = loop;
      // Going back to an earlier loop replays it from 0 without callbacks, only to put the
      // children in place.
      Sweep(0.0f, target, false);
      return;
    }
    if (loop > loop_) {
      // Finish the current loop where its direction ends, then turn or
      // start over.
      Sweep(localPos_, Backwards(loop_) ? 0.0f : duration, callbacks);
      // A callback run by the sweep may have killed the sequence.
      if (killed) return;
      if (loopType == LoopType::Restart) ResetChildren();
      loop_ = loop;
    }
    Sweep(localPos_, target, callbacks);
  }

 private:
  bool Backwards(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  void ResetChildren() {
    // Last to first, so that where several children drive the same value the earliest one is
    // rewound last.
    for (auto i = items_.rbegin(); i != items_.rend(); ++i) {
      if (i->tween) i->tween->RewindTo(0.0f);
    }
    localPos_ = 0.0f;
    loop_ = 0;
    fromInclusive_ = true;
  }

  void Sweep(float from, float to, bool callbacks) {
    // The start point counts only in the first sweep after a reset. Otherwise a callback at 0.5
    // that ran in the sweep 0.4 to 0.5 would run again in 0.5 to 0.6.
    const bool inclusive = fromInclusive_;
    fromInclusive_ = false;
    localPos_ = to;
    if (to >= from) {
      for (std::size_t n = 0; n < items_.size() && !killed; ++n) {
        // Copied: a callback may change the sequence.
        const Item item = items_[n];
        if (item.at > to) break;
        if (item.tween) {
          const float length = item.tween->PlacedLength();
          if (item.at + length < from) continue;
          // A tween passed within one step still reaches its end: with a start of 0.1 and a length
          // of 0.3, a sweep to 0.6 sends it to 0.3, not 0.5.
          item.tween->GotoPosition(std::min(to - item.at, length), callbacks);
        } else if (callbacks && (item.at > from || (inclusive && item.at == from))) {
          RunCallback(item.callback);
        }
      }
      return;
    }
    for (std::size_t n = items_.size(); n-- > 0 && !killed;) {
      const Item item = items_[n];
      if (item.at > from) continue;
      if (item.tween) {
        const float length = item.tween->PlacedLength();
        if (item.at + length < to) continue;
        item.tween->GotoPosition(std::max(to - item.at, 0.0f), callbacks);
      } else if (callbacks && item.at >= to && (item.at < from || inclusive)) {
        RunCallback(item.callback);
      }
    }
  }

  std::vector<Item> items_;
  float lastStart_ = 0.0f;
  float localPos_ = 0.0f;
  int loop_ = 0;
  bool fromInclusive_ = true;
};

}  // namespace detail

namespace {
// Valid only for a non-null core made by MakeSequence, the one place that hands a core to a
// Sequence.
detail::SequenceCore& CoreOf(const std::shared_ptr<detail::TweenCore>& core) {
  return static_cast<detail::SequenceCore&>(*core);
}
}  // namespace

Sequence MakeSequence(Engine& engine) {
  auto core = std::make_shared<detail::SequenceCore>(engine);
  engine.Facility<TweenRunner>().Add(core);
  return Sequence(core);
}

bool Sequence::Adopt(const Tween& tween) {
  if (!core_ || !tween.core_ || tween.core_ == core_) return false;
  detail::TweenCore& child = *tween.core_;
  Engine* engine = core_->GetEngine();
  if (engine == nullptr) return false;
  if (child.parent != nullptr || child.killed) {
    engine->GetJournal().Warning("tween", "A tween already in a sequence, or killed, cannot be added to another");
    return false;
  }
  // Taken off the runner and stopped, so that only the sequence moves it from now on. This must
  // succeed before the tween is placed.
  engine->Facility<TweenRunner>().Remove(child);
  child.parent = &CoreOf(core_);
  child.playing = false;
  return true;
}

Sequence& Sequence::Append(Tween tween) {
  if (Adopt(tween)) CoreOf(core_).Place({core_->duration, tween.core_, {}});
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (Adopt(tween)) CoreOf(core_).Place({CoreOf(core_).LastStart(), tween.core_, {}});
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  if (Adopt(tween)) CoreOf(core_).Place({std::max(at, 0.0f), tween.core_, {}});
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (core_ && seconds > 0.0f) CoreOf(core_).Shift(seconds);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the duration grows, so the next Append starts later, while a Join still starts with the
  // last tween.
  if (core_ && seconds > 0.0f) core_->duration += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (core_) CoreOf(core_).Place({core_->duration, nullptr, std::move(callback)});
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (core_) CoreOf(core_).Place({std::max(at, 0.0f), nullptr, std::move(callback)});
  return *this;
}

}  // namespace engine

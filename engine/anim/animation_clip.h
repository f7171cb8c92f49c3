// `AnimationClip`: a named clip with a length, a loop flag and animation
// events (time, method name, argument). Clips are shared assets: an event
// added at run time stays on the clip for every later play. Poses are not
// computed; only the events matter here.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/call_arg.h"

namespace engine {

class Object;

struct ClipEvent {
  float time = 0.0f;
  std::string functionName;
  CallArg argument;  // none, float, string or object
};

class AnimationClip {
 public:
  AnimationClip(std::string name, float length, bool loop = false)
      : name_(std::move(name)), length_(length > 0.0f ? length : 0.0f), loop_(loop) {}

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // In time order; events with equal times keep the order they were added.
  const std::vector<ClipEvent>& Events() const { return events_; }
  void AddEvent(ClipEvent event);
  void AddEvent(float time, std::string functionName, CallArg argument = {}) {
    AddEvent(ClipEvent{time, std::move(functionName), std::move(argument)});
  }

  // The events met while a play of the clip moves from `from` to `to`
  // seconds (to >= from): those in (from, to], or [from, to] when
  // `inclusive` (the first pass of a play). A looping clip repeats its
  // events each loop. In time order.
  // Copies, so that handlers may add events to the clip meanwhile.
  void CollectCrossed(double from, double to, bool inclusive, std::vector<ClipEvent>& out) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<ClipEvent> events_;
};

using ClipRef = std::shared_ptr<AnimationClip>;

// Calls each event's method on every component of `object` that registered
// it (a name nobody registered is a journal warning). Stops early when
// `keepGoing` turns false (the play was changed by an event).
template <class KeepGoing>
void SendClipEvents(Object& object, const std::vector<ClipEvent>& events, KeepGoing keepGoing);

}  // namespace engine

#include "engine/core/object.h"

namespace engine {

template <class KeepGoing>
void SendClipEvents(Object& object, const std::vector<ClipEvent>& events, KeepGoing keepGoing) {
  for (const ClipEvent& e : events) {
    if (!keepGoing()) return;
    object.SendCall(e.functionName, e.argument);
  }
}

}  // namespace engine

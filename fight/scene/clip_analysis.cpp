/*
 * Walks a clip's events once, in order, and turns named markers into durations by subtracting the
 * time where a move starts and adding the time where it stops. What the walk leaves open, such as
 * a slide or a dissolve without a second marker, is measured against the clip's length afterwards.
 * A clip without an end event is changed: it gains one, so the call is not read-only.
 */
#include "fight/scene/clip_analysis.h"

#include <string_view>

namespace fight {

ClipTiming AnalyseClipEvents(engine::AnimationClip& clip, float defaultSlideOffset, bool isSkill) {
  ClipTiming timing;
  timing.slideOffset = defaultSlideOffset;
  bool forward = true;
  std::string_view lastSlide;
  std::optional<float> spawn;
  bool spawnPair = false;
  bool endEvent = false;
  for (const engine::ClipEvent& event : clip.Events()) {
    const std::string_view name = event.functionName;
    // Picked anew for each event, so a flip takes effect from the next one. A move at 0.2 and a
    // stop at 0.5 give -0.2 + 0.5 = 0.3.
    float& current = forward ? timing.forwardSlideDuration : timing.returnSlideDuration;
    if (name == "EventSlideMove") {
      current -= event.time;
      lastSlide = name;
    } else if (name == "EventSlideStop") {
      current += event.time;
      lastSlide = name;
    } else if (name == "EventSlideFlip") {
      // A flip while moving: the move so far counts forward, the rest back.
      if (lastSlide == "EventSlideMove") {
        // Move at 0.2, flip at 0.6, stop at 1.0: forward is -0.2 + 0.6 = 0.4 and return is -0.6 +
        // 1.0 = 0.4.
        timing.forwardSlideDuration += event.time;
        timing.returnSlideDuration -= event.time;
      }
      forward = !forward;
    } else if (name == kEventEndBasic || name == kEventEndAttack) {
      endEvent = true;
    } else if (name == "EventSpawnShader") {
      if (!spawn.has_value()) {
        spawn = event.time;
      } else {
        spawn = event.time - *spawn;
        spawnPair = true;
      }
    } else if (name == "EventSlideSetOffset") {
      // An argument of another type leaves the default offset standing.
      if (const float* offset = std::get_if<float>(&event.argument)) timing.slideOffset = *offset;
    }
  }
  // A lone event at 1.2 in a clip of 3.0 gives 1.8; a pair at 0.5 and 1.5 gives 1.0.
  if (spawn.has_value()) timing.spawnEffectDuration = spawnPair ? *spawn : clip.Length() - *spawn;
  // The clip ends while sliding: the return lasts to its end.
  if (lastSlide == "EventSlideMove") timing.returnSlideDuration += clip.Length();
  if (!endEvent) {
    // Added after the loop, so the event list does not change while it is being walked.
    clip.AddEvent(0.98f * clip.Length(), isSkill ? kEventEndAttack : kEventEndBasic);
    timing.addedEndEvent = true;
  }
  return timing;
}

}  // namespace fight

// What a character's clip says about its animation before it plays: how
// long the attack slide moves forward and back, the gap its slide keeps in
// front of the target, how long the spawn dissolve lasts, and whether it
// has an end event. A clip without an end event gets one at 98 % of its
// length; the clip keeps it, so a later analysis adds none.
#pragma once

#include <optional>

#include "engine/anim/animation_clip.h"

namespace fight {

inline constexpr const char* kEventEndAttack = "EventEndAttack";
inline constexpr const char* kEventEndBasic = "EventEndBasic";

struct ClipTiming {
  float forwardSlideDuration = 0.0f;
  float returnSlideDuration = 0.0f;
  float slideOffset = 0.0f;
  // The clip holds a spawn-shader event: the model starts dissolved and
  // appears over this many seconds.
  std::optional<float> spawnEffectDuration;
  bool addedEndEvent = false;
};

// `defaultSlideOffset` stands unless the clip sets one; `isSkill` picks the
// end event added.
ClipTiming AnalyseClipEvents(engine::AnimationClip& clip, float defaultSlideOffset, bool isSkill);

}  // namespace fight

/*
 * Looks up a clip's length by walking the states of an object's animator controller, with
 * overrides applied first.
 */
#include "core/utils/animation_helpers.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"

namespace GameUtils {

float GetAnimationClipLength(const engine::Object& object, std::string_view clipName) {
  const engine::Animator* animator = object.GetInChildren<engine::Animator>(true);
  if (animator == nullptr || animator->Controller() == nullptr) return 0.0f;
  const engine::AnimatorOverrideController* overrides = animator->OverrideController();
  float length = 0.0f;
  for (const engine::AnimatorState& state : animator->Controller()->states) {
    const engine::ClipRef clip = overrides != nullptr ? overrides->Resolve(state.clip) : state.clip;
    // Compares the name of the overriding clip, not the one it replaces. The loop runs on after a
    // match, so a later state wins.
    if (clip != nullptr && clip->Name() == clipName) length = clip->Length();
  }
  return length;
}

}  // namespace GameUtils

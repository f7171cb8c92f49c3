#include "core/utils/animation_helpers.h"

#include <array>
#include <charconv>
#include <system_error>

#include "core/log/game_log.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/object.h"

namespace GameUtils {
namespace {

// The shortest text that reads back as the same float ("1.5", "2").
std::string FloatText(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

}  // namespace

float GetAnimationClipLength(const engine::Object& object, std::string_view clipName) {
  const engine::Animator* animator = object.GetInChildren<engine::Animator>(true);
  if (animator == nullptr || animator->Controller() == nullptr) return 0.0f;
  const engine::AnimatorOverrideController* overrides = animator->OverrideController();
  float length = 0.0f;
  for (const engine::AnimatorState& state : animator->Controller()->states) {
    const engine::ClipRef clip = overrides != nullptr ? overrides->Resolve(state.clip) : state.clip;
    if (clip != nullptr && clip->Name() == clipName) length = clip->Length();
  }
  return length;
}

std::vector<std::string> AnimationEventSpeedLines(const engine::Object& object, std::string_view clipName,
                                                  std::string_view eventName, float speed) {
  std::vector<std::string> lines;
  const engine::Animator* animator = object.Get<engine::Animator>();
  if (animator == nullptr || animator->Controller() == nullptr) return lines;
  const engine::AnimatorOverrideController* overrides = animator->OverrideController();
  for (const engine::AnimatorState& state : animator->Controller()->states) {
    const engine::ClipRef clip = overrides != nullptr ? overrides->Resolve(state.clip) : state.clip;
    if (clip == nullptr || clip->Name() != clipName) continue;
    for (const engine::ClipEvent& event : clip->Events()) {
      if (event.functionName != eventName) continue;
      lines.push_back("Anim (" + clip->Name() + "/" + event.functionName + ") speed changed to: " + FloatText(speed));
    }
    break;
  }
  return lines;
}

void LogAnimationEventSpeed(const engine::Object& object, std::string_view clipName, std::string_view eventName,
                            float speed) {
  for (const std::string& line : AnimationEventSpeedLines(object, clipName, eventName, speed)) GameLog::Log(line);
}

}  // namespace GameUtils

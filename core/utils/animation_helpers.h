// Questions about an object's animations.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace GameUtils {

// The length of the last clip of that name (after overrides) among the
// states of the first animator on the object or under it; 0 when there is
// none.
float GetAnimationClipLength(const engine::Object& object, std::string_view clipName);

// For each event of that name in the first clip of that name among the
// states of the object's own animator, the line "Anim (clip/event) speed
// changed to: speed"; none without such an animator, clip or event.
std::vector<std::string> AnimationEventSpeedLines(const engine::Object& object, std::string_view clipName,
                                                  std::string_view eventName, float speed);
// Passes those lines to the informational game log.
void LogAnimationEventSpeed(const engine::Object& object, std::string_view clipName, std::string_view eventName,
                            float speed);

}  // namespace GameUtils

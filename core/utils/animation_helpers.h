// Questions about an object's animations.
#pragma once

#include <string_view>

namespace engine {
class Object;
}

namespace GameUtils {

// The length of the last clip of that name (after overrides) among the
// states of the first animator on the object or under it; 0 when there is
// none.
float GetAnimationClipLength(const engine::Object& object, std::string_view clipName);

}  // namespace GameUtils

// The level wording with the number in its place ("Level 4").
#pragma once

#include <string>

namespace GameUtils {

// The translation of "WEB3/TID_LEVEL_X" with `level` at its "{0}"; the
// number after the wording when the translation lacks the place.
std::string LevelText(int level);

}  // namespace GameUtils

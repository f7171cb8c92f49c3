#include "core/text/level_text.h"

#include "core/text/translation.h"

namespace GameUtils {

std::string LevelText(int level) {
  std::string wording = GetTranslationOrTerm("WEB3/TID_LEVEL_X");
  const std::size_t place = wording.find("{0}");
  if (place == std::string::npos) return wording + " " + std::to_string(level);
  return wording.replace(place, 3, std::to_string(level));
}

}  // namespace GameUtils

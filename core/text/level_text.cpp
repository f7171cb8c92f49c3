/*
 * Looks for the place before filling it, because FormatComposite would return a wording without
 * one unchanged and lose the number.
 */
#include "core/text/level_text.h"

#include "core/text/composite_format.h"
#include "core/text/translation.h"

namespace GameUtils {

std::string LevelText(int level) {
  const std::string wording = GetTranslationOrTerm("WEB3/TID_LEVEL_X");
  if (wording.find("{0}") == std::string::npos) return wording + " " + std::to_string(level);
  return FormatComposite(wording, {std::to_string(level)});
}

}  // namespace GameUtils

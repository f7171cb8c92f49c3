// A term of the localisation tables ("POPUPS/TID_TEXT_ERROR"), typed apart
// from text to show: a screen that takes either tells them apart by type,
// so a term still to be translated never reaches the player as it stands.
#pragma once

#include <string>

namespace GameUtils {

struct TextId {
  std::string term;

  bool operator==(const TextId&) const = default;
};

}  // namespace GameUtils

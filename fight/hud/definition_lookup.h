// A content look-up that may miss: the fight's widgets show what they can
// when a definition is absent instead of stopping the playback.
#pragma once

#include <stdexcept>
#include <string>

#include "core/log/game_log.h"

namespace fight {

// `lookup()` returns a definition by reference; the result is its address,
// or null after one error line "<what> has no definition".
template <class F>
auto FindDefinition(const std::string& what, F&& lookup) -> decltype(&lookup()) {
  try {
    return &lookup();
  } catch (const std::out_of_range&) {
    GameUtils::GameLog::LogError(what + " has no definition");
    return nullptr;
  }
}

}  // namespace fight

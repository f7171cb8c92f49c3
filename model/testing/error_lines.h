// Test support: the error lines the game log wrote to the journal.
#pragma once

#include <string>
#include <vector>

#include "engine/core/harness.h"

namespace model_testing {

inline std::vector<std::string> ErrorLines(engine::Harness& harness) {
  std::vector<std::string> lines;
  for (const auto& entry : harness.GetJournal().Find("game")) {
    if (entry.level == engine::Level::Error) lines.push_back(entry.text);
  }
  return lines;
}

}  // namespace model_testing

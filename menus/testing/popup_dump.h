// The draw-list lines of one screen part: those under an object path that
// holds `part` (a popup's "/SKILL_DETAILS(Clone)/", a panel's "/Skillbook/"),
// so a dump kept beside a test shows that part alone.
#pragma once

#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui_screen.h"

namespace menus_testing {

inline std::string DumpOf(engine::Engine& engine, const std::string& part) {
  std::istringstream all(engine.Facility<engine::UiScreen>().Dump());
  std::string kept;
  for (std::string line; std::getline(all, line);) {
    if (line.find(part) == std::string::npos) continue;
    kept.append(line);
    kept.push_back('\n');
  }
  return kept;
}

}  // namespace menus_testing

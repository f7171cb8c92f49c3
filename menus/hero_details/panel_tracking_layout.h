// The tracked-statistics panel's layout: a title, a column of rows and the
// hidden row template (picture, name, count).
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

class PanelTrackingHandler;

struct PanelTrackingControls {
  static constexpr const char* kRows = "Rows";
  static constexpr const char* kTemplate = "RowTemplate";
  static constexpr const char* kName = "Name";
  static constexpr const char* kValue = "Value";
};

// Built hidden.
PanelTrackingHandler& BuildPanelTracking(engine::Object& parent, const std::string& id, engine::Vec2 at);

}  // namespace menus

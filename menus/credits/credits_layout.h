// The credits panel's layout: three columns, each a category header over
// the container of its lines, and the hidden line template the panel
// copies; the contents are the assets' credits record.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct CreditsControls {
  static constexpr const char* kHeader = "Header";  // "Header0" …
  static constexpr const char* kLines = "Lines";    // "Lines0" …
  static constexpr const char* kTemplate = "LineTemplate";
  static constexpr const char* kRole = "Role";
  static constexpr const char* kName = "Name";
};

void BuildCreditsPanel(engine::Object& panel);

}  // namespace menus

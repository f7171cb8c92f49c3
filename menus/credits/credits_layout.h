// The credits panel's layout: a scrolling column of three categories, each
// a header over the container of its lines, the scroll bar beside it (a
// slider that follows the column and moves it, hidden while everything
// fits) with the position a drag leaves it at in percent (100 at the top),
// and the hidden line template the panel copies; the contents are the
// assets' credits record.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct CreditsControls {
  static constexpr const char* kView = "CreditsView";
  static constexpr const char* kContent = "Content";
  static constexpr const char* kHeader = "Header";  // "Header0" …
  static constexpr const char* kLines = "Lines";    // "Lines0" …
  static constexpr const char* kTemplate = "LineTemplate";
  static constexpr const char* kRole = "Role";
  static constexpr const char* kName = "Name";
  static constexpr const char* kScrollBar = "CreditsScrollBar";
  static constexpr const char* kScrollBackground = "Background";
  static constexpr const char* kScroll = "Scroll";
  static constexpr const char* kScrollHandle = "Handle";
  static constexpr const char* kScrollValue = "ScrollValue";
};

void BuildCreditsPanel(engine::Object& panel);

}  // namespace menus

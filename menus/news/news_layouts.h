// The layouts of the PATCH_NOTES and NEWS popups: a window with a close
// button and one rich-text label in a vertical scroll view.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct PopupNewsServices;
struct PopupPatchNotesServices;

struct NewsControls {
  static constexpr const char* kScroll = "Scroll";
  static constexpr const char* kText = "Text";
  static constexpr const char* kClose = "CloseButton";
};

void BuildPatchNotesPopupLayout(engine::Object& root, const PopupPatchNotesServices& services);
void BuildNewsPopupLayout(engine::Object& root, const PopupNewsServices& services);

}  // namespace menus

// The CREATE_GUILD popup's layout: the form (title, picture preview, name,
// tag and description inputs, the three drop-downs, the action button with
// its cost) and the picture picker with its two rows of frames and arts,
// each slot made from the slot template.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace menus {

struct CreateGuildControls {
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kSubtitle = "Subtitle";
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kForm = "Form";
  static constexpr const char* kPicker = "Picker";
  static constexpr const char* kBrowse = "BrowseButton";
  static constexpr const char* kName = "NameField";
  static constexpr const char* kTag = "TagField";
  static constexpr const char* kDescription = "DescriptionField";
  static constexpr const char* kTrophies = "TrophiesChoice";
  static constexpr const char* kLocation = "LocationChoice";
  static constexpr const char* kAccess = "AccessChoice";
  static constexpr const char* kAction = "ActionButton";
  static constexpr const char* kCost = "Cost";
  static constexpr const char* kFrames = "Frames";
  static constexpr const char* kArts = "Arts";
  static constexpr const char* kPreviewArt = "PreviewArt";
  static constexpr const char* kPreviewFrame = "PreviewFrame";
  static constexpr const char* kSelectedMark = "Selected";
};

// "Frame2", "Art0": the picker slot of a picture.
std::string FrameSlotName(int index);
std::string ArtSlotName(int index);

void BuildCreateGuildLayout(engine::Object& root);

}  // namespace menus

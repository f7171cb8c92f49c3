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

struct PopupCreateGuildServices;

struct CreateGuildControls {
  static constexpr const char* kTitle = "GuildFormTitle";
  static constexpr const char* kSubtitle = "GuildFormSubtitle";
  static constexpr const char* kClose = "GuildFormClose";
  static constexpr const char* kForm = "GuildForm";
  static constexpr const char* kPicker = "GuildPicker";
  static constexpr const char* kBrowse = "GuildBrowse";
  static constexpr const char* kName = "GuildNameField";
  static constexpr const char* kTag = "GuildTagField";
  static constexpr const char* kDescription = "GuildDescriptionField";
  static constexpr const char* kTrophies = "GuildTrophiesChoice";
  static constexpr const char* kLocation = "GuildLocationChoice";
  static constexpr const char* kAccess = "GuildAccessChoice";
  static constexpr const char* kAction = "GuildFormAction";
  static constexpr const char* kCost = "Cost";
  static constexpr const char* kFrames = "GuildFrames";
  static constexpr const char* kArts = "GuildArts";
  static constexpr const char* kPreviewArt = "GuildPreviewArt";
  static constexpr const char* kPreviewFrame = "GuildPreviewFrame";
  static constexpr const char* kSelectedMark = "Selected";
};

// "Frame2", "Art0": the picker slot of a picture.
std::string FrameSlotName(int index);
std::string ArtSlotName(int index);

// The popup on `root`, its handler handed its services.
void BuildCreateGuildLayout(engine::Object& root, const PopupCreateGuildServices& services);

}  // namespace menus

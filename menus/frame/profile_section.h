// The menus' PROFILE section: the account's profile screen with the
// menus' own widgets placed in it (the overview panel, the arena and raid
// league banners, the longest win streak), and the plugging of those
// widgets into the screen's slots once a copy of the section is made.
#pragma once

#include "menus/links/section_screen.h"

class PopupProfileHandler;

namespace engine {
class Object;
}

namespace menus {

struct ProfileOverviewServices;

struct ProfileSectionControls {
  static constexpr const char* kOverview = "Overview";
  static constexpr const char* kArenaBanner = "ArenaLeague/Banner";
  static constexpr const char* kRaidBanner = "RaidLeague/Banner";
  static constexpr const char* kWinStreak = "WinStreak";
};

// The section's screen as the shell drives it: the profile screen on the
// same object, its widgets plugged in once the copy is made.
class ProfileSectionScreen : public SectionScreen {
 public:
  void OnSectionLoaded() override;
  void Setup() override;
  // False while the profile keeps itself open.
  bool Close() override;

 private:
  PopupProfileHandler* Profile() const;
};

void BuildProfileSection(engine::Object& root, const ProfileOverviewServices& overview);
// The screen of a made section, its slots filled; null when `section` has
// no profile screen.
PopupProfileHandler* PlugProfileSection(engine::Object& section);

}  // namespace menus

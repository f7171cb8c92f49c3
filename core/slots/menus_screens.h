// The menus' header bar, its profile overview and the profile section as
// the screens below the menus reach them. The menus implement them; each
// refresh reads the current player data.
#pragma once

#include <string>

#include "engine/assets/asset_sprite.h"

// `ProfileOverviewHandler`: an overview panel (avatar, nickname, ELO, level,
// experience bar, badges).
class ProfileOverview {
 public:
  virtual ~ProfileOverview() = default;
  // Fills the panel from the current player data.
  virtual void Setup() = 0;
  // Shows the number of new avatars on its badge.
  virtual void UpdateNewAvatarsValue(int count) = 0;
  // Fills the panel with a player of a fight: the name, level, ELO (with
  // the trophy sprite) and the avatar's picture.
  virtual void SetGameplayInfo(const std::string& nickname, int level, int elo, const engine::SpritePtr& avatar) = 0;
  // Shows the panel when hidden, hides it when shown.
  virtual void ToggleShown() = 0;
};

// `MenusHeaderManager`: the header widget at the top of menu screens.
class MenusHeader {
 public:
  virtual ~MenusHeader() = default;
  // Shows the current player's user name.
  virtual void UpdateUsername() = 0;
  // Shows the current player's avatar picture.
  virtual void UpdateAvatar() = 0;
  // Its `m_ProfileOverview`; null while none.
  virtual ProfileOverview* GetProfileOverview() const = 0;
};

// `MainMenuHeaderManager`: the menus' main header bar.
class MainMenuHeader : public MenusHeader {
 public:
  // Returns from any section to the home section.
  virtual void ReturnToMainMenu() = 0;
};

// `PopupProfileHandler` as the menus drive it.
class ProfileSection {
 public:
  virtual ~ProfileSection() = default;
  virtual void Setup() = 0;
  // The back action: true when the menus may leave the section.
  virtual bool CloseProfile() = 0;
  // Its `m_ProfileOverview`; null while none.
  virtual ProfileOverview* GetProfileOverview() const = 0;
};

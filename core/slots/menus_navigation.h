// `MenusNavigation`: the menus manager as core reaches it, with the menus
// header and the profile section's overview that the account screens
// refresh after a change.
#pragma once

class PlayerView;

// The menus header (name, avatar).
class MenusHeader {
 public:
  virtual ~MenusHeader() = default;
  virtual void UpdateUsername(const PlayerView& player) = 0;
  virtual void UpdateAvatar(const PlayerView& player) = 0;
};

// An overview panel of the player (avatar, nickname, ELO, level, badges).
class ProfileOverview {
 public:
  virtual ~ProfileOverview() = default;
  virtual void Setup(const PlayerView& player) = 0;
  virtual void UpdateNewAvatarsValue(int count) = 0;
};

class MenusNavigation {
 public:
  virtual ~MenusNavigation() = default;

  static constexpr int kBattlePassSection = 6;

  virtual int GetCurrentSection() const = 0;
  // Frees the battle pass's assets and destroys its on-demand section.
  virtual void LeaveBattlePassSection() = 0;
  virtual void SetRuneStore() = 0;
  virtual void SetECStore() = 0;
  // The home screen's current arena (the player's last-arena index).
  virtual int GetLastArena() const { return 0; }
  // The header's currency counters.
  virtual void UpdateCurrencies(const PlayerView& /*player*/) {}
  // The menus header; null while there is none.
  virtual MenusHeader* HeaderManager() { return nullptr; }
  // The overview of the loaded profile section; null while it is not loaded.
  virtual ProfileOverview* ProfileSectionOverview() { return nullptr; }
};

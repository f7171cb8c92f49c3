// `MenusNavigation`: the menus manager as core reaches it.
#pragma once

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
};

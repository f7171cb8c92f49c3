// `BattlePassScreenLinks`: what the menus frame, the upgrade popup and the
// account's receivers ask of the battle pass screen while it is set up: its
// back action, its slots read anew, whether the upgrade popup is over it.
// The shell holds the screen behind it, so they reach it without naming its
// class.
// Answered by `PopupBattlepassHandler` (`menus/battle_pass/`), in `MenusManager::m_BattlepassManager`.
#pragma once

namespace menus {

class BattlePassScreenLinks {
 public:
  virtual ~BattlePassScreenLinks() = default;

  // Back: the open panel closes first; then the section is left (true).
  virtual bool CloseBattlepass() = 0;
  // Every slot's status read anew from the player's state.
  virtual void UpdateSlotsStatus() = 0;
  // The upgrade popup shows over the screen.
  virtual bool IsInBattlepassPurchaseScreen() const = 0;

 protected:
  BattlePassScreenLinks() = default;
  BattlePassScreenLinks(const BattlePassScreenLinks&) = default;
  BattlePassScreenLinks& operator=(const BattlePassScreenLinks&) = default;
};

}  // namespace menus

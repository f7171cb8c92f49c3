// `BattlePassScreenLinks`: what the menus frame asks of the battle pass
// screen while it is set up: its back action. The shell holds the screen
// behind it, so the frame reaches it without naming its class.
// Answered by `PopupBattlepassHandler` (`menus/battle_pass/`), in `MenusManager::m_BattlepassManager`.
#pragma once

namespace menus {

class BattlePassScreenLinks {
 public:
  virtual ~BattlePassScreenLinks() = default;

  // Back: the open panel closes first; then the section is left (true).
  virtual bool CloseBattlepass() = 0;

 protected:
  BattlePassScreenLinks() = default;
  BattlePassScreenLinks(const BattlePassScreenLinks&) = default;
  BattlePassScreenLinks& operator=(const BattlePassScreenLinks&) = default;
};

}  // namespace menus

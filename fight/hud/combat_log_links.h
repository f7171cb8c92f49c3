// `CombatLogLinks`: what the combat log's entries ask of the log around
// them: the last-card display it mirrors an entry on, whether the small
// desktop log is the one shown, and the hover over that log (which hides the
// power offer while it lasts). The combat log answers it; the fight screen,
// which holds the log, hands it out (`HudScreenLinks::CombatLog`).
// Answered by `CombatLogManager` (`fight/widgets/`).
#pragma once

namespace fight {

class CardPlayedHandler;

class CombatLogLinks {
 public:
  virtual ~CombatLogLinks() = default;

  // The display of the last card played, or null.
  virtual CardPlayedHandler* CardPlayedDisplay() const = 0;
  virtual bool UseDesktopLog() const = 0;
  virtual void OnDesktopLogStartHover() = 0;
  virtual void OnDesktopLogStopHover() = 0;

 protected:
  CombatLogLinks() = default;
  CombatLogLinks(const CombatLogLinks&) = default;
  CombatLogLinks& operator=(const CombatLogLinks&) = default;
};

}  // namespace fight

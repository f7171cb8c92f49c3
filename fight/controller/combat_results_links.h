// `CombatResultsLinks`: what the fight controller asks of the combat results
// panel that closes an online fight before its end-of-match popup: open it
// for the match's result, whether it is still open, and autoplay's press of
// its continue control. The panel fills the engine's slot while it lives,
// so the controller runs it without naming its class; an empty slot is "no
// panel on this screen".
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "sim/records/enums.h"

namespace engine {
class Engine;
}  // namespace engine

namespace fight {

class CombatResultsLinks {
 public:
  virtual ~CombatResultsLinks() = default;

  // Shows the panel filled from the running fight: with the opponent's
  // side between two players, with the raid's result against the
  // environment.
  virtual void Open(Raid::MatchResult result, bool betweenPlayers) = 0;
  // The controller waits while it holds.
  virtual bool IsOpen() const = 0;
  // The continue control's path, as autoplay's journal names what it taps.
  virtual std::string ContinuePath() const = 0;
  virtual void ClickToContinue() = 0;
};

Slot<CombatResultsLinks>& CombatResultsSlot(engine::Engine& engine);

}  // namespace fight

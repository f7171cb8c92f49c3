// `CombatResultsPanel`: what the fight controller asks of the combat results
// panel that closes an online fight before its end-of-match popup: open it
// for the match's result, whether it is still open, and autoplay's press of
// its continue control. The panel is built with the results, later in the
// fight client, under the fight screen; the controller finds it there by
// this interface (`FindCombatResultsPanel`) and runs it without naming its
// class.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "sim/records/enums.h"

namespace engine {
class Component;
class Object;
}  // namespace engine

namespace fight {

class CombatResultsPanel {
 public:
  virtual ~CombatResultsPanel() = default;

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

// The panel under `screen` (shown or not) with a handle of its component,
// which reads none once the panel is destroyed; null and an empty handle
// when the screen has none.
struct FoundCombatResultsPanel {
  CombatResultsPanel* panel = nullptr;
  engine::Ref<engine::Component> component;

  // The panel while it lives, else null.
  CombatResultsPanel* Get() const { return component.Get() != nullptr ? panel : nullptr; }
};
FoundCombatResultsPanel FindCombatResultsPanel(const engine::Object& screen);

}  // namespace fight

// `MatchEndPopup`: what the fight controller asks of the popup that closes a
// match (the two-player one or the one fought against the environment),
// opened by its kind. The popups' screens live with the results, later in
// the fight client; their handlers answer this, so the controller waits on
// them and lets autoplay close them without naming them.
#pragma once

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "sim/records/enums.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_kind.h"

namespace Model {
class MatchReward;
class PlayerOutcome;
}  // namespace Model

namespace ui {
class PopupsManager;
}

namespace fight {

class MatchEndPopup : public ui::PopupHandler {
 public:
  virtual void Setup(const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                     Raid::MatchResult result, Raid::SimulationType mode) = 0;
  // Counted as showing from its show until the player leaves it.
  virtual bool IsShowing() const = 0;
  virtual void SetShowing(bool showing) = 0;
  // The match was a tutorial's: only the two-player popup tells of it.
  virtual void SetTutorial(bool /*tutorial*/) {}
  // Whether its close button is on screen, and the button's path under
  // the popup (as autoplay's journal names the control it taps).
  virtual bool AreButtonsShown() const = 0;
  virtual std::string CloseButtonPath() const = 0;
  virtual void OnCloseButtonClicked() = 0;
};

// The end-of-match popup of `kind` (END_MATCH_PVP or END_MATCH_PVE), set up
// and counted as showing by `popups`: the menus' hero view refreshed and the
// fight's summary tab hidden first. Null without a popups manager.
MatchEndPopup* ShowMatchEndPopup(ui::PopupsManager* popups, ui::PopupKind kind,
                                 const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                                 Raid::MatchResult result, Raid::SimulationType mode);

}  // namespace fight

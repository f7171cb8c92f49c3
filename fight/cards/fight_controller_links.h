// `FightControllerLinks`: what the fight's cards, HUD and scene read of the
// fight controller (its simulator, screen, raid, tutorial and
// characters, the player's dragging and targeting, the tutorial's hold) and
// ask of it (the mulligan's choice, a refusal banner, the wait for any
// press; and, of the match search, the way back to the menus). The
// controller answers it and fills the engine's slot while it lives, so a
// card or a tab reaches the running fight without naming the controller;
// an empty slot is "no fight".
// Filled by `GameManager` (`fight/controller/`).
#pragma once

#include <string>
#include <string_view>

#include "content/tutorial/tutorial_data.h"
#include "core/slots/slot.h"
#include "engine/core/tracked.h"

namespace Raid {
class Simulator;
}  // namespace Raid

namespace engine {
class Engine;
}  // namespace engine

class RaidDef;

namespace fight {

class CharacterManager;
class MapSetupHandler;
class MatchSideLinks;

class FightScreenLinks;
class FightTutorialLinks;

class FightControllerLinks {
 public:
  virtual ~FightControllerLinks() = default;

  // The simulator of the running match, or null before it is built.
  virtual Raid::Simulator* MatchSimulator() const = 0;
  // The fight screen, or null while none is shown.
  virtual FightScreenLinks* FightScreen() const = 0;
  // The characters on the board, or null while none are spawned.
  virtual CharacterManager* FightCharacters() const = 0;
  // The raid the match is played in, or null.
  virtual const RaidDef* FightRaid() const = 0;
  // The match manager the controller took the match from, or null.
  virtual MatchSideLinks* FightMatchManager() const = 0;
  // The map of the fight's scene, or null.
  virtual MapSetupHandler* FightMap() const = 0;
  // The scripted tutorial of a training match, or null.
  virtual FightTutorialLinks* FightTutorial() const = 0;

  // ---- the player's hand ----
  virtual bool IsDraggingSkill() const = 0;
  virtual bool IsSelectingTarget() const = 0;
  // The scripted tutorial waits for an action the player must do first.
  virtual bool CheckTutorialForcedAction() const = 0;
  // Whether the scripted tutorial lets the player do `kind` on the skill
  // `skillDefId` (with `secondId`: the target, or the other card of a swap).
  virtual bool IsTutorialActionLegal(TutorialData::RoundActions::ActionType kind, const std::string& skillDefId,
                                     const std::string& secondId) const = 0;
  // With a forced action pending: the hand cards the script allows are
  // highlighted again.
  virtual void RefreshHighlightedSkill() = 0;

  // ---- what the cards and the scene ask ----
  // The mulligan card view's confirmation; an empty id keeps the phase
  // waiting with a banner.
  virtual void ConfirmMulligan(const std::string& skillId) = 0;
  // The invalid-action banner with the text of `textId`.
  virtual void ShowRefusal(std::string_view textId) = 0;
  // The scene's timeline waits for a press anywhere (or no longer).
  virtual void SetWaitingForAnyPress(bool waiting) = 0;
  // Ends the match and goes back to the menus once the scene's load has
  // ended: what the match search does when its match will not come.
  virtual void ProcessBackToMenuCoroutine() = 0;

 protected:
  FightControllerLinks() = default;
  FightControllerLinks(const FightControllerLinks&) = default;
  FightControllerLinks& operator=(const FightControllerLinks&) = default;
};

Slot<FightControllerLinks>& FightControllerSlot(engine::Engine& engine);

// The controller of the current engine's fight, or null.
FightControllerLinks* CurrentFightController();

}  // namespace fight

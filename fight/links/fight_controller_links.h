// `FightControllerLinks`: what the fight's cards, HUD, scene and match
// search read of the fight controller (its simulator, raid, match, tutorial,
// the character views, the map's layouts and the screen) and ask of it (a
// refusal banner, the wait for any press, the characters on the
// end-of-match stage, the way back to the menus). The
// controller answers it and fills the engine's slot while it lives, so a
// card or a tab reaches the running fight without naming the controller;
// an empty slot is "no fight". What the hands, the timeline, the targets,
// the input phases and the tutorial hooks answer stands in their own
// interfaces beside this one.
// Answered by `GameManager` (`fight/controller/`).
#pragma once

#include <string_view>

#include "core/slots/slot.h"
#include "sim/records/enums.h"

namespace Raid {
class Simulator;
}  // namespace Raid

namespace engine {
class Engine;
}  // namespace engine

class RaidDef;

namespace fight {

class CharacterViewsLinks;
class FightTutorialLinks;
class HudScreenLinks;
class MatchSideLinks;
class StageSpawnLinks;

class FightControllerLinks {
 public:
  virtual ~FightControllerLinks() = default;

  // The simulator of the running match, or null before it is built.
  virtual Raid::Simulator* MatchSimulator() const = 0;
  // The raid the match is played in, or null.
  virtual const RaidDef* FightRaid() const = 0;
  // The match manager the controller took the match from, or null.
  virtual MatchSideLinks* FightMatchManager() const = 0;
  // The scripted tutorial of a training match, or null.
  virtual FightTutorialLinks* FightTutorial() const = 0;
  // The views of the characters on the board, or null while none are
  // spawned.
  virtual CharacterViewsLinks* FightCharacters() const = 0;
  // The layouts of the fight's map, or null.
  virtual StageSpawnLinks* FightMap() const = 0;
  // The fight screen the controller set up, or null before it is built.
  virtual HudScreenLinks* FightScreen() const = 0;

  // The invalid-action banner with the text of `textId`.
  virtual void ShowRefusal(std::string_view textId) = 0;
  // The scene's timeline waits for a press anywhere (or no longer).
  virtual void SetWaitingForAnyPress(bool waiting) = 0;
  // The characters on the map's end-of-match stage by the match's outcome;
  // nothing while none are spawned.
  virtual void EndMatchSpawn(Raid::MatchResult outcome) = 0;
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

// `TutorialRulesLinks`: what the cards, the HUD, the scene and the
// prediction ask of the fight controller's tutorial hooks: whether the
// match is a training one, whether the scripted tutorial waits for an
// action the player must do first and lets the player do one now, its
// timeline lock, and the hand cards it highlights. The controller's
// tutorial hooks answer it and fill the engine's slot while the controller
// lives; an empty slot is "no fight".
// Answered by `TutorialHooks`, a part of `GameManager` (`fight/controller/`).
#pragma once

#include <optional>
#include <string>

#include "content/tutorial/tutorial_data.h"

namespace fight {

class TutorialRulesLinks {
 public:
  using ActionType = TutorialData::RoundActions::ActionType;

  virtual ~TutorialRulesLinks() = default;

  // The match is any kind of training.
  virtual bool IsAnyTraining() const = 0;
  // The scripted tutorial waits for an action the player must do first.
  virtual bool CheckTutorialForcedAction() const = 0;
  // Whether the scripted tutorial lets the player do `kind` on the skill
  // `skillDefId` (with `secondId`: the target, or the other card of a swap).
  virtual bool IsTutorialActionLegal(ActionType kind, const std::string& skillDefId,
                                     const std::string& secondId) const = 0;
  // The tutorial script's timeline lock in a training match; none without
  // a script.
  virtual std::optional<bool> TutorialDisablesTimelineInteraction() const = 0;
  // With a forced action pending: the hand cards the script allows are
  // highlighted again.
  virtual void RefreshHighlightedSkill() = 0;

 protected:
  TutorialRulesLinks() = default;
  TutorialRulesLinks(const TutorialRulesLinks&) = default;
  TutorialRulesLinks& operator=(const TutorialRulesLinks&) = default;
};

}  // namespace fight

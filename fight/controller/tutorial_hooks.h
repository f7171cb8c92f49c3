// `TutorialHooks`: the fight controller's tutorial hooks. Whether the
// scripted tutorial of a training match lets the player act, the match's
// tutorial number, the numbering of the tutorial's tracked steps with the
// events sent to the backend's log, and the tutorial's pointers on the
// fight screen: the highlighted hand cards, the arrow, the tutorial hand's
// origin and demonstrations, the highlighted target and ready button.
#pragma once

#include <optional>
#include <string>

#include "content/tutorial/tutorial_data.h"
#include "fight/controller/controller_part.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/character_fwd.h"

namespace engine {
class RectNode;
}  // namespace engine

namespace fight {

class TutorialHooks : public ControllerPart, public TutorialRulesLinks {
 public:
  using ControllerPart::ControllerPart;

  // ---- the rules ----
  bool IsAnyTraining() const override;
  bool CheckTutorialForcedAction() const override;
  bool CheckTutorialOptionalAction() const;
  // Always true outside training matches, without a current scripted
  // action, and for an optional play or ready step.
  bool IsTutorialActionLegal(ActionType kind, const std::string& skillDefId,
                             const std::string& secondId) const override;
  std::optional<bool> TutorialDisablesTimelineInteraction() const override;
  // The scripted tutorial waits for an action that is not optional, or is
  // showing its queued help messages.
  bool IsTutorialHoldingTaps() const;
  // The player has played or taken back the card of `skillDefId`: the
  // scripted action of that kind on that card is met.
  void TutorialActionDone(ActionType kind, const std::string& skillDefId);
  // An instant card went onto the timeline with its targets: the tutorial's
  // first-instant interruption is queued (once per fight, in a tutorial).
  void TutorialInstantPrepared(const Raid::Skill& skill);
  // A scripted tutorial raid that a player who has not started the
  // tutorials yet plays: the "NewTutoDate " preference of the player's id
  // takes the server time in ms followed by " 0".
  void NoteNewTutorialDate();

  // ---- the tracking ----
  // The match's tutorial number from its raid's place in the tutorials'
  // order: 1-3 for the first three, -1 (not tracked) for the fourth, then
  // the place plus one; 0 for a raid not listed.
  int GetTutorialId() const;
  // Numbers a tutorial step; a repeatable step named as the last one keeps
  // its number. Returns the number given (-1 for an untracked tutorial).
  int TrackTutorialStep(const std::string& stepName, int round, bool paired, bool pre, bool repeatable);
  // The tutorial's start ("N_00_00_name") or end ("N_99_99_TutorialEnded")
  // to the backend's event log.
  void TrackTutorialStartOrEnd(const std::string& name, bool start, bool skipEnd);
  int TrackTutorialInterruption(const std::string& name, bool pre);
  // A ready press in a tutorial, counted and sent to the event log.
  void TrackReadyStep();

  // ---- the pointers: highlights, arrow and hand on the cards ----
  // The hand card of that skill is highlighted; every other loses it.
  void TutorialHighlightSkillToPlay(const std::string& skillDefId);
  // The arrow at the element's top edge (the fight screen keeps the arrow
  // at a point hidden).
  void TutorialHighlightUIElement(const engine::RectNode& element);
  // With a forced action pending: every hand card the script allows to
  // play or click is highlighted and becomes the hand's origin.
  void RefreshHighlightedSkill() override;
  void RefreshAllTutorialSkillsHighlight();
  void SetHandOriginForHighlightedSkill();
  void TutorialHighlightCharacterToTarget(const std::string& characterDefId);
  void TutorialHighlightReadyButton(bool show);
  // The drag demonstration from the hand card of that skill towards the
  // target its definition asks for.
  void TutorialHandTargeting(const std::string& skillDefId, const std::string& targetDefId);
};

}  // namespace fight

// `TargetPreviewLinks`: what the hand's and the timeline's cards ask of the
// fight controller about the characters a card may aim at: a stage
// character and where its view stands, the preview of a card's targets,
// the marks and hovers on the views, a side's ids and who stands next to
// whom, and a target choice given up. The controller's target look-ups
// answer it and fill the engine's slot while the controller lives; an
// empty slot is "no fight".
// Answered by `TargetLookups`, a part of `GameManager` (`fight/controller/`).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/vector_math.h"
#include "sim/combat/character_fwd.h"

namespace fight {

class TargetPreviewLinks {
 public:
  virtual ~TargetPreviewLinks() = default;

  // The simulator's stage character of that id, or null.
  virtual Raid::CharacterPtr StageCharacter(const std::string& id) const = 0;
  // Where the character's view stands; none without a view.
  virtual std::optional<engine::Vec3> CharacterWorldCentre(const std::string& id) const = 0;
  virtual void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) = 0;
  // Every target mark off; the map's area selectors too with `areaSelectors`.
  virtual void HideAllTargetSelectors(bool areaSelectors) = 0;
  virtual void HideAllHoveredIndicators() = 0;
  virtual void SetCharacterHovered(const std::string& id, bool hovered) = 0;
  virtual std::vector<std::string> SideCharacterIds(bool playerSide) = 0;
  virtual bool CharactersAreAdjacent(const std::string& a, const std::string& b) = 0;
  // The skill waiting for a target waits no more; the marks go.
  virtual void CancelSkillAskingForTarget() = 0;

 protected:
  TargetPreviewLinks() = default;
  TargetPreviewLinks(const TargetPreviewLinks&) = default;
  TargetPreviewLinks& operator=(const TargetPreviewLinks&) = default;
};

}  // namespace fight

// `CardTargetingLinks`: what a dragged hand card asks of the fight's pointer
// targeting: the character under the pointer on the wanted side (marked
// hovered), whether the pointer is over a side's area, and the target a
// skill would take there. The skills manager answers it; the fight
// controller hands it out (`HandPlayLinks::FightSkills`).
// Answered by `SkillsManager` (`fight/controller/`).
#pragma once

#include <string>

#include "engine/core/vector_math.h"
#include "sim/combat/character_fwd.h"

namespace fight {

class CardTargetingLinks {
 public:
  virtual ~CardTargetingLinks() = default;

  // The character at the point when it is a valid target of `skill` (the
  // skill waiting for a target when null) for its caster; "" otherwise.
  // With `confirm` the choice goes to the fight controller.
  virtual std::string GetTargetForSkill(engine::Vec2 point, const Raid::SkillPtr& skill, bool confirm) = 0;
  // The id of the hovered character when it is alive and on the wanted
  // side, else ""; it alone is marked hovered.
  virtual std::string HandleCharacterHovering(engine::Vec2 point, bool alliesWanted) = 0;
  // Whether the point is over the allies' (first player's) or the enemies'
  // area.
  virtual bool IsAOEHovered(engine::Vec2 point, bool alliesZone) const = 0;

 protected:
  CardTargetingLinks() = default;
  CardTargetingLinks(const CardTargetingLinks&) = default;
  CardTargetingLinks& operator=(const CardTargetingLinks&) = default;
};

}  // namespace fight

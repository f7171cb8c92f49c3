// `PlaybackTargets`: the marks of a skill being aimed on the stage
// characters' views.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackTargets : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  // Called as the player starts aiming a skill that needs a chosen target:
  // every shown stage character's view marks whether the skill may target
  // it, with its selector's icon, the vulnerable label where the skill hits
  // it harder, and the random icon where the prediction sends the skill to
  // a random target instead. Journalled as "aim skill=ID caster=ID
  // targetable=ID[:ICON][!],…" ("!": vulnerable; "none" when none).
  void UpdateCharacterModelsValidTargetIndicators(const Raid::SkillPtr& skill);
  // On the prediction board before the end of the round, a dizzy caster or
  // a stealthy target would send a single-target skill elsewhere at random.
  bool IsPredictedRandomTarget(const Raid::Skill& skill, const Raid::Character& caster, const Raid::Character& target);
  // The direct child of that name; none, with an error line, without a
  // parent or such a child.
  static engine::Object* GetChildWithName(engine::Object* parent, const std::string& name);
};

}  // namespace fight

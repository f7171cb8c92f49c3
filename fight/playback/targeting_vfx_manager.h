// `TargetingVFXManager`: the fight scene's one way to set the target
// selectors: the selector under one character view, every view at once,
// the characters a confirmed skill will affect, and the targets of a group
// skill being aimed, with the map's two area selectors. It keeps no state:
// each operation reads the views, the board sides and the map from the
// fight controller at the time of the call. The fight screen holds it.
#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "fight/playback/selector_vfx_animators.h"

class CharacterHandler;

namespace Raid {
class Skill;
}

class TargetingVFXManager : public engine::Component {
 public:
  using SelectorIcon = SelectorVFXAnimators::SelectorIcon;

  TargetingVFXManager() = default;
  TargetingVFXManager(const TargetingVFXManager&) = default;

  // Sets up the selector on the view's spawn point; nothing when the view
  // stands on none.
  void ShowTargetingVFX(const CharacterHandler& view, bool show, SelectorIcon icon, bool hover, bool selected,
                        bool showBase);
  void UpdateTargetingVFXHover(const CharacterHandler& view, bool hover);
  // Every view's selectors and vulnerable label off; the area selectors too
  // when `hideAreaSelectors`.
  void HideAllTargetSelectors(bool hideAreaSelectors);
  // Marks who a confirmed skill will affect; `targetId` is the chosen
  // target's id, none when the skill has no chosen target.
  void ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                     const std::optional<std::string>& targetId);
  // Marks the targets of a group skill being aimed; a single-target skill
  // only hides the area selectors.
  void ShowAOETargetIndicators(const Raid::Skill& skill, bool hover);
};

// The fight screen's targeting effects; null outside a fight.
TargetingVFXManager* FightTargetingVFX();

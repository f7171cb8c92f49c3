// `TargetingVFXManager`: the fight screen's entry to the target selectors
// while the player aims or confirms a skill: the selector under one
// character view, every selector at once, the characters a confirmed skill
// will affect and the targets of a group skill being aimed, with the map's
// two area selectors. It keeps no state: each call reads the character
// views and the sides from the fight controller.
#pragma once

#include <optional>
#include <string>
#include <vector>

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

  // Sets up the selector of the view's spawn point; nothing when it has
  // none.
  void ShowTargetingVFX(CharacterHandler& view, bool show, SelectorIcon icon, bool hover, bool selected, bool showBase);
  void UpdateTargetingVFXHover(CharacterHandler& view, bool hover);
  // Hides every view's marks and hover and its vulnerable label; with
  // `hideAreaSelectors`, both area selectors too.
  void HideAllTargetSelectors(bool hideAreaSelectors);
  // Marks the views a chosen skill will affect; `targetId` empty when the
  // skill has no chosen target.
  void ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                     const std::optional<std::string>& targetId);
  // The area selector and the marks of a group skill being aimed.
  void ShowAOETargetIndicators(const Raid::Skill& skill, bool hover);

 private:
  // The views of the local player's side, and of the other side.
  std::vector<CharacterHandler*> OwnSide() const;
  std::vector<CharacterHandler*> OpposingSide() const;
  // The map's area selector of the local player's side (own) or the
  // other's.
  void ShowArea(bool own, bool show, bool hover, bool selected) const;
};

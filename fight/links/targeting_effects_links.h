// `TargetingEffectsLinks`: what the character views and the fight
// controller ask of the targeting effects while the player aims or confirms
// a skill: the selector under one view, its hover, every selector hidden,
// the views a confirmed skill will affect and the marks of a group skill
// being aimed. The targeting effects fill the engine's slot while they
// live, so these rooms reach them without naming their class; an empty
// slot is "no marks drawn".
// Filled by `TargetingVFXManager` (`fight/playback/`).
#pragma once

#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "fight/links/selector_icon.h"

namespace engine {
class Engine;
}  // namespace engine

namespace Raid {
class Skill;
}  // namespace Raid

namespace fight {

class CharacterHandler;

class TargetingEffectsLinks {
 public:
  virtual ~TargetingEffectsLinks() = default;

  // Sets up the selector of the view's spawn point; nothing when it has
  // none.
  virtual void ShowTargetingVFX(CharacterHandler& view, bool show, SelectorIcon icon, bool hover, bool selected,
                                bool showBase) = 0;
  virtual void UpdateTargetingVFXHover(CharacterHandler& view, bool hover) = 0;
  // Hides every view's marks and hover and its vulnerable label; with
  // `hideAreaSelectors`, both area selectors too.
  virtual void HideAllTargetSelectors(bool hideAreaSelectors) = 0;
  // Marks the views a chosen skill will affect; `targetId` empty when the
  // skill has no chosen target.
  virtual void ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                             const std::optional<std::string>& targetId) = 0;
  // The area selector and the marks of a group skill being aimed.
  virtual void ShowAOETargetIndicators(const Raid::Skill& skill, bool hover) = 0;

 protected:
  TargetingEffectsLinks() = default;
  TargetingEffectsLinks(const TargetingEffectsLinks&) = default;
  TargetingEffectsLinks& operator=(const TargetingEffectsLinks&) = default;
};

Slot<TargetingEffectsLinks>& TargetingEffectsSlot(engine::Engine& engine);

}  // namespace fight

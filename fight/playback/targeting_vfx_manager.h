// `TargetingVFXManager`: the fight screen's entry to the target selectors
// while the player aims or confirms a skill: the selector under one
// character view, every selector at once, the characters a confirmed skill
// will affect and the targets of a group skill being aimed, with the map's
// two area selectors. It keeps no state: each call reads the character
// views and the sides from the fight controller. It fills the targeting
// effects' slot while it lives.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "fight/links/targeting_effects_links.h"
#include "fight/scene/selector_vfx_animators.h"
#include "ui/kit/services.h"

namespace Raid {
class Skill;
}

namespace engine {
class Engine;
}

namespace fight {

class CharacterHandler;
class CharacterManager;
class GameManager;

// What the targeting effects use of the rest of the game, handed in where
// the fight screen adds them (`FindTargetingVFXServices`).
struct TargetingVFXServices : ui::kit::Services<TargetingVFXServices> {
  // The seat of the targeting effects, which it takes while it lives.
  Slot<TargetingEffectsLinks>* m_Seat = nullptr;
  // The fight's controller: its views, map, side and simulator.
  ui::kit::Source<GameManager> m_Game;
};

class TargetingVFXManager : public engine::Component, public fight::TargetingEffectsLinks, public TargetingVFXServices {
 public:
  using SelectorIcon = SelectorVFXAnimators::SelectorIcon;

  explicit TargetingVFXManager(const TargetingVFXServices& services = {}) : TargetingVFXServices(services) {}
  TargetingVFXManager(const TargetingVFXManager&) = default;

  void OnCreate() override;
  void OnDestroyed() override;

  // fight::TargetingEffectsLinks
  void ShowTargetingVFX(CharacterHandler& view, bool show, SelectorIcon icon, bool hover, bool selected,
                        bool showBase) override;
  void UpdateTargetingVFXHover(CharacterHandler& view, bool hover) override;
  void HideAllTargetSelectors(bool hideAreaSelectors) override;
  void ShowCharactersAffectedBySkill(const Raid::Skill& skill, const std::string& casterId,
                                     const std::optional<std::string>& targetId) override;
  void ShowAOETargetIndicators(const Raid::Skill& skill, bool hover) override;

 private:
  const CharacterManager* Characters() const;
  // The local player plays the second side.
  bool ControllingPlayer2() const;
  // The views of the local player's side, and of the other side.
  std::vector<CharacterHandler*> OwnSide() const;
  std::vector<CharacterHandler*> OpposingSide() const;
  // The map's area selector of the local player's side (own) or the
  // other's.
  void ShowArea(bool own, bool show, bool hover, bool selected) const;
};

// The targeting effects' services as the engine holds them.
TargetingVFXServices FindTargetingVFXServices(engine::Engine& engine);

}  // namespace fight

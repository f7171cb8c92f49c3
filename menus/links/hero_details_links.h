// `HeroDetailsLinks`: what the menus frame and the perk widgets ask of the
// hero details popup: its set-up for a variant, the screen its tasks run
// on, the variant it shows, its skill book, its cutscene state, its hero's
// rotator, the fight's perks-panel slot it fills, and the perks' redraws
// (the skill slots, the skill book, the stats, the glowing perk slots,
// the perks panel).
// The shell holds the open details behind it, so these rooms reach the
// details without naming their class.
// Answered by `PopupCharacterDetailsHandler`, in `MenusManager::m_CharacterDetailsManager`.
#pragma once

#include <optional>

#include "engine/core/task.h"
#include "model/player/hero_id.h"

class HeroVariantDef;
class PerkDef;

namespace engine {
class Component;
}

namespace Raid {
class CharacterStats;
}

namespace menus {

class PanelPerksHandler;

class HeroDetailsLinks {
 public:
  virtual ~HeroDetailsLinks() = default;

  // ---- what the frame asks ----
  // The set-up for `variant` of `hero` (none: not owned); it waits for the
  // hero scene itself.
  virtual engine::Task Setup(const HeroVariantDef* variant, std::optional<Model::HeroId> hero, bool eventMode) = 0;
  // The component the details' tasks run on.
  virtual engine::Component& Screen() = 0;
  // Fills the fight's slot of the hero's perks panel with these details.
  virtual void FillPerksPanelSlot() = 0;
  // The variant shown; null while none.
  virtual const HeroVariantDef* GetDisplayedVariant() const = 0;
  virtual void ShowSkillbook() = 0;
  // Whether the details' collection cutscene runs, and its end.
  virtual bool IsCutsceneInProgress() const = 0;
  virtual void EndOfCutscene() = 0;
  // The hero may be turned again.
  virtual void EnableRotator() = 0;

  // ---- what the perk widgets ask ----
  // The skill slots again (they show the runes).
  virtual void SetupSkillSlots() = 0;
  // The skill book rebuilt for the hero shown (its cards show the runes).
  virtual void ReloadSkillbook() = 0;
  // The stats panel with `stats` (none: the hero's own).
  virtual void SetupStatsVisor(const Raid::CharacterStats* stats) = 0;
  // The perk slots that take `perk` glow, or stop.
  virtual void GlowPerkSlots(const PerkDef& perk, bool on) = 0;
  // The perks panel; null while none.
  virtual PanelPerksHandler* PanelPerks() const = 0;

 protected:
  HeroDetailsLinks() = default;
  HeroDetailsLinks(const HeroDetailsLinks&) = default;
  HeroDetailsLinks& operator=(const HeroDetailsLinks&) = default;
};

}  // namespace menus

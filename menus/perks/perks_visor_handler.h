// `PerksVisorHandler`: the hero's three perk slots beside the hero on the
// hero details: each locked with its unlock level, open and empty in the
// frame of the highest rarity it accepts, or holding the equipped perk
// (the pending selection's first). The perks panel hands it the new
// loadout when the player leaves the panel. Below them its mastery slot
// holds the hero's ultimate, or stays locked for a hero not owned.
#pragma once

#include <optional>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "model/player/hero_id.h"
#include "sim/records/enums.h"

class HeroVariantDef;
class PerkDef;

class PerkSlotHandler;

namespace menus {

class HeroDetailsLinks;
class MasterySlot;

class PerksVisorHandler : public engine::Component {
 public:
  // ---- set by the layout: the three slot widgets in slot order ----
  std::vector<engine::Ref<PerkSlotHandler>> m_PerkSlots;
  engine::Ref<MasterySlot> m_MasterySlot;

  // ---- state ----
  Slot<HeroDetailsLinks> m_PopupCharacterDetailsHandler;
  std::optional<Model::HeroId> m_HeroId;
  const HeroVariantDef* m_HeroVariant = nullptr;
  int m_HeroLevel = 0;

  // Draws the slots for the hero (none: not owned) at `level` (0 for a
  // hero not owned: every slot locked). A stored perk id that names no
  // perk leaves its slot empty with a warning.
  void Setup(const std::optional<Model::HeroId>& hero, const HeroVariantDef* variant, int level,
             HeroDetailsLinks* popup);
  // The panel's loadout, one perk (or none) per slot; the details then
  // redraw their skill slots, which show the new runes.
  void SaveNewPerks(const std::vector<const PerkDef*>& perks);

 private:
  void SetupEmptySlot(PerkSlotHandler& slot, Raid::RarityType cap, int index);
};

}  // namespace menus

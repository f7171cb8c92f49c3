// `EquipablePerkSlotHandler`: one of the three perk equip slots of the
// hero's perks panel, on the object of the `PerkSlotHandler` that draws it.
// It knows the highest rarity it accepts at the hero's level (COUNT:
// locked), whether a perk may go in (the glow while a perk is dragged, the
// snap of the dragged copy), carries out a drop with its four refusals, and
// has the hero details redraw their stats with the equipped perks' sum.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/defs/hero_variant_def.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "ui/kit/services.h"

class PerkDef;

namespace fight {
class PerkSlotHandler;
}  // namespace fight

namespace menus {

class HeroShellLinks;
class MenusShellLinks;

// What an equip slot uses of the rest of the game, handed in by the perks
// panel's layout.
struct EquipablePerkSlotServices : ui::kit::Services<EquipablePerkSlotServices> {
  // The menus shell while the menus are loaded: the banner of a refusal.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The menus shell's face to the hero screens: the hero details whose
  // stats show the equipped perks.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
};

class EquipablePerkSlotHandler : public engine::Component,
                                 public engine::PointerEnterHandler,
                                 public engine::PointerExitHandler,
                                 public EquipablePerkSlotServices {
 public:
  using UnlockInfo = HeroVariantDef::HeroPerkUnlockInfo;

  explicit EquipablePerkSlotHandler(const EquipablePerkSlotServices& services = {})
      : EquipablePerkSlotServices(services) {}

  // ---- set by the layout: the two other slots of the same panel ----
  std::vector<engine::Ref<EquipablePerkSlotHandler>> m_OtherPerks;

  // ---- state ----
  Raid::RarityType m_SlotRarity = Raid::RarityType::COUNT;
  bool m_PerkFirstHover = false;
  bool m_PerkHovered = false;

  // The widget on the same object, taken again each time the slot is
  // enabled.
  fight::PerkSlotHandler* PerkSlot() const { return m_PerkSlot.Get(); }
  const PerkDef* HeldPerk() const;

  // Slot `index` (0-2) with its cap at the hero's level, drawn locked at its
  // unlock level for COUNT, else open with `perk` (or empty).
  void InitialSetup(int index, Raid::RarityType cap, const PerkDef* perk, const std::optional<UnlockInfo>& unlockInfo);
  // Whether `perk` may go in: an open slot whose cap is at least the perk's
  // rarity, the perk in no other slot, and no other slot's rune perk on the
  // same skill. The slot's own perk does not count.
  bool CanBeEquipped(const PerkDef& perk) const;
  // A drop: none empties the slot; refusals show their message and keep the
  // slot; a success draws the perk and redraws the details' stats.
  void Equip(const PerkDef* perk, const std::optional<UnlockInfo>& unlockInfo);
  // The stat changes of this slot's perk and of the other slots' perks, each
  // item perk's taken at the player's account level.
  Raid::CharacterStats GetEquippedPerkStats() const;

  void OnEnabled() override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

 private:
  // The text id of the refusal of `perk` by the other slots; none when they
  // accept it.
  std::optional<std::string> RefusalByOthers(const PerkDef& perk) const;
  engine::Ref<fight::PerkSlotHandler> m_PerkSlot;
};

}  // namespace menus

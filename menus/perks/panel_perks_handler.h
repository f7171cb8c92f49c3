// `PanelPerksHandler`: the perks panel of the hero details: every perk the
// displayed variant can unlock, sorted (unlocked first) and filtered, three
// equip slots and a clear button. Equipping changes only the slots and the
// list's equipped marks; hiding the panel after it was shown writes the
// slots into the pending selection and hands them to the perks visor.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "model/player/hero_id.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"

class HeroVariantDef;

namespace engine {
class Object;
class ScrollView;
}  // namespace engine

namespace menus {

class EquipablePerkSlotHandler;
class PerkEntryHandler;
class PerksVisorHandler;

// What the layout sets, in one value: the panel's copy (a template's
// instance) copies every one of them.
struct PanelPerksRefs : ui::kit::Refs<PanelPerksRefs> {
  engine::Ref<engine::Object> m_PrefabPerkEntry;
  // The one entry that follows the pointer while a perk is dragged.
  engine::Ref<PerkEntryHandler> m_DraggablePerk;
  engine::Ref<engine::Object> m_ContainerSlots;
  engine::Ref<engine::Object> m_ClearButton;
  engine::Ref<engine::Object> m_ContainerPerkEntries;
  std::vector<engine::Ref<EquipablePerkSlotHandler>> m_PerkSlots;
  engine::Ref<engine::ScrollView> m_PerksScrollRect;
};

class PanelPerksHandler : public engine::Component, public PanelPerksRefs {
 public:
  // ---- state ----
  const HeroVariantDef* m_HeroVariant = nullptr;
  std::optional<Model::HeroId> m_HeroId;
  engine::Ref<PerksVisorHandler> m_PerksVisor;

  PanelPerksHandler();
  PanelPerksHandler(const PanelPerksHandler& other);

  // Fills the panel for the variant (a hero not owned: no hero id).
  void Setup(const HeroVariantDef* variant, const std::optional<Model::HeroId>& hero, PerksVisorHandler* visor);
  // Hiding a shown panel saves its slots; hiding a hidden one saves nothing.
  void Show(bool shown);
  bool IsShown() const;
  void SavePerkSelection();
  void ClearPerkSelection();
  void UpdatePerkCheck();
  // Keeps every record with `all`, else the locked ones with
  // `unlockable`, else the perks of `rarity`.
  void FilterByRarity(Raid::RarityType rarity, bool unlockable, bool all);
  // Runs the list from its bottom to its top in 1.5 seconds.
  engine::Task ScrollUpPerksCoroutine();

 private:
  struct Filter {
    Raid::RarityType rarity = Raid::RarityType::COUNT;
    bool unlockable = false;
    bool all = true;
  };
  void BuildList(const Filter& filter);
};

}  // namespace menus

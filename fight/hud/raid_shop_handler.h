// `RaidShopHandler`: the perk shop between the stages of a raid against the
// game. The player buys offered perks with raid gold, sells owned ones back
// and chooses the hero that carries each item perk (a rune perk keeps its
// skill's hero). The shop keeps its own gold figure and one map from perk id
// to target hero; closing it, once every perk has a target and the player
// confirms, hands that map to the simulator, which settles gold and perks
// itself, and writes the gold to the score viewer. The fight controller
// waits while `Waiting()` is true. Changes are journalled on "fight.raid".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/hud/choose_perk_target_slot.h"
#include "fight/hud/perk_entry_raid_shop.h"
#include "fight/hud/perk_offer_raid_shop.h"
#include "fight/hud/raid_widget_links.h"
#include "sim/match/round_inputs.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;
class PerkDef;

namespace ui {
class PopupsManager;
}

namespace fight {

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct RaidShopRefs : ui::kit::Refs<RaidShopRefs> {
  engine::Ref<engine::Label> m_TextGold;
  // The pool of owned-perk entries: grows, never shrinks.
  std::vector<engine::Ref<PerkEntryRaidShop>> m_InventorySlots;
  std::vector<engine::Ref<PerkOfferRaidShop>> m_ShopSlots;
  // Opened by the panel's own controls; the close button closes it first.
  engine::Ref<engine::Object> m_ContainerInfoPanel;
  engine::Ref<engine::Object> m_EmptyInventoryPerksText;
  engine::Ref<engine::Object> m_InventorySlotPrefab;
  engine::Ref<engine::Object> m_ContainerInventorySlots;
  engine::Ref<engine::Object> m_ContainerEquipPerkPanel;
  // Holds the slot showing the perk being given a target.
  engine::Ref<engine::Object> m_EquipPerkSlot;
  std::vector<engine::Ref<ChoosePerkTargetSlot>> m_EquipPerkTargetSlots;
  engine::Ref<PerkEntryRaidShop> m_PendingEquipEntry;

  // The owned perks' pool grows as perks are bought; the pending entry
  // is the one a purchase is waiting on.
  static constexpr std::array kOptional{std::string_view("m_InventorySlots"), std::string_view("m_PendingEquipEntry")};
};

// What the shop uses of the rest of the game, handed in by its
// registration.
struct RaidShopServices : ui::kit::Services<RaidShopServices> {
  // The popups manager: the closing's confirmation or warning.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // Handed to each owned-perk entry, through the entry's template.
  PerkEntryRaidShopServices m_Entry;
};

class RaidShopHandler : public engine::Component, public RaidShopRefs, public RaidShopServices {
 public:
  static constexpr const char* kCloseCall = "OnCloseShopClicked";
  static constexpr const char* kInfoCall = "ShowInfoPanel";

  explicit RaidShopHandler(const RaidShopServices& services = {});
  RaidShopHandler(const RaidShopHandler&) = default;

  std::vector<const HeroDef*> m_TeamHeroes;
  int m_UsedInventorySlots = 0;
  // Perk id to the target hero's id; empty while the perk has none.
  Raid::RaidPerkAssignment m_PerksAssignation;

  // Where the closed shop's map and gold go.
  Slot<RaidWidgetLinks> m_Fight;

  int Gold() const { return gold_; }
  bool Waiting() const { return waiting_; }

  // Opens the shop. Ids without a definition, and an id given twice, are
  // left out with an error line; heroes beyond the target slots are not
  // offered as targets.
  void Setup(int gold, const std::vector<std::string>& ownedIds, const std::vector<std::string>& offeredIds,
             const std::vector<const HeroDef*>& heroes);
  void OnPerkBought(const PerkDef& perk);
  void OnPerkSold(PerkEntryRaidShop& entry);
  void ShowEquipPerkPanel(PerkEntryRaidShop& entry);
  void OnEquipPerkTargetChosen(int heroIndex);
  void OnCloseShopClicked();
  // Bound to the panel's information button.
  void ShowInfoPanel();
  bool PerkInventoryEmpty() const;
  // Ends a visit without handing anything over (the player surrendered).
  void Hide();

 private:
  void SetGold(int gold);
  bool AllPerksAssigned() const;
  void CloseShop();
  // The entry at `index` of the pool, made from the template when the pool
  // is that short; null without a template.
  PerkEntryRaidShop* EntryAt(std::size_t index);
  void RefreshEmptyText();
  void Journal() const;

  int gold_ = 0;
  bool waiting_ = false;
};

}  // namespace fight

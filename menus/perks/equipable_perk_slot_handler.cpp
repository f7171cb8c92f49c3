/*
 * Decides whether a perk may enter one equip slot, carries out the drop and sums what the panel's
 * slots hold. The held perk is not stored here: HeldPerk reads it from the widget on the same
 * object, so a change made directly on the widget counts in the next check. Slots consult one
 * another through m_OtherPerks, which must be filled before refusals and sums can take the
 * neighbours into account. InitialSetup stores the cap that CanBeEquipped and Equip test against.
 */
#include "menus/perks/equipable_perk_slot_handler.h"

#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/combat_view.h"
#include "engine/core/object.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {

namespace {

// The refusal's text; the rarity refusal names the highest rarity the slot
// takes in its place.
std::string RefusalText(const std::string& textId, Raid::RarityType cap) {
  const RarityDef* rarity = GameUtils::GameData().GetRarityById(cap);
  // When the lookup finds no rarity, an empty string still goes in as the argument, so the format
  // call gets the same number of values either way.
  return GameUtils::FormatComposite(GameUtils::GetTranslation(textId),
                                    {rarity != nullptr ? GameUtils::GetTranslation(rarity->m_NameTID) : std::string()});
}

// Both must be runes: two perks that name the same skill do not clash when either is of another
// type.
bool SameSkillRunes(const PerkDef& a, const PerkDef& b) {
  return a.m_Type == Raid::PerkType::RUNE && b.m_Type == Raid::PerkType::RUNE && a.m_Skill.m_Id == b.m_Skill.m_Id;
}

}  // namespace

const PerkDef* EquipablePerkSlotHandler::HeldPerk() const {
  const fight::PerkSlotHandler* slot = m_PerkSlot.Get();
  return slot != nullptr ? slot->m_PerkDef : nullptr;
}

void EquipablePerkSlotHandler::OnEnabled() { m_PerkSlot = GetObject().Get<fight::PerkSlotHandler>(); }

void EquipablePerkSlotHandler::InitialSetup(int index, Raid::RarityType cap, const PerkDef* perk,
                                            const std::optional<UnlockInfo>& unlockInfo) {
  // Stored before the widget is looked at, so CanBeEquipped has the right cap even when there is
  // nothing to draw on.
  m_SlotRarity = cap;
  fight::PerkSlotHandler* slot = m_PerkSlot.Get();
  if (slot == nullptr) return;
  if (cap == Raid::RarityType::COUNT) {
    slot->SetupLocked(GameUtils::GetPerkSlotUnlockLevel(index));
  } else {
    slot->Setup(perk, unlockInfo, cap);
  }
}

std::optional<std::string> EquipablePerkSlotHandler::RefusalByOthers(const PerkDef& perk) const {
  for (const engine::Ref<EquipablePerkSlotHandler>& ref : m_OtherPerks) {
    const EquipablePerkSlotHandler* other = ref.Get();
    const PerkDef* held = other != nullptr ? other->HeldPerk() : nullptr;
    if (held == nullptr) continue;
    // Tested before the rune rule because the same rune in two slots matches both, and the exact
    // duplicate has its own message.
    if (held->m_Id == perk.m_Id) return "HERO/TID_PERK_ALREADY_EQUIPPED";
    if (SameSkillRunes(perk, *held)) return "HERO/TID_PERK_SAME_SPELL";
  }
  return std::nullopt;
}

bool EquipablePerkSlotHandler::CanBeEquipped(const PerkDef& perk) const {
  // COUNT marks a locked slot and is not a rank, so it is ruled out before the rarities are
  // compared.
  if (m_SlotRarity == Raid::RarityType::COUNT || m_SlotRarity < perk.m_Rarity) return false;
  return !RefusalByOthers(perk).has_value();
}

void EquipablePerkSlotHandler::Equip(const PerkDef* perk, const std::optional<UnlockInfo>& unlockInfo) {
  fight::PerkSlotHandler* slot = m_PerkSlot.Get();
  if (slot == nullptr) return;
  if (perk == nullptr) {
    slot->Setup(nullptr, std::nullopt, m_SlotRarity);
    return;
  }
  // Dropping the perk the slot already holds ends here, with no message and no redraw.
  if (const PerkDef* held = slot->m_PerkDef; held != nullptr && held->m_Id == perk->m_Id) return;
  std::optional<std::string> refusal;
  if (m_SlotRarity == Raid::RarityType::COUNT) {
    refusal = "HERO/TID_PERK_SLOT_LOCKED";
  } else if (m_SlotRarity < perk->m_Rarity) {
    refusal = "HERO/TID_PERK_SLOT_RARITY";
  } else {
    refusal = RefusalByOthers(*perk);
  }
  if (refusal) {
    if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusalText(RefusalText(*refusal, m_SlotRarity));
    return;
  }
  slot->Setup(perk, unlockInfo, m_SlotRarity);
  const HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  if (HeroDetailsLinks* details = heroes != nullptr ? heroes->HeroDetails() : nullptr) {
    // Has to follow Setup, since the sum reads this slot's perk back from the widget.
    const Raid::CharacterStats stats = GetEquippedPerkStats();
    // The pointer is to a local and is valid only during this call.
    details->SetupStatsVisor(&stats);
  }
}

// Counts what the slots hold at this moment, saved or not.
Raid::CharacterStats EquipablePerkSlotHandler::GetEquippedPerkStats() const {
  Raid::CharacterStats stats;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return stats;
  if (const PerkDef* own = HeldPerk()) player->AddPerkStats(*own, stats);
  for (const engine::Ref<EquipablePerkSlotHandler>& ref : m_OtherPerks) {
    const EquipablePerkSlotHandler* other = ref.Get();
    if (const PerkDef* held = other != nullptr ? other->HeldPerk() : nullptr) player->AddPerkStats(*held, stats);
  }
  return stats;
}

void EquipablePerkSlotHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  m_PerkFirstHover = true;
  m_PerkHovered = true;
}

void EquipablePerkSlotHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  m_PerkFirstHover = false;
  m_PerkHovered = false;
}

}  // namespace menus

/*
 * Draws a hero's perk slots and mastery slot, first from the stored loadout and later from the one
 * the perks panel hands over. `Setup` keeps the hero, variant, level and details popup, and
 * `SaveNewPerks` relies on them, so `Setup` has to come first; with the default level of 0 the
 * slots would be drawn as locked. Both work out the rarity caps from the level and share one way
 * of drawing a slot without a perk. Saving only redraws here and refreshes the popup; it does not
 * write to the player's data.
 */
#include "menus/perks/perks_visor_handler.h"

#include <string>

#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "core/utils/combat_view.h"
#include "engine/core/engine.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/slot_of.h"
#include "menus/perks/mastery_slot.h"
#include "menus/perks/perk_slot_caps.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"

namespace menus {

// A cap of COUNT means locked at this level. For a level 3 hero, index 2 is locked and shows level
// 8, while index 1 opens empty in its cap's frame.
void PerksVisorHandler::SetupEmptySlot(fight::PerkSlotHandler& slot, Raid::RarityType cap, int index) {
  if (cap == Raid::RarityType::COUNT) {
    slot.SetupLocked(GameUtils::GetPerkSlotUnlockLevel(index));
  } else {
    slot.Setup(nullptr, std::nullopt, cap);
  }
}

void PerksVisorHandler::Setup(const std::optional<Model::HeroId>& hero, const HeroVariantDef* variant, int level,
                              HeroDetailsLinks* popup) {
  m_HeroId = hero;
  m_HeroVariant = variant;
  m_HeroLevel = level;
  m_PopupCharacterDetailsHandler = SlotOf(popup);
  if (MasterySlot* mastery = m_MasterySlot.Get()) {
    if (hero && variant != nullptr) {
      mastery->SetupUltimate(*variant, this);
    } else {
      mastery->SetupLocked(this, false, 0);
    }
  }
  const PerkSlotCaps caps = PerkSlotCapsAtLevel(level);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::optional<std::vector<std::string>> ids =
      player != nullptr ? player->GetEquippedPerks(hero) : std::optional<std::vector<std::string>>();
  for (std::size_t i = 0; i < m_PerkSlots.size() && i < caps.size(); ++i) {
    fight::PerkSlotHandler* slot = m_PerkSlots[i].Get();
    // A missing widget is skipped without shifting the rest, so slot, cap and stored id keep
    // sharing one index.
    if (slot == nullptr) continue;
    const int index = static_cast<int>(i);
    // A loadout that is missing or shorter than the row reads as empty ids, which leave their
    // slots empty without the warning below.
    const std::string id = ids && i < ids->size() ? (*ids)[i] : std::string();
    const PerkDef* perk = Model::FindPerkDef(id);
    if (perk == nullptr) {
      if (!id.empty()) GetEngine().GetJournal().Warning("menus.perks", "no perk " + id + ": its slot stays empty");
      SetupEmptySlot(*slot, caps[i], index);
      continue;
    }
    // A stored perk shows even in a slot locked at this level.
    const std::optional<HeroVariantDef::HeroPerkUnlockInfo> record =
        variant != nullptr ? variant->GetPerkUnlockInfo(perk, nullptr) : std::nullopt;
    slot->Setup(perk, record, caps[i]);
  }
}

void PerksVisorHandler::SaveNewPerks(const std::vector<const PerkDef*>& perks) {
  const PerkSlotCaps caps = PerkSlotCapsAtLevel(m_HeroLevel);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Raid::SkinInstanceData* owned = player != nullptr ? player->GetHeroInstance(m_HeroId) : nullptr;
  for (std::size_t i = 0; i < m_PerkSlots.size() && i < caps.size(); ++i) {
    fight::PerkSlotHandler* slot = m_PerkSlots[i].Get();
    if (slot == nullptr) continue;
    const PerkDef* perk = i < perks.size() ? perks[i] : nullptr;
    // A slot still locked at the hero's level keeps its locked look, as
    // the next set-up draws it.
    if (perk == nullptr) {
      SetupEmptySlot(*slot, caps[i], static_cast<int>(i));
      continue;
    }
    std::optional<HeroVariantDef::HeroPerkUnlockInfo> record;
    if (m_HeroVariant != nullptr) record = m_HeroVariant->GetPerkUnlockInfo(perk, owned);
    slot->Setup(perk, record, caps[i]);
  }
  // The skill book and the skill slots show the runes of the new rune perks.
  if (HeroDetailsLinks* popup = m_PopupCharacterDetailsHandler.Get()) {
    // Comes after the slots are redrawn; without a popup the save ends with them.
    popup->ReloadSkillbook();
    popup->SetupSkillSlots();
  }
}

}  // namespace menus

/*
 * Switches a small slot between its looks by showing and hiding containers and swapping pictures.
 * SetupUltimate and SetupLocked choose the containers and set the lock flags, while SetupPerk
 * changes only the pictures inside them.
 */
#include "menus/perks/mastery_slot.h"

#include "content/defs/element_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "menus/perks/perks_visor_handler.h"
#include "ui/kit/controls.h"

namespace menus {

void MasterySlot::SetupUltimate(const HeroVariantDef& variant, PerksVisorHandler* visor) {
  m_PerksVisor = visor;
  ui::kit::SetShown(m_ContainerUnlocked, true);
  ui::kit::SetShown(m_ContainerLocked, false);
  ui::kit::SetShown(m_ContainerUnlockable, false);
  ui::kit::SetShown(m_ContainerSpellMastery, false);
  m_IsLocked = false;
  m_IsUnlockable = false;
  m_UltimateVariantId = variant.m_Id;
  const SkillDef* ultimate = variant.m_Ultimate.Get();
  fight::SetCardSprite(m_ImageMain, ultimate != nullptr ? ultimate->m_SquaredImage : std::string());
  const ElementDef* element = GameUtils::GameData().GetElementDef(variant.m_Element);
  fight::SetCardSprite(m_ImageFrame, element != nullptr ? element->m_TimelineFrameUltimate : std::string());
}

// Containers, flags and visor stay as the last SetupUltimate or SetupLocked left them. A null perk
// gives the empty picture with a white frame; white also stands in when the rarity is not found,
// so a reused slot never keeps the previous perk's colour.
void MasterySlot::SetupPerk(const PerkDef* perk) {
  engine::Image* frame = m_ImageFrame.Get();
  if (perk == nullptr) {
    fight::SetCardSprite(m_ImageMain, m_SpritePerkEmpty);
    if (frame != nullptr) frame->SetColor(engine::Color::White());
    return;
  }
  fight::SetCardSprite(m_ImageMain, perk->GetIcon());
  const RarityDef* rarity = GameUtils::GameData().GetRarityById(perk->m_Rarity);
  if (frame != nullptr) frame->SetColor(rarity != nullptr ? rarity->m_SpellMarkerColor : engine::Color::White());
}

void MasterySlot::SetupLocked(PerksVisorHandler* visor, bool unlockable, int number) {
  m_PerksVisor = visor;
  ui::kit::SetShown(m_ContainerLocked, true);
  ui::kit::SetShown(m_ContainerUnlocked, false);
  ui::kit::SetShown(m_ContainerSpellMastery, false);
  ui::kit::SetShown(m_ContainerUnlockable, unlockable);
  // Meaningful only while m_IsLocked is true, because SetupUltimate does not reset it.
  m_UnlockLevel = number;
  m_IsLocked = true;
  m_IsUnlockable = unlockable;
}

}  // namespace menus

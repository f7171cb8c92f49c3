/*
 * Shows which hero a panel stands for and lights it as a drop target. The panel does not take the
 * drop itself: the dragged card finds it under the pointer and reads `m_HeroSlot` to tell the
 * manager who gets the power.
 */
#include "fight/screen/hero_powers_assignation_handler.h"

#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/power_journal.h"
#include "fight/screen/power_assignation_manager.h"
#include "sim/values/ordered_dictionary.h"

namespace fight {

// Position and id are stored before the portrait is touched, so a panel without an image still
// directs drops correctly. An unknown variant clears the sprite, so no earlier hero's face
// remains.
void HeroPowersAssignationHandler::SetupHero(int position, const std::string& heroVariantId) {
  m_HeroSlot = position;
  m_HeroVariantId = heroVariantId;
  engine::Image* portrait = m_HeroImage.Get();
  if (portrait == nullptr) return;
  if (const HeroVariantDef* variant = GameUtils::GameData().FindHeroVariantById(heroVariantId)) {
    fight::SetCardSprite(*portrait, variant->m_Cosmetics.m_ImageRound);
  } else {
    GetEngine().GetJournal().Warning(fight::kPowersChannel, "no hero variant '" + heroVariantId + "' for a panel");
    portrait->SetSprite(nullptr);
  }
}

void HeroPowersAssignationHandler::SetHighlight(bool on) {
  engine::Object* highlight = m_HighlightContainer.Get();
  if (highlight != nullptr && highlight->ActiveSelf() != on) highlight->SetActive(on);
}

void HeroPowersAssignationHandler::OnPointerEnter(engine::PointerEvent& event) {
  const PowerAssignationManager* manager = m_Manager.Get();
  if (manager != nullptr && manager->m_DraggingCard && event.pointerId == manager->m_MainPointerId) SetHighlight(true);
}

void HeroPowersAssignationHandler::OnPointerExit(engine::PointerEvent& /*event*/) { SetHighlight(false); }

// A panel disabled under the pointer may get no exit event and would otherwise come back lit.
void HeroPowersAssignationHandler::OnDisabled() { SetHighlight(false); }

}  // namespace fight

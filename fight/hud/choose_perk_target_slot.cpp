/*
 * Ties one hero portrait to the perk shop. Setup ends in ResetVisuals, which clears the
 * interactable flag, so MakeInteractable(true) has to come after it; pointer events then drive the
 * highlight while the flag is set, and OnClick passes m_Index to the shop handler.
 */
#include "fight/hud/choose_perk_target_slot.h"

#include "content/defs/hero_variant_def.h"
#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/raid_shop_handler.h"
#include "ui/kit/controls.h"

namespace fight {

ChoosePerkTargetSlot::ChoosePerkTargetSlot() { RegisterCall(kClickCall, &ChoosePerkTargetSlot::OnClick); }

void ChoosePerkTargetSlot::Setup(const HeroVariantDef& variant) {
  if (engine::Image* portrait = m_HeroImage.Get()) fight::SetCardSprite(*portrait, variant.m_Cosmetics.m_ImageRound);
  ResetVisuals();
}

// Hides the highlight here because OnPointerExit ignores the pointer once the flag is clear.
void ChoosePerkTargetSlot::ResetVisuals() {
  ui::kit::SetShown(m_Highlight, false);
  m_Interactable = false;
}

void ChoosePerkTargetSlot::OnClick() {
  if (RaidShopHandler* shop = m_ShopHandler.Get()) shop->OnEquipPerkTargetChosen(m_Index);
  GameUtils::PlaySound(SoundId::RAID_PERK_EQUIP);
}

void ChoosePerkTargetSlot::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (m_Interactable) ui::kit::SetShown(m_Highlight, true);
}

void ChoosePerkTargetSlot::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (m_Interactable) ui::kit::SetShown(m_Highlight, false);
}

}  // namespace fight

/*
 * Fills an item tile in one of three states: a real item, a blank or a numbered blocked attempt.
 * The stored item pointer is the state that matters: Setup sets it, the other two clear it, and a
 * click acts only while it is set. A tile may be filled again at any time, and image and label
 * references are checked before use.
 */
#include "menus/progression/widgets/item_collection_slot.h"

#include <string>

#include "content/defs/power_def.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

// Only the address of the definition is kept, so it must outlive the tile or the next setup call.
void ItemCollectionSlot::Setup(const PowerDef& power, bool checkUnlock) {
  m_PowerDef = &power;
  if (engine::Image* image = m_ItemImage.Get()) {
    // The round picture wins when the item names one; the plain image is the fallback.
    if (!power.m_RoundSprite.empty()) {
      fight::SetCardSprite(*image, power.m_RoundSprite);
    } else {
      image->SetSprite(power.m_Image);
    }
  }
  ui::kit::SetText(m_ItemName, GameUtils::GetTranslation(power.m_NameTID));
  SetupFrame(power.m_ModificationType);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The comparison is strict: with a requirement of 400, a best rating of 399 greys the tile and
  // 400 does not. Without player data nothing counts as locked.
  const bool locked = checkUnlock && player != nullptr && player->m_MaxELO < power.m_MinimumEloRequired;
  const std::shared_ptr<engine::Material> material = locked ? GameUtils::GetDesaturateMaterial() : nullptr;
  // The material is set in both cases, because a null one removes the grey left by an earlier
  // locked item.
  if (engine::Image* image = m_ItemImage.Get()) image->SetMaterial(material);
  if (engine::Image* frame = m_FrameImage.Get()) frame->SetMaterial(material);
}

void ItemCollectionSlot::SetupFrame(Raid::ModificationType type) {
  engine::Image* frame = m_FrameImage.Get();
  if (frame == nullptr) return;
  switch (type) {
    case Raid::ModificationType::SPIRIT:
      frame->SetSprite(m_FrameSpirit);
      break;
    case Raid::ModificationType::MECH:
      frame->SetSprite(m_FrameMech);
      break;
    // Every type other than SPIRIT and MECH gets the base frame.
    default:
      frame->SetSprite(m_FrameBase);
      break;
  }
}

void ItemCollectionSlot::SetupBlank() {
  if (engine::Image* image = m_ItemImage.Get()) image->SetSprite(m_BlockedSprite);
  // Clearing the item is what makes the tile ignore clicks.
  m_PowerDef = nullptr;
  ui::kit::SetText(m_ItemName, "");
}

void ItemCollectionSlot::SetupBlocked(int attempt) {
  if (engine::Image* image = m_ItemImage.Get()) image->SetSprite(m_BlockedSprite);
  if (engine::Label* name = m_ItemName.Get()) {
    // The number follows the translated text directly, so any blank between them has to come from
    // the translation.
    name->SetText(GameUtils::GetTranslation("MISC/TID_ATTEMPT_NUM") + std::to_string(attempt));
  }
  m_PowerDef = nullptr;
}

void ItemCollectionSlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (m_PowerDef == nullptr) return;
  if (m_Popups != nullptr) m_Popups->Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, m_PowerDef, true);
  // The details also open from the menus, where there are no fight overviews to close. Even in a
  // fight the HUD may be absent, hence the second check.
  if (GameUtils::IsGameplaySceneLoaded()) {
    if (fight::GameplayHUDManager* hud = ui::kit::Seated(m_Huds)) hud->CloseAllOverviews();
  }
}

}  // namespace menus

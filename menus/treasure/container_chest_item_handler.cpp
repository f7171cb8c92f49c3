/*
 * Passes pointer events on an item's label to that item, adding the button sounds; once the item
 * is gone only the sounds remain.
 */
#include "menus/treasure/container_chest_item_handler.h"

#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "menus/treasure/chest_item_controller.h"

namespace menus {

void ContainerChestItemHandler::SetChestItemController(ChestItemController& controller) {
  m_ChestItemController = &controller;
}

// Highlighting does not ask CanProcessInput, so it works even while clicks are refused.
void ContainerChestItemHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  GameUtils::PlaySound(SoundId::BUTTON_HOVER_1);
  if (ChestItemController* item = m_ChestItemController.Get()) item->ActivateBaseHoveredVisuals(true);
}

void ContainerChestItemHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (ChestItemController* item = m_ChestItemController.Get()) item->ActivateBaseHoveredVisuals(false);
}

void ContainerChestItemHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  // Tested before the sound, so a refused click is silent too.
  if (!GameUtils::CanProcessInput()) return;
  GameUtils::PlaySound(SoundId::BUTTON_1);
  if (ChestItemController* item = m_ChestItemController.Get()) item->ShowLootItemDetails();
}

}  // namespace menus

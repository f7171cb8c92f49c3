/*
 * Keeps an item slot in one of two states, held or blank, told apart by m_HasItem. SetItem and
 * SetBlank each change frame, picture, tooltip, power and flag together, so IsEmpty, GetPowerDef
 * and ShowItemDetails agree on what the slot holds. SetFrame serves both, with the power's kind
 * for a held item and the board's for a blank slot.
 */
#include "fight/hud/tab_item_handler.h"

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "fight/cards/card_sprites.h"
#include "fight/hud/definition_lookup.h"
#include "ui/popups/popups_manager.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

TabItemHandler::TabItemHandler(const TabItemServices& services) : TabItemServices(services) {
  // The button reaches the method by this name, so it must stay equal to the string
  // BuildTabItemSlot passes to OnClick.
  RegisterCall("ShowItemDetails", &TabItemHandler::ShowItemDetails);
}

void TabItemHandler::SetFrame(Raid::ModificationType kind) {
  engine::Image* frame = m_FrameImage.Get();
  if (frame == nullptr) return;
  switch (kind) {
    case Raid::ModificationType::SPIRIT:
      frame->SetSprite(m_SpiritFrameSprite);
      break;
    case Raid::ModificationType::MECH:
      frame->SetSprite(m_MechFrameSprite);
      break;
    // NONE, like any kind without a frame of its own, takes the base frame.
    default:
      frame->SetSprite(m_BaseFrameSprite);
      break;
  }
}

void TabItemHandler::SetItem(const std::string& itemId) {
  const PowerDef* power = fight::FindDefinition(
      "Item " + itemId, [&]() -> const PowerDef& { return GameUtils::GameData().GetPowerById(itemId); });
  // Leaving before the first change keeps a failed lookup from mixing two items in one slot.
  if (power == nullptr) return;
  m_PowerDef = power;
  SetFrame(power->m_ModificationType);
  if (engine::Image* picture = m_ItemImage.Get()) fight::SetCardSprite(*picture, power->m_RoundSprite);
  if (ui::TooltipHandler* tooltip = m_ItemTooltip.Get()) {
    tooltip->SetEnabled(true);
    tooltip->SetUpPower(power);
  }
  m_HasItem = true;
}

void TabItemHandler::SetBlank(Raid::ModificationType board) {
  SetFrame(board);
  if (engine::Image* picture = m_ItemImage.Get()) {
    fight::SetCardSprite(*picture, "");  // a picture still loading does not come back
    picture->SetSprite(m_UnusedItemSprite);
  }
  if (ui::TooltipHandler* tooltip = m_ItemTooltip.Get()) tooltip->SetEnabled(false);
  m_PowerDef = nullptr;
  m_HasItem = false;
}

void TabItemHandler::ShowItemDetails() {
  if (!m_HasItem || m_PowerDef == nullptr) return;
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups))
    popups->Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, m_PowerDef, false);
}

}  // namespace fight

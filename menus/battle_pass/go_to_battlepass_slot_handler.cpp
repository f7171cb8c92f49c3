/*
 * Switches one button between a level label and an icon, and keeps the slot and callback of the
 * latest set-up for the next tap.
 */
#include "menus/battle_pass/go_to_battlepass_slot_handler.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/battle_pass/popup_battlepass_handler.h"
#include "ui/kit/controls.h"

namespace menus {

GoToBattlepassSlotHandler::GoToBattlepassSlotHandler() {
  RegisterCall("OnPointerClick", &GoToBattlepassSlotHandler::OnPointerClick);
}

void GoToBattlepassSlotHandler::SetupLevel(const std::string& text, int32_t slot, OnClick onClick) {
  // The same button is reused for both looks, so each set-up must also hide the other one.
  ui::kit::SetShown(m_LevelContainer, true);
  ui::kit::SetShown(m_Icon, false);
  ui::kit::SetText(m_LevelText, text);
  m_OnClick = std::move(onClick);
  m_Index = slot;
}

void GoToBattlepassSlotHandler::SetupSprite(int32_t slot, OnClick onClick) {
  ui::kit::SetShown(m_LevelContainer, false);
  ui::kit::SetShown(m_Icon, true);
  m_OnClick = std::move(onClick);
  m_Index = slot;
}

void GoToBattlepassSlotHandler::OnPointerClick() {
  const PopupBattlepassHandler* screen = m_Screen.Get();
  if (screen != nullptr && screen->m_GoToSlotAnimationInProgress) return;
  // Calling an empty std::function would throw, so a button not yet set up ignores taps.
  if (m_OnClick) m_OnClick(m_Index);
}

}  // namespace menus

/*
 * Keeps one slot's power id in step with its icon and lets the pointer remove the power. `Setup`
 * both fills and empties the slot, and the pointer handlers first ask `Actionable`, so an empty
 * slot ignores them. A click returns the id to the manager's offer, then empties the slot.
 */
#include "fight/screen/equipped_power_slot_handler.h"

#include "content/defs/power_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "fight/cards/power_handler.h"
#include "fight/cards/power_journal.h"
#include "fight/screen/power_assignation_manager.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/tooltip_handler.h"

namespace fight {

// No id, an empty id and an unknown id all end with a free slot; the unknown one is also
// journalled as an error.
void EquippedPowerSlotHandler::Setup(const std::optional<std::string>& powerId) {
  fight::PowerHandler* icon = m_PowerHandler.Get();
  const PowerDef* power = nullptr;
  if (powerId && !powerId->empty()) {
    power = GameUtils::GameData().FindPowerById(*powerId);
    if (power == nullptr) {
      GetEngine().GetJournal().Error(fight::kPowersChannel, "no power definition '" + *powerId + "' for a slot");
    }
  }
  if (power == nullptr) {
    if (icon != nullptr && icon->m_PowerDef != nullptr) {
      if (ui::TooltipHandler* tooltip = icon->m_TooltipHandler.Get()) {
        // The card may be open when the slot is emptied by a click, as the pointer is then resting
        // on it.
        tooltip->HideCard();
        tooltip->m_PowerDef = nullptr;
      }
    }
    if (icon != nullptr) ui::kit::SetEnabled(icon->m_ImageIcon, false);
    m_PowerId.reset();
    return;
  }
  if (icon != nullptr) {
    ui::kit::SetEnabled(icon->m_ImageIcon, true);
    icon->Setup(*power);
  }
  m_PowerId = powerId;
}

bool EquippedPowerSlotHandler::Actionable() const {
  const PowerAssignationManager* manager = m_Manager.Get();
  return (manager == nullptr || !manager->m_DraggingCard) && !IsEmpty();
}

void EquippedPowerSlotHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (Actionable()) ui::kit::SetEnabled(m_ContainerDeleteVisuals, true);
}

void EquippedPowerSlotHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (Actionable()) ui::kit::SetEnabled(m_ContainerDeleteVisuals, false);
}

void EquippedPowerSlotHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!Actionable()) return;
  PowerAssignationManager* manager = m_Manager.Get();
  // Without a manager the power would have nowhere to go back to.
  if (manager == nullptr) return;
  // Must be hidden here: once the slot is empty, `OnPointerExit` no longer acts.
  ui::kit::SetEnabled(m_ContainerDeleteVisuals, false);
  // Must come before `Setup`, which clears the id passed here.
  manager->AddPowerToOffer(*m_PowerId);
  Setup(std::nullopt);
}

}  // namespace fight

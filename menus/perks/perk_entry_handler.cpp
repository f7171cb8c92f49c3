/*
 * Fills one perk entry from an unlock record: its slot, its texts and either the locked or the
 * unlocked container. Setup also hands the record to the entry's drag controller, and for a locked
 * perk it goes on to the quest progress. It can run again on the same entry, as it does on the
 * shared drag copy at the start of each perk drag. SetupRaidShop fills just the slot and the texts
 * and leaves the containers and the drag controller as they are.
 */
#include "menus/perks/perk_entry_handler.h"

#include <memory>
#include <string>

#include "content/defs/perk_def.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_slot_handler.h"
#include "menus/perks/perk_drag_controller.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

void SetIconMaterial(const engine::Ref<fight::PerkSlotHandler>& slot, std::shared_ptr<engine::Material> material) {
  const fight::PerkSlotHandler* widget = slot.Get();
  if (engine::Image* icon = widget != nullptr ? widget->m_ImagePerk.Get() : nullptr) {
    icon->SetMaterial(std::move(material));
  }
}

}  // namespace

void PerkEntryHandler::Setup(const UnlockInfo& record, engine::ScrollView* scroll, PerkEntryHandler* dragCopy) {
  const PerkDef* perk = record.m_PerkDef;
  if (fight::PerkSlotHandler* slot = m_PerkSlot.Get()) slot->Setup(perk, record, Raid::RarityType::COUNT);
  ui::kit::SetShown(m_ContainerLockedPerk, !record.m_IsUnlocked);
  ui::kit::SetShown(m_ContainerUnlockedPerk, record.m_IsUnlocked);
  PerkDragController* drag = m_PerkDragController.Get();
  // The texts and the drag controller need a real perk, so an entry without one shows a
  // placeholder, can't be dragged and stops here.
  if (perk == nullptr) {
    ui::kit::SetText(m_PerkName, "NULL");
    ui::kit::SetText(m_PerkDescription, "NULL");
    if (drag != nullptr) drag->SetEnabled(false);
    return;
  }
  ShowPerkTexts(*perk);
  // Passing itself as the owner lets the controller start the drag copy exactly over this entry's
  // slot.
  if (drag != nullptr) drag->Setup(*perk, record, !record.m_IsUnlocked, this, scroll, dragCopy);
  if (record.m_IsUnlocked) {
    // Clears the grey material that an earlier setup with a locked record may have left on the
    // icon.
    SetIconMaterial(m_PerkSlot, nullptr);
  } else {
    ShowLockedProgress(record);
  }
}

void PerkEntryHandler::SetupRaidShop(const PerkDef& perk) {
  if (fight::PerkSlotHandler* slot = m_PerkSlot.Get()) slot->Setup(&perk, std::nullopt, Raid::RarityType::COUNT);
  ShowPerkTexts(perk);
}

void PerkEntryHandler::ChangeTextsColor(engine::Color name, engine::Color description) {
  if (engine::Label* text = m_PerkName.Get()) text->SetColor(name);
  if (engine::Label* text = m_PerkDescription.Get()) text->SetColor(description);
}

void PerkEntryHandler::ShowPerkTexts(const PerkDef& perk) {
  const std::string name = perk.GetDisplayName();
  ui::kit::SetText(m_PerkName, name);
  ui::kit::SetText(m_PerkNameQuest, name);
  ui::kit::SetText(m_PerkDescription, perk.GetTooltipText(false));
}

void PerkEntryHandler::ShowLockedProgress(const UnlockInfo& record) {
  SetIconMaterial(m_PerkSlot, GameUtils::GetDesaturateMaterial());
  // A starter perk shows no progress bar, though its texts and fill are still set below.
  ui::kit::SetShown(m_ContainerProgressBar, !record.m_IsStarter);
  ui::kit::SetText(m_TextQuestDescription, record.m_UnlockDescription);
  ui::kit::SetText(m_TextQuestProgress,
                   std::to_string(record.m_CurrentAmount) + "/" + std::to_string(record.m_RequiredAmount));
  // A required amount of 0 has no ratio: the bar stays empty.
  const float ratio = record.m_RequiredAmount > 0
                          ? static_cast<float>(record.m_CurrentAmount) / static_cast<float>(record.m_RequiredAmount)
                          : 0.0f;
  // For 1 of 4 the text reads "1/4" and the bar is filled to 0.25.
  if (engine::Image* bar = m_ImageQuestProgress.Get()) bar->SetFillAmount(ratio);
}

}  // namespace menus

#include "menus/collection/skill_selector_slot.h"

#include "content/defs/skill_def.h"
#include "engine/core/object.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/collection/popup_character_details_handler.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "ui/kit/controls.h"

namespace menus {

void SkillSelectorSlot::Setup(const SkillInstance& skill, bool selected, int slotId, bool /*upgradeSelector*/,
                              bool hideProgression) {
  m_Skill = skill;
  m_SlotId = slotId;
  m_Clickable = true;
  ui::kit::SetShown(m_Blank, false);
  if (SkillVisualsHandler* card = m_Card.Get()) {
    card->GetObject().SetActive(true);
    card->SetupVisuals(skill.m_SkillDef, skill.m_CollectibleData.get(), false, skill.m_CosmeticLevel,
                       skill.m_RuneId.value_or(""));
    card->Desaturate(false);
  }
  ui::kit::SetShown(m_UpgradeMark, !hideProgression && skill.CanLevelUp());
  SetSelected(selected);
}

void SkillSelectorSlot::SetupBlank() {
  m_Skill.reset();
  m_SlotId = -1;
  m_Clickable = false;
  if (SkillVisualsHandler* card = m_Card.Get()) card->GetObject().SetActive(false);
  ui::kit::SetShown(m_UpgradeMark, false);
  ui::kit::SetShown(m_Blank, true);
  SetSelected(false);
}

void SkillSelectorSlot::SetSelected(bool selected) {
  m_Selected = selected;
  ui::kit::SetShown(m_SelectedFrame, selected);
}

void SkillSelectorSlot::Desaturate(bool on) {
  if (SkillVisualsHandler* card = m_Card.Get()) card->Desaturate(on);
}

void SkillSelectorSlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (PopupSkillbookHandler* book = m_Skillbook.Get()) {
    book->OnLoadoutSlotClicked(*this);
    return;
  }
  if (!m_Clickable || !m_Skill) return;
  if (PopupCharacterDetailsHandler* details = m_Details.Get()) details->SelectSkillSelector(this);
}

}  // namespace menus

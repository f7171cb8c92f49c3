/*
 * Fills a skill slot with a card or blanks it, and routes a press to the skill book when one is
 * bound, otherwise to the hero details. `m_Skill` and `m_Clickable` carry the state from `Setup`
 * or `SetupBlank` to the press.
 */
#include "menus/collection/skill_selector_slot.h"

#include "content/defs/skill_def.h"
#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "fight/cards/skill_visuals_handler.h"
#include "menus/collection/popup_character_details_handler.h"
#include "menus/shell/menus_manager.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// While the menus tutorial runs, only this card reacts, and only at this
// step of it.
constexpr const char* kTutorialSkill = "skill_0005";
constexpr int kTutorialSkillStep = 3;

}  // namespace

// Resets everything an earlier use of the slot may have left, greyed card included. It leaves the
// slot clickable and in colour, so a lock has to be applied after this call.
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

// False for a blank slot and for a skill without a definition, so a running tutorial ignores
// presses on both.
bool SkillSelectorSlot::ShowsSkill(const std::string& skillDefId) const {
  return m_Skill && m_Skill->m_SkillDef != nullptr && m_Skill->m_SkillDef->m_Id == skillDefId;
}

void SkillSelectorSlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (!GameUtils::CanProcessInput()) return;
  MenusManager* shell = MenusManager::Instance(GetEngine());
  const TutorialMenusManager* tutorial = shell != nullptr ? shell->m_TutorialManager.Get() : nullptr;
  const bool tutorialRuns = tutorial != nullptr && tutorial->TutorialInProgress();
  if (tutorialRuns && (!ShowsSkill(kTutorialSkill) || tutorial->GetTutorialStage() != kTutorialSkillStep)) return;
  if (PopupSkillbookHandler* book = m_Skillbook.Get()) {
    // Equipping comes before the clickable check, so a blank slot can also take the chosen card.
    if (book->m_EquippingSkill) {
      book->OnLoadoutSlotClicked(*this);
      return;
    }
    // The book's card of this slot's skill opens its details.
    if (!m_Clickable || !m_Skill) return;
    // `tutorialRuns` implies a non-null `shell`. The tutorial moves on only if the book did open
    // the details.
    if (book->OpenCardDetails(*m_Skill) && tutorialRuns) shell->ProgressTutorial();
    return;
  }
  if (!m_Clickable || !m_Skill) return;
  if (PopupCharacterDetailsHandler* details = m_Details.Get()) details->SelectSkillSelector(this);
}

}  // namespace menus

/*
 * Hands a skill or power to the shared tooltip manager on pointer enter and withdraws it on
 * pointer exit. The set-up calls store what to show, and SetUpSkill also recasts a card this
 * handler is already showing. The manager carries the shared state: the hover flag, the current
 * provider and the shown skill or power, which HideCard compares with its own before withdrawing.
 * OnStart looks the manager up; without one, showing and hiding do nothing.
 */
#include "ui/tooltips/tooltip_handler.h"

#include "content/defs/power_def.h"
#include "core/audio/sound_id.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "sim/combat/skill.h"
#include "ui/tooltips/fight_views.h"
#include "ui/tooltips/tolk_tooltip_manager.h"

namespace ui {

void TooltipHandler::OnStart() { m_TooltipManager = TolkTooltipManagerSlot(GetEngine()).Get(); }

bool TooltipHandler::HasSkill() const {
  return m_RaidSkill != nullptr && m_RaidSkill->m_SkillDefId.has_value() && !m_RaidSkill->m_SkillDefId->empty();
}

void TooltipHandler::SetUpSkill(Raid::SkillPtr skill, ui::SkillDescription description,
                                const Raid::CharacterStats& baseStats, const Raid::CharacterStats& skillStats,
                                std::vector<Raid::StatusEffectData> effects, int manaCost, bool isGameplayCard,
                                bool canShow, bool blockCard, bool showPlayableHighlight) {
  m_RaidSkill = std::move(skill);
  m_Description = std::move(description);
  m_BaseStats = baseStats;
  m_SkillStats = skillStats;
  m_AttachedStatusEffects = std::move(effects);
  m_ManaCost = manaCost;
  m_IsGameplayCard = isGameplayCard;
  m_CanShow = canShow;
  m_BlockCard = blockCard;
  m_ShowPlayableHighlight = showPlayableHighlight;
  const TolkTooltipManager* manager = m_TooltipManager.Get();
  // Only a hover that this handler provides is refreshed; a set-up while another card is hovered
  // leaves that card alone.
  if (manager != nullptr && manager->m_MouseHovering && manager->m_CurrentContentProvider.Get() == this) {
    HideCard();
    ShowCard();
  }
}

void TooltipHandler::SetUpPower(const PowerDef* power) {
  m_PowerDef = power;
  m_CanShow = true;
}

void TooltipHandler::ShowCard() {
  if (!m_CanShow) return;
  TolkTooltipManager* manager = m_TooltipManager.Get();
  if (manager == nullptr) return;
  manager->m_MouseHovering = true;
  // A skill takes precedence: with both set, the power is neither cast nor sounded.
  if (HasSkill()) {
    manager->CastSkillTooltip(this, m_RaidSkill, m_Description, m_BaseStats, m_SkillStats, m_AttachedStatusEffects,
                              m_IsGameplayCard, m_MoveToSide, m_BlockCard, m_ShowPlayableHighlight, m_IsCameraSpace);
    return;
  }
  if (m_PowerDef != nullptr) {
    GameUtils::PlaySound(SoundId::BUTTON_1);
    manager->CastPowerTooltip(this, m_PowerDef, m_IsCameraSpace);
  }
}

void TooltipHandler::HideCard() {
  TolkTooltipManager* manager = m_TooltipManager.Get();
  if (manager == nullptr) return;
  // Stays true when there is nothing to compare, so the tooltip is then withdrawn as well. Ids
  // decide, not pointers: a handler for skill A leaves a tooltip for skill B up, which matters if
  // B's card is entered before A's exit arrives.
  bool same = true;
  if (HasSkill() && manager->RaidSkill() != nullptr) {
    same = manager->RaidSkill()->m_SkillDefId == m_RaidSkill->m_SkillDefId;
  } else if (m_PowerDef != nullptr && manager->GetPowerDef() != nullptr) {
    same = manager->GetPowerDef()->m_Id == m_PowerDef->m_Id;
  }
  if (!same) return;
  manager->m_MouseHovering = false;
  manager->DisableSkillTooltip();
}

void TooltipHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (!GameUtils::IsGameplaySceneLoaded()) {
    ShowCard();
    return;
  }
  // During gameplay, a drag or a mobile platform suppresses the card; a missing fight view counts
  // as no drag.
  const ui::GameManagerView* fight = ui::GameManagerSlot(GetEngine()).Get();
  const bool dragging = fight != nullptr && fight->IsDraggingSkill();
  if (!dragging && !GameUtils::IsMobile()) ShowCard();
}

void TooltipHandler::OnPointerExit(engine::PointerEvent& /*event*/) { HideCard(); }

}  // namespace ui

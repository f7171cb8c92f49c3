// `TooltipHandler`: turns a small skill card or power icon into a hover
// source of the enlarged card. It holds what is to be shown and decides when
// to ask the card tooltip manager and when to withdraw; drawing, placing and
// timing are the manager's. Leaving a card withdraws only the tooltip this
// card asked for.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/status_effect_data.h"
#include "ui/tooltips/card_views.h"

namespace ui {

class TolkTooltipManager;

class TooltipHandler : public engine::Component, public engine::PointerEnterHandler, public engine::PointerExitHandler {
 public:
  ui::SkillDescription m_Description;
  Raid::CharacterStats m_SkillStats;
  Raid::CharacterStats m_BaseStats;
  std::vector<Raid::StatusEffectData> m_AttachedStatusEffects;
  Raid::SkillPtr m_RaidSkill;
  bool m_IsGameplayCard = false;
  int m_ManaCost = 0;
  const PowerDef* m_PowerDef = nullptr;
  engine::Ref<TolkTooltipManager> m_TooltipManager;
  bool m_MoveToSide = false;
  bool m_CanShow = false;
  bool m_BlockCard = false;
  bool m_ShowPlayableHighlight = false;
  bool m_IsCameraSpace = false;

  void SetUpSkill(Raid::SkillPtr skill, ui::SkillDescription description, const Raid::CharacterStats& baseStats,
                  const Raid::CharacterStats& skillStats, std::vector<Raid::StatusEffectData> effects, int manaCost,
                  bool isGameplayCard, bool canShow, bool blockCard, bool showPlayableHighlight);
  void SetUpPower(const PowerDef* power);
  void ShowCard();
  void HideCard();
  void BlockCard(bool block) { m_BlockCard = block; }
  void ChangeHighlightValue(bool highlight) { m_ShowPlayableHighlight = highlight; }

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnStart() override;

  // The skill has a definition id to show.
  bool HasSkill() const;
};

}  // namespace ui

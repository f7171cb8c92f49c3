#include "fight/hud/card_played_handler.h"

#include "engine/core/object.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

void CardPlayedHandler::Setup(const std::shared_ptr<const Raid::Skill>& skill,
                              const Raid::SimulatorStateSnapshot& /*snapshot*/, bool /*flag*/, bool playerSide) {
  m_Skill = skill;
  m_PlayerSide = playerSide;
  m_Vanishing = false;
  ui::kit::SetText(m_Text, skill != nullptr ? skill->m_SkillDefId.value_or("") : "");
  GetObject().SetActive(true);
}

void CardPlayedHandler::SetupCustomCard(CustomLogKind kind, const Raid::SimulatorStateSnapshot& /*snapshot*/,
                                        bool /*flag*/) {
  m_Skill = nullptr;
  m_Vanishing = false;
  ui::kit::SetText(m_Text, CustomLogKindName(kind));
  GetObject().SetActive(true);
}

void CardPlayedHandler::Vanish() {
  m_Vanishing = true;
  GetObject().SetActive(false);
}

#include "fight/hud/combat_log_entries.h"

#include "fight/hud/round_text.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

const char* CustomLogKindName(CustomLogKind kind) {
  switch (kind) {
    case CustomLogKind::BOMB:
      return "BOMB";
    case CustomLogKind::STEELSKIN:
      return "STEELSKIN";
    case CustomLogKind::REST:
      return "REST";
    case CustomLogKind::START_OF_ROUND:
      return "START_OF_ROUND";
    case CustomLogKind::END_OF_ROUND:
      return "END_OF_ROUND";
  }
  return "UNKNOWN";
}

void RoundLogHandler::Setup(int round) {
  m_Round = round;
  ui::kit::SetText(m_Text, fight::RoundText(round));
}

void SkillLogEntryHandler::SetSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                    const Raid::SimulatorStateSnapshot& /*snapshot*/) {
  m_Skill = skill;
  ui::kit::SetText(m_Text, skill != nullptr ? skill->m_SkillDefId.value_or("") : "");
}

void CustomLogHandler::Setup(CustomLogKind kind, const Raid::SimulatorStateSnapshot& /*snapshot*/) {
  m_Kind = kind;
  ui::kit::SetText(m_Text, CustomLogKindName(kind));
}

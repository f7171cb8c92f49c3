#include "fight/hud/combat_log_entries.h"

#include "core/text/translation.h"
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
  const std::string format = GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_ROUND_LOG");
  const std::string number = std::to_string(round);
  const std::size_t at = format.find("{0}");
  ui::kit::SetText(
      m_Text, at == std::string::npos ? format + ' ' + number : format.substr(0, at) + number + format.substr(at + 3));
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

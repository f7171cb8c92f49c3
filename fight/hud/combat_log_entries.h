// The entries of the fight's combat log: a round header, a played skill (or
// triggered passive) and a special event. What stands here is the least the
// log needs: each entry keeps what it was given and shows one line of text.
// The fight HUD's work completes these classes with their faces.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

// The special events of the log, in their stored order.
enum class CustomLogKind { BOMB = 0, STEELSKIN = 1, REST = 2, START_OF_ROUND = 3, END_OF_ROUND = 4 };

const char* CustomLogKindName(CustomLogKind kind);

class RoundLogHandler : public engine::Component {
 public:
  RoundLogHandler() = default;
  RoundLogHandler(const RoundLogHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  int m_Round = 0;

  // Shows the round's header ("Round 3").
  void Setup(int round);
};

class SkillLogEntryHandler : public engine::Component {
 public:
  SkillLogEntryHandler() = default;
  SkillLogEntryHandler(const SkillLogEntryHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  std::shared_ptr<const Raid::Skill> m_Skill;

  // Shows the skill's definition id; the snapshot is what the face will
  // read the caster and targets from.
  void SetSkill(const std::shared_ptr<const Raid::Skill>& skill, const Raid::SimulatorStateSnapshot& snapshot);
};

class CustomLogHandler : public engine::Component {
 public:
  CustomLogHandler() = default;
  CustomLogHandler(const CustomLogHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  CustomLogKind m_Kind = CustomLogKind::BOMB;

  void Setup(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot);
};

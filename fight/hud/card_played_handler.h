// `CardPlayedHandler`: the panel that shows the card played last. What
// stands here is the least its callers need: it keeps the skill or special
// event it was set up with, shows its name, and vanishes (hides) on
// request. The fight HUD's work completes this class with the card face and
// its fade.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/hud/combat_log_entries.h"

class CardPlayedHandler : public engine::Component {
 public:
  CardPlayedHandler() = default;
  CardPlayedHandler(const CardPlayedHandler&) = default;

  engine::Ref<engine::Label> m_Text;
  std::shared_ptr<const Raid::Skill> m_Skill;
  bool m_PlayerSide = false;
  bool m_Vanishing = false;

  void Setup(const std::shared_ptr<const Raid::Skill>& skill, const Raid::SimulatorStateSnapshot& snapshot, bool flag,
             bool playerSide);
  void SetupCustomCard(CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot, bool flag);
  void Vanish();
};

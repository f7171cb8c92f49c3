/*
 * Decides which scripted steps may be skipped and finds the tutorial's slot.
 */
#include "fight/links/fight_tutorial_links.h"

#include "core/slots/engine_slot.h"

namespace fight {

bool RoundActionIsOptional(const TutorialData::RoundActions& action) {
  using ActionType = TutorialData::RoundActions::ActionType;
  // The flag alone is not enough: other action types stay required even when marked optional.
  return action.m_Optional &&
         (action.m_ActionType == ActionType::PLAY_SKILL || action.m_ActionType == ActionType::READY);
}

Slot<FightTutorialLinks>& FightTutorialSlot(engine::Engine& engine) { return EngineSlot<FightTutorialLinks>(engine); }

}  // namespace fight

/*
 * Decides which scripted tutorial actions may be left out, and hangs the tutorial's slot on the
 * engine as a facility.
 */
#include "fight/cards/fight_tutorial_links.h"

#include "engine/core/engine.h"

namespace fight {

namespace {

struct FightTutorialSeat {
  explicit FightTutorialSeat(engine::Engine& /*engine*/) {}
  Slot<FightTutorialLinks> slot;
};

}  // namespace

// The optional mark counts for PLAY_SKILL and READY alone; with another type the answer is false.
bool RoundActionIsOptional(const TutorialData::RoundActions& action) {
  using ActionType = TutorialData::RoundActions::ActionType;
  return action.m_Optional &&
         (action.m_ActionType == ActionType::PLAY_SKILL || action.m_ActionType == ActionType::READY);
}

Slot<FightTutorialLinks>& FightTutorialSlot(engine::Engine& engine) {
  return engine.Facility<FightTutorialSeat>().slot;
}

}  // namespace fight

/*
 * Picks one of three slot sets by hero position and journals the number of offered powers.
 */
#include "fight/client/power_assignation_manager.h"

#include "engine/core/engine.h"

const PowerAssignationManager::Slots& PowerAssignationManager::SlotsOfHero(int position) const {
  if (position == 0) return m_PowersHero1;
  if (position == 1) return m_PowersHero2;
  return m_PowersHero3;
}

engine::Task PowerAssignationManager::SetPowersAtBeginningOfRaid(std::vector<std::string> powerIds) {
  GetEngine().GetJournal().Info("fight.screen", "starter powers", {{"offered", std::to_string(powerIds.size())}});
  // This makes the function a coroutine, so no Task is built by hand.
  co_return;
}

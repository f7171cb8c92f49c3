/*
 * Passes a skill card on to the menus manager once two conditions hold. The player's tutorial
 * state is checked first, so before its completion, or without a player view, the menus manager is
 * not even looked up.
 */
#include "content/game_utils/skill_navigation.h"

#include "core/slots/manager_slots.h"
#include "core/slots/menus_navigation.h"
#include "core/slots/player_view.h"
#include "core/utils/manager_access.h"

namespace GameUtils {

void GoToSkill(const SkillInstance& skill) {
  const PlayerView* player = GetPlayerView();
  if (player == nullptr || !player->IsTutorialCompleted()) return;
  MenusNavigation* menus = RequireCurrent(&ManagerSlots::menus, "menus manager", "GoToSkill");
  if (menus == nullptr || menus->IsTutorialRunning()) return;
  menus->GoToSkill(skill);
}

}  // namespace GameUtils

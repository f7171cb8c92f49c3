// A skill card as the road's panels show what an arena or a hero brings:
// the plain card at its initial level, its values for a caster with the
// hero's stats at the player's account level against a target of no stats.
#pragma once

class SkillDef;
namespace fight {
class SkillVisualsHandler;
}  // namespace fight

namespace menus {

struct InitialCardLook {
  // The square picture and frame.
  bool square = false;
  bool trail = false;
};

void ShowInitialSkillCard(fight::SkillVisualsHandler& card, const SkillDef& skill, InitialCardLook look);

}  // namespace menus

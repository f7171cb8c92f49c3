// `GameUtils::GoToSkill`: the shared opener of an owned skill card's skill
// book, for the screens that show a card outside the hero screens.
#pragma once

class SkillInstance;

namespace GameUtils {

// Reaches the menus' opener only once the player has completed the
// tutorial and while no menus tutorial runs; otherwise nothing happens.
void GoToSkill(const SkillInstance& skill);

}  // namespace GameUtils

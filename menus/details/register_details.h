// The skill book and the skill, perk, item and emote detail popups as the
// menus register them: their layouts and the slots they fill.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterSkillbook(shell::PersistentManagers& root);

}  // namespace menus

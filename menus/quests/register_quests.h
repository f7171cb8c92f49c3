// The quests popup, and the quest row the end-of-match popups place, with
// what they use of the rest of the game.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterQuests(shell::PersistentManagers& root);

}  // namespace menus

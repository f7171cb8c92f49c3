// The progression room's registration: its popups (end of season, the
// Quillmar road information) and the widgets other screens make from
// templates (the end-of-match trophy bar, the league medal).
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterProgression(shell::PersistentManagers& root);

}  // namespace menus

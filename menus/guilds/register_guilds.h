// The guilds' registration: the GUILD section's layout in place of the
// shell's stand-in, and the CREATE_GUILD popup.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterGuilds(shell::PersistentManagers& root);

}  // namespace menus

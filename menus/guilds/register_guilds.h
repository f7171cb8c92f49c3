// The guilds' registration: the CREATE_GUILD popup. The GUILD section's
// layout is built by the menus' content with the other sections.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

void RegisterGuilds(shell::PersistentManagers& root);

}  // namespace menus

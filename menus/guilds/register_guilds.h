// The guilds' registration: the GUILD section and the CREATE_GUILD popup,
// each built with the services it is handed.
#pragma once

namespace shell {
class PersistentManagers;
}

namespace menus {

struct GuildSectionServices;
struct PopupCreateGuildServices;

// What the section's screens and the popup use, as the client's persistent
// root holds it.
GuildSectionServices GuildScreensServices(shell::PersistentManagers& root);
PopupCreateGuildServices CreateGuildServices(shell::PersistentManagers& root);

void RegisterGuilds(shell::PersistentManagers& root);

}  // namespace menus

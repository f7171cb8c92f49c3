#include "menus/guilds/register_guilds.h"

#include "menus/guilds/create_guild_layout.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/links/menus_shell_links.h"
#include "menus/section_registry.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterGuilds(shell::PersistentManagers& root) {
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::CREATE_GUILD, BuildCreateGuildLayout,
                    {.scene = ui::PopupScene::MENUS, .stacking = 200});
  RegisterSection(root.GetEngine(), SECTIONS::GUILD, BuildGuildPanelLayout,
                  {.headerBar = SectionHeaderBar::Shown,
                   .screenEvent = net::TrackingService::TrackingEvent::SCREEN_GUILD,
                   .back = {.to = SECTIONS::HOME},
                   .open = [](MenusShellLinks& shell) { shell.SetGuildSection(); }});
}

}  // namespace menus

#include "menus/guilds/register_guilds.h"

#include "engine/core/engine.h"
#include "engine/core/templates.h"
#include "menus/guilds/create_guild_layout.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/shell/menus_content.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"

namespace menus {

void RegisterGuilds(shell::PersistentManagers& root) {
  // The section's templates keep their addresses; their builder becomes the panel's.
  engine::Templates& templates = root.GetEngine().GetTemplates();
  for (bool mobile : {false, true}) templates.Register(SectionAddress(SECTIONS::GUILD, mobile), BuildGuildPanelLayout);
  ui::RegisterPopup(root.GetObject(), ui::PopupKind::CREATE_GUILD, BuildCreateGuildLayout);
}

}  // namespace menus

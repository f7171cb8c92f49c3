/*
 * Registers the guild section and the guild popup with the rest of the client. RegisterGuilds
 * gathers a bundle of services for each from the persistent root and stores it in the builder that
 * lays the screen out. The banner, server data and guild section are looked up at each use, while
 * the popups manager is fetched once, when the bundle is made.
 */
#include "menus/guilds/register_guilds.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/guilds/create_guild_layout.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/guilds/guild_services.h"
#include "menus/guilds/guild_texts.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "menus/links/guild_screen_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/section_registry.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// The menus' banner while the menus are loaded, for the guild screens' time.
std::function<void(const std::string&)> MenusBanner(engine::Engine& engine) {
  // The slot's address is captured, not the shell in it, so the banner follows whatever shell is
  // seated when a message comes. With none, the text is dropped. The slot has to outlive the
  // callback.
  return [seat = &MenusShellSlot(engine)](const std::string& text) {
    if (MenusShellLinks* shell = seat->Get()) shell->ShowRefusalText(text, guilds::kBannerSeconds);
  };
}

}  // namespace

GuildSectionServices GuildScreensServices(shell::PersistentManagers& root) {
  GuildSectionServices services;
  services.m_Banner = MenusBanner(root.GetEngine());
  services.m_Popups = root.GetObject().Get<ui::PopupsManager>();
  return services;
}

PopupCreateGuildServices CreateGuildServices(shell::PersistentManagers& root) {
  engine::Engine& engine = root.GetEngine();
  PopupCreateGuildServices services;
  services.m_Banner = MenusBanner(engine);
  // The engine is captured by reference, so it has to outlive these services.
  services.m_ServerData = [&engine] { return net::SessionManagersOf(engine).serverData.Get(); };
  // Same late look-up as the banner: null while no shell is seated, which the popup's Confirmed
  // accepts.
  services.m_Guilds = [seat = &MenusShellSlot(engine)]() -> GuildScreenLinks* {
    MenusShellLinks* shell = seat->Get();
    return shell != nullptr ? shell->GuildScreen() : nullptr;
  };
  return services;
}

void RegisterGuilds(shell::PersistentManagers& root) {
  ui::RegisterPopup(
      root.GetObject(), ui::PopupKind::CREATE_GUILD,
      [services = CreateGuildServices(root)](engine::Object& popup) { BuildCreateGuildLayout(popup, services); },
      {.scene = ui::PopupScene::MENUS, .stacking = 200});
  RegisterSection(
      root.GetEngine(), SECTIONS::GUILD,
      [services = GuildScreensServices(root)](engine::Object& section) { BuildGuildPanelLayout(section, services); },
      {.headerBar = SectionHeaderBar::Shown,
       .screenEvent = net::TrackingService::TrackingEvent::SCREEN_GUILD,
       .back = {.to = SECTIONS::HOME},
       .open = [](MenusShellLinks& shell) { shell.SetGuildSection(); }});
}

}  // namespace menus

// `GuildSectionServices`: what the GUILD section's screens (the panel, the
// search, the own guild's home with its member list, settings and join
// requests) use of the rest of the game, handed in by the section's
// registration (`RegisterGuilds`) and on by its layout to each screen.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/services.h"

namespace ui {
class PopupsManager;
}

namespace menus {

struct GuildSectionServices : ui::kit::Services<GuildSectionServices> {
  // The menus' banner with a text already translated (and filled in): the
  // refusals, the failures and the confirmations of the guild actions.
  std::function<void(const std::string&)> m_Banner;
  // The guild create and edit popup.
  ui::PopupsManager* m_Popups = nullptr;
};

}  // namespace menus

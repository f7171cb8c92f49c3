/*
 * Builds the options menu on a given panel: the handler goes on first, then eight buttons from top
 * to bottom, each tied to one of the handler's registered calls by name. The handles the handler
 * later shows, hides or greys out are filled in along the way, and the two mode buttons also get
 * the visuals their lock look needs.
 */
#include "menus/header/menus_options_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/header/menus_options_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = MenusOptionsControls;

constexpr engine::Vec2 kButton{320.0f, 36.0f};

// Rows are 40 apart and buttons 36 high, which leaves a gap of 4: row 0 sits at y 120, row 7 at
// 120 - 280 = -160. `call` must be a name the handler's constructor registers.
engine::Object& Entry(engine::Object& panel, MenusOptionsHandler& h, const char* id, const char* textId, int row,
                      const char* call) {
  // Below the header's button row, which covers the panel's top.
  const float y = 120.0f - 40.0f * static_cast<float>(row);
  return kit::Button(panel, id, textId, {0.0f, y}, kButton, h, call).GetObject();
}

// A mode button that looks disabled while its mode is locked.
void Lockable(engine::Object& button) {
  // Reads the button and its background image from the object itself, so it has to run after
  // `Entry` has made them.
  auto& visuals = button.Add<ui::ButtonVisuals>();
  visuals.m_Button = button.Get<engine::Button>();
  visuals.m_ButtonBackground = button.Get<engine::Image>();
  visuals.m_ChangeBaseColor = true;
  visuals.m_DisabledColorBackground = kit::palette::kDisabledButton;
}

}  // namespace

MenusOptionsHandler& BuildMenusOptions(engine::Object& panel, const MenusOptionsServices& services) {
  auto& h = panel.Add<MenusOptionsHandler>(services);
  Entry(panel, h, C::kSettings, "SETTINGS/TID_OPTIONS", 0, "OnSettingsButtonClicked");
  Entry(panel, h, C::kAccount, "SETTINGS/TID_ACCOUNT", 1, "OnAccountButtonClicked");
  h.m_WalletButton = Entry(panel, h, C::kWallet, "SETTINGS/TID_WALLET", 2, "OnWalletButtonClicked");
  Entry(panel, h, C::kLeaderboard, "SETTINGS/TID_LEADERBOARD", 3, "OnLeaderboardButtonClicked");
  Entry(panel, h, C::kNews, "SETTINGS/TID_PATCH_NOTES", 4, "OnNewsButtonClicked");
  engine::Object& sandbox = Entry(panel, h, C::kSandbox, "SETTINGS/TID_SANDBOX", 5, "OnSandboxButtonClicked");
  // The handler looks for `ButtonVisuals` on this object when it sets the lock look. Without this
  // step a locked mode would look open, though its tap would still be refused.
  Lockable(sandbox);
  h.m_SandboxButton = sandbox;
  engine::Object& friends =
      Entry(panel, h, C::kVersusFriends, "SETTINGS/TID_VERSUS_FRIENDS", 6, "OnVersusFriendsButtonClicked");
  Lockable(friends);
  h.m_PlayVsFriendsButton = friends;
  h.m_ExitButton = Entry(panel, h, C::kExit, "SETTINGS/TID_QUIT", 7, "OnExitButtonClicked");
  return h;
}

}  // namespace menus

// The options menu's layout: its buttons down the header's drop-down panel,
// each bound to its call on the menu's handler.
#pragma once

namespace engine {
class Object;
}

namespace menus {

struct MenusOptionsServices;

class MenusOptionsHandler;

struct MenusOptionsControls {
  static constexpr const char* kSettings = "MenuSettingsButton";
  static constexpr const char* kAccount = "MenuAccountButton";
  static constexpr const char* kWallet = "MenuWalletButton";
  static constexpr const char* kLeaderboard = "MenuLeaderboardButton";
  static constexpr const char* kNews = "MenuNewsButton";
  static constexpr const char* kSandbox = "MenuSandboxButton";
  static constexpr const char* kVersusFriends = "MenuVersusFriendsButton";
  static constexpr const char* kExit = "MenuExitButton";
};

// Puts the menu's buttons and its handler on `panel` (the menu itself).
MenusOptionsHandler& BuildMenusOptions(engine::Object& panel, const MenusOptionsServices& services);

}  // namespace menus

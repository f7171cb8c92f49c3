// `MenusOptionsHandler`: the options menu that drops down under the menus
// header. Its buttons open the settings popup on its options tab, the
// account and wallet popups, the leaderboard, the news, the sandbox and
// play-versus-friends modes (both locked below 300 ELO: they look disabled
// and answer with the unlock message) and, on desktop only, quit.
#pragma once

#include <functional>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace ui {
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

namespace menus {

class MenusShellLinks;
class ToDoHandler;

// What the options menu uses of the rest of the game.
struct MenusOptionsServices : ui::kit::Services<MenusOptionsServices> {
  // The account, wallet, leaderboard and patch-notes popups, and the exit's
  // confirmation.
  ui::PopupsManager* m_Popups = nullptr;
  // The refusal banner and the team selection of a mode, while the menus
  // are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The settings popup it opens on its options tab.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
  // Quits the application, once the exit is confirmed.
  std::function<void()> m_Quit;
};

// The handles of `MenusOptionsHandler` its layout binds, in one value the
// compiler copies.
struct MenusOptionsRefs : ui::kit::Refs<MenusOptionsRefs> {
  engine::Ref<engine::Object> m_WalletButton;
  engine::Ref<engine::Object> m_PlayVsFriendsButton;
  engine::Ref<engine::Object> m_SandboxButton;
  engine::Ref<engine::Object> m_ExitButton;
};

class MenusOptionsHandler : public engine::Component, public MenusOptionsRefs, public MenusOptionsServices {
 public:
  static constexpr int kUnlockElo = 300;
  static constexpr float kMessageSeconds = 2.5f;

  explicit MenusOptionsHandler(const MenusOptionsServices& services = {});
  MenusOptionsHandler(const MenusOptionsHandler&) = default;

  engine::Ref<ToDoHandler> m_WalletToDo;
  engine::Ref<engine::Object> m_TolkIDButton;

  // Shown after its set-up, or hidden.
  void ShowOptions(bool show);
  void Setup();
  void DesactivateOptions();
  bool IsShown() const;

  void OnSettingsButtonClicked();
  void OnAccountButtonClicked();
  void OnWalletButtonClicked();
  void OnLeaderboardButtonClicked();
  void OnNewsButtonClicked();
  void OnSandboxButtonClicked();
  void OnVersusFriendsButtonClicked();
  void OnExitButtonClicked();

 private:
  // Without player data the modes count as locked.
  static bool ModesLocked();
  // The unlock message, when locked; true then.
  bool RefuseLockedMode() const;
};

// Closes every popup and opens the team selection of a friendly match, the
// menus' one way into that mode.
void OpenFriendlyTeamSelection(ui::PopupsManager* popups, MenusShellLinks* shell);

}  // namespace menus

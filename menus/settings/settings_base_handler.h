// `SettingsBaseHandler`: the settings popup (SETTINGS_BASE), one popup for
// the log-in, menus and gameplay scenes. Its base view carries the session
// buttons (log-out in the menus, surrender in a running fight, neither when
// signed out), quit, options and account; its options
// tab is the options screen. Outside the menus a close request on the
// options tab first steps back to the base view.
#pragma once

#include "core/slots/slot.h"
#include "engine/core/tracked.h"
#include "menus/community/community_button_handle.h"
#include "menus/settings/options_handler.h"
#include "menus/settings/options_screen_layout.h"
#include "menus/settings/settings_buttons.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_slots.h"

namespace fight {
class GameManager;
}

namespace ui {
class PersistentUIManager;
}

namespace menus {

class LogoutButtonHandler;
class MenusShellLinks;
class OptionsButtonHandler;
class QuitButtonHandler;
class SurrenderButtonHandler;

// What the settings popup uses of the rest of the game; its buttons get
// their parts through its layout.
struct SettingsBaseServices : ui::kit::Services<SettingsBaseServices> {
  // The account popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The team selection of a friendly match, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The back action, the menus' home section and the popup's own place.
  ui::PersistentUIManager* m_PersistentUi = nullptr;
  // The fight whose simulation decides whether a surrender is offered,
  // while one runs.
  ui::kit::Source<fight::GameManager> m_Fight;
  // What the layout hands on to the buttons.
  LogoutButtonServices m_Logout;
  QuitButtonServices m_Quit;
  SurrenderButtonServices m_Surrender;
  BackButtonServices m_Back;
  CommunityButtonServices m_Community;
  OptionsScreenServices m_Options;
};

// The handles of `SettingsBaseHandler` its layout binds, in one value the
// compiler copies.
struct SettingsBaseRefs : ui::kit::Refs<SettingsBaseRefs> {
  engine::Ref<engine::Object> m_SettingsBase;
  engine::Ref<OptionsHandler> m_OptionsMenu;
  engine::Ref<QuitButtonHandler> m_QuitButton;
  engine::Ref<LogoutButtonHandler> m_LogoutButton;
  engine::Ref<OptionsButtonHandler> m_OptionsButton;
  engine::Ref<SurrenderButtonHandler> m_SurrenderButton;
  engine::Ref<engine::Object> m_SocialSection;
};

class SettingsBaseHandler : public ui::PopupHandler,
                            public ui::SettingsBaseSlot,
                            public SettingsBaseRefs,
                            public SettingsBaseServices {
 public:
  explicit SettingsBaseHandler(const SettingsBaseServices& services = {});
  SettingsBaseHandler(const SettingsBaseHandler&) = default;

  bool m_ShowingOptions = false;

  void OnStart() override;
  void OnEnabled() override;
  void OnDestroyed() override;

  void OptionsTab() override;
  bool ClosePopup(bool byManager, bool runDefault) override;
  void ForceCompleteClose() override;
  bool IsShown() const override;
  void ShowPopupAccount();
  // Leaves the popup for the team selection of a friendly match; unlike the
  // options menu's button it has no rating lock.
  void OnVersusFriendsButtonClicked();
  void ShowLogoutButton(bool show);
  // True when the popup may close; on the options tab outside the menus it
  // returns to the base view instead.
  bool PrepareClose();
  void RefreshSessionButtons();

 private:
  bool OptionsTabShown() const;
};

}  // namespace menus

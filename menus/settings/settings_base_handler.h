// `SettingsBaseHandler`: the settings popup (SETTINGS_BASE), one popup for
// the log-in, menus and gameplay scenes. Its base view carries the session
// buttons (log-out in the menus, surrender in a running fight, neither when
// signed out), quit, options and account; its options
// tab is the options screen. Outside the menus a close request on the
// options tab first steps back to the base view.
#pragma once

#include "engine/core/tracked.h"
#include "menus/settings/options_handler.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_slots.h"

namespace menus {

class LogoutButtonHandler;
class OptionsButtonHandler;
class QuitButtonHandler;
class SurrenderButtonHandler;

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

class SettingsBaseHandler : public ui::PopupHandler, public ui::SettingsBaseSlot, public SettingsBaseRefs {
 public:
  SettingsBaseHandler();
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

// The settings popup's handler while it is loaded; null otherwise.
SettingsBaseHandler* FindSettingsPopup(engine::Engine& engine);

}  // namespace menus

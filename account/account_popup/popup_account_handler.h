// `PopupAccountHandler` (kind ACCOUNT): the in-game place where a player
// sees the account being played (avatar, name, level) and changes it. A
// guest can log in to or link a Tolk account, or create one; a Tolk account
// can log out. The log-in, link and sign-up work belongs to the persistent
// session and the log-in sequences; this popup starts them, shows their
// outcome on its message labels and keeps the player from touching the
// screen (soft input block, close button off) while they run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_slots.h"

class InputControl;
class MemoryManager;

namespace Model {
class PlayerData;
}

namespace ui {
class MenusController;
class PopupsManager;
}  // namespace ui

namespace account {

class LoginManager;
class PersistentAuthManager;

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterAccountPopup`).
struct PopupAccountServices : ui::kit::Services<PopupAccountServices> {
  // The confirmations after a link and a sign-up.
  ui::PopupsManager* m_Popups = nullptr;
  // The persistent session: its log-in or link, and the log-out.
  PersistentAuthManager* m_Session = nullptr;
  // The menus' assets, unloaded with the account left.
  MemoryManager* m_Memory = nullptr;
  // The soft input block while a log-in runs.
  Slot<InputControl>* m_Input = nullptr;
  // The persistent UI's log-in controller, which the popup's own sequences
  // never take.
  Slot<ui::LoginControllerSlot>* m_LoginController = nullptr;
  // The menus whose home progress is forgotten with the account left.
  Slot<ui::MenusController>* m_Menus = nullptr;
  // The log-in scene's sequences while that scene is loaded.
  ui::kit::Source<LoginManager> m_LoginScene;
  // The player whose account is shown.
  ui::kit::Source<Model::PlayerData> m_Player;
};

// The handles of `PopupAccountHandler` its layout binds, in one value the
// compiler copies.
struct PopupAccountRefs : ui::kit::Refs<PopupAccountRefs> {
  // Set in the layout.
  engine::Ref<engine::Object> m_PanelLoggedGuest;
  engine::Ref<engine::Object> m_PanelLoggedTolk;
  engine::Ref<engine::Object> m_PanelRegister;
  engine::Ref<engine::Object> m_PanelLogLink;
  engine::Ref<engine::Button> m_CloseButton;
  engine::Ref<engine::Button> m_LoginButton;
  // Every message goes to both labels.
  engine::Ref<engine::Label> m_TextErrorLink;
  engine::Ref<engine::Label> m_TextErrorRegister;
  engine::Ref<engine::Image> m_ImagePlayerAvatar;
  engine::Ref<engine::Label> m_TextPlayerName;
  engine::Ref<engine::Label> m_TextPlayerLevel;
  engine::Ref<engine::Object> m_SwapAccountSection;
};

class PopupAccountHandler : public ui::PopupHandler,
                            public ui::AccountPopupSlot,
                            public PopupAccountRefs,
                            public PopupAccountServices {
 public:
  enum class AccountPanel : std::int32_t { LOGGED_GUEST = 0, LOGGED_TOLK = 1, LOG_LINK = 2, REGISTER = 3 };

  // The message colours: errors in red, every other message in white.
  static constexpr engine::Color kErrorColor{235.0f / 255.0f, 49.0f / 255.0f, 50.0f / 255.0f, 1.0f};
  static constexpr engine::Color kMessageColor{1.0f, 1.0f, 1.0f, 1.0f};

  // Set by code.
  bool m_IsTolkAccount = false;
  AccountPanel m_CurrentPanel = AccountPanel::LOGGED_GUEST;

  explicit PopupAccountHandler(const PopupAccountServices& services = {});

  // Each activation resets the popup from the current player data.
  void OnEnabled() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void Setup();

  void SetPanelLoggedGuest() { SetPanel(AccountPanel::LOGGED_GUEST); }
  void SetPanelLoggedTolk() { SetPanel(AccountPanel::LOGGED_TOLK); }
  void SetPanelLogin() { SetPanel(AccountPanel::LOG_LINK); }
  void SetPanelRegister() override { SetPanel(AccountPanel::REGISTER); }
  // The back buttons of the log/link and register panels: the logged panel
  // of the account played (a Tolk account reaches the log/link panel too,
  // to swap accounts).
  void ShowAccountPanel() { SetPanel(m_IsTolkAccount ? AccountPanel::LOGGED_TOLK : AccountPanel::LOGGED_GUEST); }
  // Clears the messages and starts the log-in or link task.
  void OnLinkButtonClicked();
  // Starts the Tolk sign-up task.
  void OnRegisterButtonClicked();
  void Logout();
  // The submit and back keys, as the persistent UI layer routes them.
  void OnEnterClicked();
  void OnEscClicked();
  bool ClosePopup(bool byManager, bool runDefault) override;

  // AccountPopupSlot.
  void OnEnter() override { OnEnterClicked(); }
  void OnEscape() override { OnEscClicked(); }

  // The log-in or link outcome (also the late report of the player load).
  void OnTolkLoginResult(BackendResponseCode code, const std::string& text);
  void ShowResult(BackendResponseCode code, const std::string& text);

  ui::PopupTexts ShownTexts() const override;

 private:
  void SetPanel(AccountPanel panel);
  void SetPanelActive(AccountPanel panel, bool active);
  void SetErrorText(const std::string& text, bool isError);
  void SetBusy(bool busy);
  engine::Task OnLoginClicked();
  engine::Task RegisterRoutine();
  void Run(engine::Task task);
  // The log-in sequences' controller: the log-in scene's while that scene
  // is loaded; elsewhere (the menus) one without flows on a child of this
  // popup, kept while this popup's tasks run.
  LoginManager* Sequences();
  void ReleaseSequences();

  engine::Ref<engine::Object> sequencesHost_;
  std::vector<engine::TaskHandle> tasks_;
};

}  // namespace account

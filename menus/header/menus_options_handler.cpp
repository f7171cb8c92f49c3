/*
 * Runs the options menu: a button reaches its click method here by a registered call name, and the
 * click goes on to a popup, the menus shell or the confirmed exit. Showing the menu runs the
 * set-up again, so lock looks and the exit button match the player and platform at that moment.
 * The mode lock is read anew on the click too, since the disabled look does not stop a tap. A
 * click hides the menu, except a refused mode, which leaves it open under the banner. Services
 * that are null are skipped one by one.
 */
#include "menus/header/menus_options_handler.h"

#include <string>

#include "core/text/replace_all.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/play_mode.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

// Changes the look only: a locked button still takes the tap, so `RefuseLockedMode` can answer it.
// An unbound handle, or an object without `ButtonVisuals`, is left as it is.
void LockLook(const engine::Ref<engine::Object>& button, bool locked) {
  const engine::Object* object = button.Get();
  if (ui::ButtonVisuals* visuals = object != nullptr ? object->Get<ui::ButtonVisuals>() : nullptr) {
    visuals->ForceNonInteractableVisuals(locked);
  }
}

void TrackMode(Raid::SimulationType mode) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendScreenGameModeEvent(mode);
}

}  // namespace

MenusOptionsHandler::MenusOptionsHandler(const MenusOptionsServices& services) : MenusOptionsServices(services) {
  // These strings must equal the call names the layout gives its buttons. The compiler doesn't
  // compare the two, so renaming a call means changing both places.
  RegisterCall("DesactivateOptions", &MenusOptionsHandler::DesactivateOptions);
  RegisterCall("OnSettingsButtonClicked", &MenusOptionsHandler::OnSettingsButtonClicked);
  RegisterCall("OnAccountButtonClicked", &MenusOptionsHandler::OnAccountButtonClicked);
  RegisterCall("OnWalletButtonClicked", &MenusOptionsHandler::OnWalletButtonClicked);
  RegisterCall("OnLeaderboardButtonClicked", &MenusOptionsHandler::OnLeaderboardButtonClicked);
  RegisterCall("OnNewsButtonClicked", &MenusOptionsHandler::OnNewsButtonClicked);
  RegisterCall("OnSandboxButtonClicked", &MenusOptionsHandler::OnSandboxButtonClicked);
  RegisterCall("OnVersusFriendsButtonClicked", &MenusOptionsHandler::OnVersusFriendsButtonClicked);
  RegisterCall("OnExitButtonClicked", &MenusOptionsHandler::OnExitButtonClicked);
}

// The bound itself is open: 299 is locked, 300 is not.
bool MenusOptionsHandler::ModesLocked() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player == nullptr || player->m_ELO < kUnlockElo;
}

void MenusOptionsHandler::ShowOptions(bool show) {
  // The lock looks are brought up to date on every showing, because the rating may have changed
  // since the last one. Hiding skips that work.
  if (show) Setup();
  GetObject().SetActive(show);
}

void MenusOptionsHandler::Setup() {
  GetObject().SetActive(true);
  const bool locked = ModesLocked();
  LockLook(m_PlayVsFriendsButton, locked);
  LockLook(m_SandboxButton, locked);
  ui::kit::SetShown(m_ExitButton, !GameUtils::IsMobile());
}

void MenusOptionsHandler::DesactivateOptions() { GetObject().SetActive(false); }

bool MenusOptionsHandler::IsShown() const { return GetObject().ActiveSelf(); }

// The answer depends on the lock alone. With no shell seated the banner is dropped, but the mode
// is still refused.
bool MenusOptionsHandler::RefuseLockedMode() const {
  if (!ModesLocked()) return false;
  std::string text = GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT_UNKNOWN");
  GameUtils::ReplaceAll(text, "???", std::to_string(kUnlockElo));
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusalText(text, kMessageSeconds);
  return true;
}

void MenusOptionsHandler::OnSettingsButtonClicked() {
  ShowOptions(false);
  ui::PersistentUIManager* persistent = m_PersistentUi;
  if (persistent == nullptr) return;
  persistent->ToggleSettings();
  // The tab is chosen after the toggle, so that it applies to the popup as the toggle leaves it;
  // an empty handle ends the click there.
  if (ui::SettingsBaseSlot* popup = persistent->m_SettingsBase.Get()) popup->OptionsTab();
}

void MenusOptionsHandler::OnAccountButtonClicked() {
  ShowOptions(false);
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::ACCOUNT);
}

void MenusOptionsHandler::OnWalletButtonClicked() {
  ShowOptions(false);
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::WALLET);
}

void MenusOptionsHandler::OnLeaderboardButtonClicked() {
  ShowOptions(false);
  if (m_Popups != nullptr) m_Popups->Show<ui::RankingSetup>(ui::PopupKind::RANKING, true);
}

void MenusOptionsHandler::OnNewsButtonClicked() {
  ShowOptions(false);
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::PATCH_NOTES);
}

void MenusOptionsHandler::OnSandboxButtonClicked() {
  // Must come before the menu is hidden: a refused player keeps the menu open and can pick
  // something else.
  if (RefuseLockedMode()) return;
  ShowOptions(false);
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->SetCharacterSelectionSection(PlayMode::FAKE_PVP);
  TrackMode(Raid::SimulationType::SANDBOX);
}

// Checks no lock itself, so a caller that wants the 300 ELO rule must apply it first, as the
// options menu does; the settings popup's button enters at 0 ELO. Either argument may be null, and
// the tracking event is sent regardless.
void OpenFriendlyTeamSelection(ui::PopupsManager* popups, MenusShellLinks* shell) {
  if (popups != nullptr) popups->CloseAllPopups();
  if (shell != nullptr) shell->SetCharacterSelectionSection(PlayMode::FRIENDLY_PVP);
  TrackMode(Raid::SimulationType::FRIENDLY_PVP);
}

void MenusOptionsHandler::OnVersusFriendsButtonClicked() {
  if (RefuseLockedMode()) return;
  ShowOptions(false);
  OpenFriendlyTeamSelection(m_Popups, ui::kit::Seated(m_Shell));
}

void MenusOptionsHandler::OnExitButtonClicked() {
  ShowOptions(false);
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  // Both callbacks capture copies of what they use and not `this`, so they don't depend on the
  // handler when the player answers. The persistent UI is copied as a bare pointer and must
  // outlive the popup.
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                 .text = GameUtils::GetTranslation("POPUPS/TID_TEXT_CLOSE_GAME"),
                                 .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
                                 .onConfirm =
                                     [quit = m_Quit] {
                                       // Calling an empty `std::function` throws, so without a
                                       // quit service confirming does nothing here.
                                       if (quit) quit();
                                     },
                                 .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                 .onCancel =
                                     [persistent = m_PersistentUi] {
                                       if (persistent != nullptr) persistent->CloseLastShownPopup();
                                     }});
}

}  // namespace menus

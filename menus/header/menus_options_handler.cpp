#include "menus/header/menus_options_handler.h"

#include <string>

#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/links/menus_shell_links.h"
#include "menus/links/play_mode.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/persistent_managers.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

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

MenusOptionsHandler::MenusOptionsHandler() {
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

bool MenusOptionsHandler::ModesLocked() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player == nullptr || player->m_ELO < kUnlockElo;
}

void MenusOptionsHandler::ShowOptions(bool show) {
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

bool MenusOptionsHandler::RefuseLockedMode() const {
  if (!ModesLocked()) return false;
  std::string text = GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT_UNKNOWN");
  for (std::size_t at = text.find("???"); at != std::string::npos; at = text.find("???", at)) {
    text.replace(at, 3, std::to_string(kUnlockElo));
  }
  if (MenusShellLinks* shell = MenusShellSlot(GetEngine()).Get()) shell->ShowRefusalText(text, kMessageSeconds);
  return true;
}

void MenusOptionsHandler::OnSettingsButtonClicked() {
  ShowOptions(false);
  auto* persistent = GetEngine().FindFirst<ui::PersistentUIManager>();
  if (persistent == nullptr) return;
  persistent->ToggleSettings();
  if (ui::SettingsBaseSlot* popup = persistent->m_SettingsBase.Get()) popup->OptionsTab();
}

void MenusOptionsHandler::OnAccountButtonClicked() {
  ShowOptions(false);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) popups->ShowPopup(ui::PopupKind::ACCOUNT);
}

void MenusOptionsHandler::OnWalletButtonClicked() {
  ShowOptions(false);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) popups->ShowPopup(ui::PopupKind::WALLET);
}

void MenusOptionsHandler::OnLeaderboardButtonClicked() {
  ShowOptions(false);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine()))
    popups->Show<ui::RankingSetup>(ui::PopupKind::RANKING, true);
}

void MenusOptionsHandler::OnNewsButtonClicked() {
  ShowOptions(false);
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine())) popups->ShowPopup(ui::PopupKind::PATCH_NOTES);
}

void MenusOptionsHandler::OnSandboxButtonClicked() {
  if (RefuseLockedMode()) return;
  ShowOptions(false);
  if (MenusShellLinks* shell = MenusShellSlot(GetEngine()).Get())
    shell->SetCharacterSelectionSection(PlayMode::FAKE_PVP);
  TrackMode(Raid::SimulationType::SANDBOX);
}

void OpenFriendlyTeamSelection(engine::Engine& engine) {
  if (ui::PopupsManager* popups = ui::PopupsManager::Find(engine)) popups->CloseAllPopups();
  if (MenusShellLinks* shell = MenusShellSlot(engine).Get())
    shell->SetCharacterSelectionSection(PlayMode::FRIENDLY_PVP);
  TrackMode(Raid::SimulationType::FRIENDLY_PVP);
}

void MenusOptionsHandler::OnVersusFriendsButtonClicked() {
  if (RefuseLockedMode()) return;
  ShowOptions(false);
  OpenFriendlyTeamSelection(GetEngine());
}

void MenusOptionsHandler::OnExitButtonClicked() {
  ShowOptions(false);
  ui::PopupsManager* popups = ui::PopupsManager::Find(GetEngine());
  if (popups == nullptr) return;
  engine::Engine& engine = GetEngine();
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                 .text = GameUtils::GetTranslation("POPUPS/TID_TEXT_CLOSE_GAME"),
                                 .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
                                 .onConfirm =
                                     [] {
                                       if (shell::PersistentManagers* root = shell::PersistentManagers::Instance())
                                         root->QuitApplication();
                                     },
                                 .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                 .onCancel =
                                     [&engine] {
                                       if (auto* persistent = engine.FindFirst<ui::PersistentUIManager>())
                                         persistent->CloseLastShownPopup();
                                     }});
}

}  // namespace menus

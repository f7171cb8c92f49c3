#include "menus/settings/settings_buttons.h"

#include <functional>
#include <string>

#include "account/session/persistent_auth_manager.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/while_alive.h"
#include "fight/controller/game_manager.h"
#include "fight/matchmaking/match_manager.h"
#include "menus/settings/settings_base_handler.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using TrackingEvent = net::TrackingService::TrackingEvent;

void Track(TrackingEvent event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendTrackingEvent(event);
}

// A warning with confirm and cancel, every text translated.
engine::Object* Confirm(engine::Engine& engine, const std::string& textId, std::function<void()> onConfirm,
                        std::function<void()> onCancel) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr) return nullptr;
  return popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                        .text = GameUtils::GetTranslation(textId),
                                        .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
                                        .onConfirm = std::move(onConfirm),
                                        .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                        .onCancel = std::move(onCancel)});
}

bool SimulationComplete() {
  const GameManager* fight = GameManager::Instance();
  return fight != nullptr && fight->m_Simulator != nullptr &&
         fight->m_Simulator->m_State == Raid::SimulatorState::SIMULATION_COMPLETE;
}

void CloseHolder(const engine::Ref<SettingsBaseHandler>& holder) {
  if (SettingsBaseHandler* popup = holder.Get()) popup->ClosePopup(false, true);
}

}  // namespace

LogoutButtonHandler::LogoutButtonHandler() {
  RegisterCall("Click", &LogoutButtonHandler::Click);
  RegisterCall("Logout", &LogoutButtonHandler::Logout);
}

void LogoutButtonHandler::Click() {
  Confirm(GetEngine(), "LOGIN/TID_LOGOUT_CONFIRMATION", engine::WhileAlive(*this, &LogoutButtonHandler::Logout), {});
}

void LogoutButtonHandler::Logout() {
  Track(TrackingEvent::LOGOUT);
  CloseHolder(m_SettingsBaseHandler);
  shell::PersistentManagers* root = shell::PersistentManagers::Instance();
  if (auto* auth = root != nullptr ? dynamic_cast<account::PersistentAuthManager*>(root->m_PersistentAuthManager.Get())
                                   : nullptr) {
    auth->OnLogout();
  }
}

QuitButtonHandler::QuitButtonHandler() {
  RegisterCall("ShowConfirmationPopup", &QuitButtonHandler::ShowConfirmationPopup);
  RegisterCall("CloseApp", &QuitButtonHandler::CloseApp);
  RegisterCall("CloseConfirmationPopup", &QuitButtonHandler::CloseConfirmationPopup);
}

void QuitButtonHandler::ShowConfirmationPopup() {
  m_PopupShowing = true;
  m_ConfirmationPopup = engine::Ref<engine::Object>(
      Confirm(GetEngine(), "POPUPS/TID_TEXT_CLOSE_GAME", engine::WhileAlive(*this, &QuitButtonHandler::CloseApp),
              engine::WhileAlive(*this, &QuitButtonHandler::CloseConfirmationPopup)));
}

void QuitButtonHandler::CloseApp() {
  if (shell::PersistentManagers* root = shell::PersistentManagers::Instance()) root->QuitApplication();
}

void QuitButtonHandler::CloseConfirmationPopup() { m_PopupShowing = false; }

SurrenderButtonHandler::SurrenderButtonHandler() {
  RegisterCall("Click", &SurrenderButtonHandler::Click);
  RegisterCall("ConfirmSurrender", &SurrenderButtonHandler::ConfirmSurrender);
}

bool SurrenderButtonHandler::IsCompetitiveMatch() {
  const fight::MatchManager* match = fight::CurrentMatchManager();
  const Raid::MatchData* data = match != nullptr ? match->m_MatchData.get() : nullptr;
  if (data == nullptr || !data->m_SimConfig.has_value()) return false;
  const Raid::SimulationType type = data->m_SimConfig->m_SimulationType;
  return type == Raid::SimulationType::PVP || type == Raid::SimulationType::TOURNAMENT;
}

bool SurrenderButtonHandler::IsEarlyRound() {
  const GameManager* fight = GameManager::Instance();
  const Raid::Simulator* simulator = fight != nullptr ? fight->m_Simulator.get() : nullptr;
  return simulator == nullptr || simulator->m_SimBoard == nullptr || simulator->m_SimBoard->m_CurrentRound < kLateRound;
}

void SurrenderButtonHandler::Click() {
  if (GameUtils::IsGameplaySceneLoaded() && SimulationComplete()) {
    CloseHolder(m_SettingsBaseHandler);
    return;
  }
  std::string textId = "POPUPS/TID_SURRENDER_CONFIRMATION_2";
  if (IsCompetitiveMatch()) {
    textId = IsEarlyRound() ? "POPUPS/TID_SURRENDER_WARNING" : "POPUPS/TID_SURRENDER_CONFIRMATION";
  }
  if (m_IsTutorialSkip) {
    shell::PersistentManagers* root = shell::PersistentManagers::Instance();
    if (shell::GameSceneManager* scenes = root != nullptr ? root->m_GameScenesManager.Get() : nullptr) {
      scenes->LoadMenusScene(true, shell::TreasureRoomMode::NORMAL);
    }
    return;
  }
  Confirm(GetEngine(), textId, engine::WhileAlive(*this, &SurrenderButtonHandler::ConfirmSurrender), {});
}

void SurrenderButtonHandler::ConfirmSurrender() {
  if (GameManager* fight = GameManager::Instance()) fight->Surrender();
  CloseHolder(m_SettingsBaseHandler);
}

OptionsButtonHandler::OptionsButtonHandler() { RegisterCall("Click", &OptionsButtonHandler::Click); }

void OptionsButtonHandler::Click() {
  if (SettingsBaseHandler* popup = FindSettingsPopup(GetEngine())) popup->OptionsTab();
}

BackButtonHandler::BackButtonHandler() { RegisterCall("GoBackOnPopupOrMenu", &BackButtonHandler::GoBackOnPopupOrMenu); }

void BackButtonHandler::GoBackOnPopupOrMenu() {
  if (!GameUtils::CanProcessInput()) return;
  if (auto* persistent = GetEngine().FindFirst<ui::PersistentUIManager>()) persistent->OnBack(true);
}

}  // namespace menus

/*
 * Runs the settings popup's buttons, each a component that takes its services by pointer or
 * callback and registers its methods by name. A destructive click goes through Confirm, which
 * opens a two-button warning, and the real action runs from that warning's confirm callback.
 * Log-out and surrender then close the settings popup through CloseHolder. Most services may be
 * absent: a null pointer, an empty function or an unseated fight makes its step do nothing.
 */
#include "menus/settings/settings_buttons.h"

#include <functional>
#include <string>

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
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using TrackingEvent = net::TrackingService::TrackingEvent;

// Without a tracking service the event is dropped, so callers need no check of their own.
void Track(TrackingEvent event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendTrackingEvent(event);
}

// A warning with confirm and cancel, every text translated.
engine::Object* Confirm(ui::PopupsManager* popups, const std::string& textId, std::function<void()> onConfirm,
                        std::function<void()> onCancel) {
  // Without a popups manager no question is shown and neither callback runs, so the action does
  // not happen.
  if (popups == nullptr) return nullptr;
  return popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING"),
                                        .text = GameUtils::GetTranslation(textId),
                                        .confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM"),
                                        .onConfirm = std::move(onConfirm),
                                        .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL"),
                                        .onCancel = std::move(onCancel)});
}

// The reference may be empty or its popup already gone, in which case there is nothing to close.
void CloseHolder(const engine::Ref<SettingsBaseHandler>& holder) {
  if (SettingsBaseHandler* popup = holder.Get()) popup->ClosePopup(false, true);
}

}  // namespace

LogoutButtonHandler::LogoutButtonHandler(const LogoutButtonServices& services) : LogoutButtonServices(services) {
  // The strings are the names the methods are registered under, so renaming a method here does not
  // rename its call.
  RegisterCall("Click", &LogoutButtonHandler::Click);
  RegisterCall("Logout", &LogoutButtonHandler::Logout);
}

void LogoutButtonHandler::Click() {
  // WhileAlive ties the callback to this component, as the answer comes later than the click.
  // Cancelling has nothing to undo, so its callback is empty.
  Confirm(m_Popups, "LOGIN/TID_LOGOUT_CONFIRMATION", engine::WhileAlive(*this, &LogoutButtonHandler::Logout), {});
}

// Runs on confirmation. The event is sent and the popup closed before m_Logout ends the session.
// Calling an empty std::function would throw, hence the check.
void LogoutButtonHandler::Logout() {
  Track(TrackingEvent::LOGOUT);
  CloseHolder(m_SettingsBaseHandler);
  if (m_Logout) m_Logout();
}

QuitButtonHandler::QuitButtonHandler(const QuitButtonServices& services) : QuitButtonServices(services) {
  RegisterCall("ShowConfirmationPopup", &QuitButtonHandler::ShowConfirmationPopup);
  RegisterCall("CloseApp", &QuitButtonHandler::CloseApp);
  RegisterCall("CloseConfirmationPopup", &QuitButtonHandler::CloseConfirmationPopup);
}

void QuitButtonHandler::ShowConfirmationPopup() {
  m_PopupShowing = true;
  m_ConfirmationPopup = engine::Ref<engine::Object>(
      Confirm(m_Popups, "POPUPS/TID_TEXT_CLOSE_GAME", engine::WhileAlive(*this, &QuitButtonHandler::CloseApp),
              engine::WhileAlive(*this, &QuitButtonHandler::CloseConfirmationPopup)));
}

void QuitButtonHandler::CloseApp() {
  if (m_Quit) m_Quit();
}

// Only resets the flag; it runs as the warning's cancel callback and does not touch the popup
// object.
void QuitButtonHandler::CloseConfirmationPopup() { m_PopupShowing = false; }

SurrenderButtonHandler::SurrenderButtonHandler(const SurrenderButtonServices& services)
    : SurrenderButtonServices(services) {
  RegisterCall("Click", &SurrenderButtonHandler::Click);
  RegisterCall("ConfirmSurrender", &SurrenderButtonHandler::ConfirmSurrender);
}

// False when no fight is seated or it has no simulator yet, so Click then carries on to the
// confirmation.
bool SurrenderButtonHandler::SimulationComplete() const {
  const fight::GameManager* fight = ui::kit::Seated(m_Fight);
  return fight != nullptr && fight->m_Simulator != nullptr &&
         fight->m_Simulator->m_State == Raid::SimulatorState::SIMULATION_COMPLETE;
}

// Match data and its simulation config must both be present; a match still without them counts as
// not competitive.
bool SurrenderButtonHandler::IsCompetitiveMatch() const {
  const fight::MatchManager* match = ui::kit::Seated(m_Match);
  const Raid::MatchData* data = match != nullptr ? match->m_MatchData.get() : nullptr;
  if (data == nullptr || !data->m_SimConfig.has_value()) return false;
  const Raid::SimulationType type = data->m_SimConfig->m_SimulationType;
  return type == Raid::SimulationType::PVP || type == Raid::SimulationType::TOURNAMENT;
}

// A fight without a simulator or board counts as early. With kLateRound at 5, round 4 is early and
// round 5 is not.
bool SurrenderButtonHandler::IsEarlyRound() const {
  const fight::GameManager* fight = ui::kit::Seated(m_Fight);
  const Raid::Simulator* simulator = fight != nullptr ? fight->m_Simulator.get() : nullptr;
  return simulator == nullptr || simulator->m_SimBoard == nullptr || simulator->m_SimBoard->m_CurrentRound < kLateRound;
}

void SurrenderButtonHandler::Click() {
  // A finished simulation leaves nothing to surrender, so the click just closes the settings.
  if (GameUtils::IsGameplaySceneLoaded() && SimulationComplete()) {
    CloseHolder(m_SettingsBaseHandler);
    return;
  }
  std::string textId = "POPUPS/TID_SURRENDER_CONFIRMATION_2";
  if (IsCompetitiveMatch()) {
    // A PvP match in round 3 gets the warning text, and in round 5 the confirmation text; other
    // match types keep the text set above.
    textId = IsEarlyRound() ? "POPUPS/TID_SURRENDER_WARNING" : "POPUPS/TID_SURRENDER_CONFIRMATION";
  }
  // Leaving a tutorial returns before Confirm, so it happens at once with no question.
  if (m_IsTutorialSkip) {
    if (m_LeaveTutorial) m_LeaveTutorial();
    return;
  }
  Confirm(m_Popups, textId, engine::WhileAlive(*this, &SurrenderButtonHandler::ConfirmSurrender), {});
}

void SurrenderButtonHandler::ConfirmSurrender() {
  // The fight is looked up again because it may have gone while the question was open. The
  // settings popup closes either way.
  if (fight::GameManager* fight = ui::kit::Seated(m_Fight)) fight->Surrender();
  CloseHolder(m_SettingsBaseHandler);
}

OptionsButtonHandler::OptionsButtonHandler() { RegisterCall("Click", &OptionsButtonHandler::Click); }

void OptionsButtonHandler::Click() {
  if (SettingsBaseHandler* popup = m_SettingsBaseHandler.Get()) popup->OptionsTab();
}

BackButtonHandler::BackButtonHandler(const BackButtonServices& services) : BackButtonServices(services) {
  RegisterCall("GoBackOnPopupOrMenu", &BackButtonHandler::GoBackOnPopupOrMenu);
}

void BackButtonHandler::GoBackOnPopupOrMenu() {
  // The back action is ignored while input is blocked, whatever the persistent UI is showing.
  if (!GameUtils::CanProcessInput()) return;
  if (m_PersistentUi != nullptr) m_PersistentUi->OnBack(true);
}

}  // namespace menus

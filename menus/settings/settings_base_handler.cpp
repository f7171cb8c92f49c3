/*
 * Switches the settings popup between its base view and its options tab and decides when it may
 * close. PrepareClose holds that decision: ClosePopup obeys a refusal, while ForceCompleteClose
 * and ShowPopupAccount use it to restore the base view and then close regardless. Each enabling
 * works out the session buttons again from the sign-in, the loaded scene and the fight.
 */
#include "menus/settings/settings_base_handler.h"

#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "menus/header/menus_options_handler.h"
#include "menus/settings/settings_buttons.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"
#include "ui/popups/persistent_ui_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using TrackingEvent = net::TrackingService::TrackingEvent;

// Without a tracking service the event is dropped, so callers needn't check.
void Track(TrackingEvent event) {
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) tracking->SendTrackingEvent(event);
}

}  // namespace

SettingsBaseHandler::SettingsBaseHandler(const SettingsBaseServices& services) : SettingsBaseServices(services) {
  // Events bind to these methods by text, so a name changed here must change in the bindings too.
  RegisterCall("OptionsTab", &SettingsBaseHandler::OptionsTab);
  RegisterCall("ShowPopupAccount", &SettingsBaseHandler::ShowPopupAccount);
  RegisterCall("OnVersusFriendsButtonClicked", &SettingsBaseHandler::OnVersusFriendsButtonClicked);
  RegisterCall("Close", &SettingsBaseHandler::Close);
}

void SettingsBaseHandler::OnStart() {
  // The buttons need the popup they sit in; either may be unbound.
  if (LogoutButtonHandler* logout = m_LogoutButton.Get()) logout->m_SettingsBaseHandler = *this;
  if (SurrenderButtonHandler* surrender = m_SurrenderButton.Get()) surrender->m_SettingsBaseHandler = *this;
}

void SettingsBaseHandler::OnEnabled() {
  RefreshSessionButtons();
  SetupHeader(GameUtils::GetTranslation("INFO/TID_SETTINGS"), "");
}

void SettingsBaseHandler::OnDestroyed() {
  // Clears the place only while it still holds this popup, so a late destruction can't remove a
  // successor.
  if (ui::PersistentUIManager* persistent = m_PersistentUi;
      persistent != nullptr && persistent->m_SettingsBase.Get() == this) {
    persistent->m_SettingsBase.Clear();
  }
}

bool SettingsBaseHandler::OptionsTabShown() const {
  const OptionsHandler* options = m_OptionsMenu.Get();
  // An unbound options screen counts as not shown, which lets the popup close.
  return options != nullptr && options->GetObject().ActiveSelf();
}

void SettingsBaseHandler::OptionsTab() {
  ui::kit::SetShown(m_SettingsBase, false);
  if (OptionsHandler* options = m_OptionsMenu.Get()) {
    options->GetObject().SetActive(true);
    // Runs on each opening, so categories follow the current sign-in.
    options->SetUp();
  }
  m_ShowingOptions = true;
  Track(TrackingEvent::SETTINGS_OPEN);
}

// The second argument is ignored; the base class gets true whatever the caller passed.
bool SettingsBaseHandler::ClosePopup(bool byManager, bool) {
  if (!PrepareClose()) return false;
  return PopupHandler::ClosePopup(byManager, true);
}

void SettingsBaseHandler::ForceCompleteClose() {
  PrepareClose();
  Close();
}

bool SettingsBaseHandler::IsShown() const { return GetObject().ActiveInTree(); }

void SettingsBaseHandler::ShowPopupAccount() {
  if (m_Popups != nullptr) m_Popups->ShowPopup(ui::PopupKind::ACCOUNT);
  PrepareClose();
  Close();
}

void SettingsBaseHandler::OnVersusFriendsButtonClicked() {
  // As two presses of the back key would.
  if (ui::PersistentUIManager* persistent = m_PersistentUi) {
    persistent->OnBack(true);
    persistent->OnBack(true);
  }
  OpenFriendlyTeamSelection(m_Popups, ui::kit::Seated(m_Shell));
}

void SettingsBaseHandler::ShowLogoutButton(bool show) { ui::kit::SetShown(m_LogoutButton, show); }

bool SettingsBaseHandler::PrepareClose() {
  const ui::PersistentUIManager* persistent = m_PersistentUi;
  const ui::MenusUiSlot* menus = persistent != nullptr ? persistent->m_Menus.Get() : nullptr;
  // In a fight with the options tab open, the first request falls through, shows the base view and
  // returns false; the next finds the tab hidden and returns true. In the menus one request is
  // enough.
  if (GameUtils::IsMenusSceneLoaded() || (menus != nullptr && menus->IsHomeSection()) || !OptionsTabShown()) {
    return true;
  }
  ui::kit::SetShown(m_SettingsBase, true);
  ui::kit::SetShown(m_OptionsMenu, false);
  Track(TrackingEvent::SETTINGS_CLOSE);
  return false;
}

void SettingsBaseHandler::RefreshSessionButtons() {
  bool logout = false;
  bool surrender = false;
  if (GameUtils::IsUserAuthenticated()) {
    if (GameUtils::IsMenusSceneLoaded()) {
      logout = true;
    } else if (GameUtils::IsGameplaySceneLoaded()) {
      const fight::GameManager* fight = ui::kit::Seated(m_Fight);
      // A missing fight or simulator still offers the surrender; only a completed simulation
      // withdraws it.
      surrender = fight == nullptr || fight->m_Simulator == nullptr ||
                  fight->m_Simulator->m_State != Raid::SimulatorState::SIMULATION_COMPLETE;
    }
  }
  // Both flags start false, so a signed-out player or another scene hides both buttons.
  ShowLogoutButton(logout);
  ui::kit::SetShown(m_SurrenderButton, surrender);
}

}  // namespace menus

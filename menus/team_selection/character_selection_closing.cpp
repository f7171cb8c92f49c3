// The team selection's close: leaving the section, or ending an edit at
// once without changes, after the save behind the blocker, or after a
// closed tournament's refusal.
#include <functional>
#include <optional>
#include <string>

#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/pending_selection.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "model/player/player_data.h"
#include "model/tournament/tournament.h"
#include "model/tournament/tournament_player.h"
#include "net/session/session_access.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"

namespace menus {

bool PopupCharacterSelectionHandler::CloseCharacterSelection() {
  if (!m_EditMode) {
    OnClose();
    return true;
  }
  const bool eventMode = m_PlayMode == PlayMode::EVENT;
  if (!HasPendingSelection(eventMode, ui::kit::Seated(m_TournamentPlayer))) {
    Setup(std::string(), true);
    return true;
  }
  ui::PopupsManager* popups = m_Popups;
  // The refusal and the blocker keep their actions past this screen (each
  // comes with a later press), and the blocker must hear of a save even
  // when the screen is gone.
  engine::Ref<PopupCharacterSelectionHandler> self(this);
  const Model::Tournament* tournament = GameUtils::GetCurrentTournament();
  // No tournament at all counts as one that does not run.
  if (eventMode && (tournament == nullptr || !tournament->IsRunning())) {
    if (popups == nullptr) return true;
    ui::PopupConfirmationOptions options = TournamentClosedRefusal(tournament);
    options.onConfirm = [self] {
      PopupCharacterSelectionHandler* selection = self.Get();
      if (selection == nullptr) return;
      ResetPendingSelection(true, ui::kit::Seated(selection->m_TournamentPlayer));
      if (HeroShellLinks* shell = ui::kit::Seated(selection->m_Heroes)) shell->ReloadHeroes(true);
      selection->Setup(std::string(), true);
      selection->CloseCharacterSelection();
    };
    popups->ShowPopupConfirmation(std::move(options));
    return true;
  }
  if (popups == nullptr) return true;
  popups->ShowPopupBlocker(
      GameUtils::GetTranslation("MISC/TID_SAVING_CHANGES"),
      [self](std::function<void(BackendResponseCode)> done) {
        if (PopupCharacterSelectionHandler* selection = self.Get()) {
          selection->SaveSelection(std::move(done));
        } else if (done) {
          done(BackendResponseCode::UNDEFINED);
        }
      },
      [self] {
        if (PopupCharacterSelectionHandler* selection = self.Get()) selection->DiscardSelection();
      });
  return true;
}

void PopupCharacterSelectionHandler::OnClose() {
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) {
    shell->SetSectionsVisibility(true);
    shell->SetHeaderVisibility(true);
    shell->LockAllBasesVisuals(false, nullptr);
    shell->Handle3DHeroesVisualization(true, false);
  }
  m_EditMode = false;
}

void PopupCharacterSelectionHandler::SaveSelection(std::function<void(BackendResponseCode)> done) {
  // Not a task of this screen: a save that was answered is kept, and the
  // blocker told, also when the screen went meanwhile.
  engine::Ref<PopupCharacterSelectionHandler> self(this);
  const bool eventMode = m_PlayMode == PlayMode::EVENT;
  // The entry is read again when the answer comes, also for a screen gone
  // meanwhile.
  PutPendingSelection(eventMode, ui::kit::Seated(m_TournamentPlayer),
                      [self, eventMode, done, tournament = m_TournamentPlayer](
                          BackendResponseCode code, const std::optional<Model::SelectionErrorResponse>& error) {
                        PopupCharacterSelectionHandler* selection = self.Get();
                        Model::PlayerData* player = GameUtils::GetPlayerData();
                        if (code == BackendResponseCode::SUCCESS) {
                          if (eventMode) {
                            if (Model::TournamentPlayer* entry = ui::kit::Seated(tournament)) entry->ApplySelection();
                          } else if (player != nullptr) {
                            player->CommitSelection();
                          }
                          if (selection != nullptr) {
                            // The tournament's team comes back on the pedestals; the player's
                            // background stays.
                            selection->Setup(std::string(), eventMode);
                            if (HeroShellLinks* shell = ui::kit::Seated(selection->m_Heroes);
                                shell != nullptr && eventMode) {
                              shell->ReloadHeroes(true);
                            }
                          }
                        } else if (code == BackendResponseCode::SELECTION_ERROR) {
                          if (player != nullptr && error) player->ApplySelectionError(*error);
                          ResetPendingSelection(eventMode, ui::kit::Seated(tournament));
                          if (selection != nullptr) selection->CloseCharacterSelection();
                        }
                        if (done) done(code);
                      });
}

void PopupCharacterSelectionHandler::DiscardSelection() {
  const bool eventMode = m_PlayMode == PlayMode::EVENT;
  ResetPendingSelection(eventMode, ui::kit::Seated(m_TournamentPlayer));
  if (HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) shell->ReloadHeroes(eventMode);
  Setup(std::string(), true);
}

}  // namespace menus

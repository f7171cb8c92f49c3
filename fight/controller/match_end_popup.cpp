#include "fight/controller/match_end_popup.h"

#include "model/fight/match_models.h"
#include "ui/popups/popups_manager.h"

namespace fight {

MatchEndPopup* ShowMatchEndPopup(engine::Engine& engine, ui::PopupKind kind,
                                 const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                                 Raid::MatchResult result, Raid::SimulationType mode) {
  ui::PopupsManager* popups = ui::PopupsManager::Find(engine);
  if (popups == nullptr) return nullptr;
  if (ui::MenusUiSlot* menus = popups->m_Menus.Get()) menus->Refresh3DHero(false, false);
  if (ui::FightUiSlot* fight = popups->m_Fight.Get()) fight->HideSummaryTab();
  MatchEndPopup* popup = popups->Show<MatchEndPopup>(kind, outcome, reward, result, mode);
  if (popup != nullptr) popup->SetShowing(true);
  return popup;
}

}  // namespace fight

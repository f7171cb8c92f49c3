/*
 * Gets the menus and the fight screen ready, opens the end-of-match popup of the given kind
 * through the popups manager and hands it back marked as showing.
 */
#include "fight/controller/match_end_popup.h"

#include "model/fight/match_models.h"
#include "ui/popups/popups_manager.h"

namespace fight {

MatchEndPopup* ShowMatchEndPopup(ui::PopupsManager* popups, ui::PopupKind kind,
                                 const std::optional<Model::PlayerOutcome>& outcome, const Model::MatchReward& reward,
                                 Raid::MatchResult result, Raid::SimulationType mode) {
  if (popups == nullptr) return nullptr;
  if (ui::MenusUiSlot* menus = popups->m_Menus.Get()) menus->Refresh3DHero(false, false);
  if (ui::FightUiSlot* fight = popups->m_Fight.Get()) fight->HideSummaryTab();
  MatchEndPopup* popup = popups->Show<MatchEndPopup>(kind, outcome, reward, result, mode);
  // Set before the popup is returned, so a caller that waits on IsShowing does not take it for one
  // already left.
  if (popup != nullptr) popup->SetShowing(true);
  return popup;
}

}  // namespace fight

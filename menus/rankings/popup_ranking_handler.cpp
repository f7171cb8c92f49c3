/*
 * Switches the ranking popup between its PvP and PvE tabs. Every route, whether enabling, setup or
 * a button, ends in ShowTab, which fills the chosen panel, sets the visibility of both tabs and
 * records the tab for the information popup.
 */
#include "menus/rankings/popup_ranking_handler.h"

#include "engine/core/object.h"
#include "menus/rankings/popup_ranking_info.h"
#include "menus/rankings/popup_ranking_pve_handler.h"
#include "menus/rankings/popup_ranking_pvp_handler.h"
#include "ui/kit/controls.h"

namespace menus {

PopupRankingHandler::PopupRankingHandler(const PopupRankingServices& services) : PopupRankingServices(services) {
  RegisterCall("Close", &PopupRankingHandler::Close);
  RegisterCall("OnPvPButtonClicked", &PopupRankingHandler::OnPvPButtonClicked);
  RegisterCall("OnPvEButtonClicked", &PopupRankingHandler::OnPvEButtonClicked);
  RegisterCall("OpenInfoPopup", &PopupRankingHandler::OpenInfoPopup);
}

void PopupRankingHandler::OnEnabled() {
  // Setup ends on the PvP tab, so the raid variant needs the second switch after it; in the other
  // order the popup would stay on PvP. m_OpensOnRaids must be set before the popup is enabled.
  Setup(!m_OpensOnRaids);
  if (m_OpensOnRaids) OnPvEButtonClicked();
}

void PopupRankingHandler::Setup(bool showTabs) {
  ui::kit::SetShown(m_HeaderButtons, showTabs);
  OnPvPButtonClicked();
}

void PopupRankingHandler::OnPvPButtonClicked() { ShowTab(true); }

void PopupRankingHandler::OnPvEButtonClicked() { ShowTab(false); }

void PopupRankingHandler::OpenInfoPopup() { ShowPopupRankingInfo(m_Popups, m_IsPvPTab); }

void PopupRankingHandler::ShowTab(bool pvp) {
  m_IsPvPTab = pvp;
  // A panel that is not bound is merely not filled; the visibility below still changes.
  if (pvp) {
    if (PopupRankingPvPHandler* panel = m_RankingPVPHandler.Get()) panel->SetUp();
  } else if (PopupRankingPveHandler* panel = m_RankingPVEHandler.Get()) {
    panel->SetupPlayer();
  }
  ui::kit::SetShown(m_RankingPVP, pvp);
  ui::kit::SetShown(m_RankingPVE, !pvp);
  ui::kit::SetShown(m_BannerPVP, pvp);
  ui::kit::SetShown(m_BannerPVE, !pvp);
  ui::kit::SetShown(m_LastUpdate, pvp);
}

}  // namespace menus

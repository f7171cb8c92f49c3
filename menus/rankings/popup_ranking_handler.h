// `PopupRankingHandler`: the RANKING popup with its two tabs, the PvP
// leaderboard and the player's raid batch. Opened with its tab buttons from
// the options menu (always on the PvP tab), or without them from the raid
// entry, which then switches it to the PvE tab. Shown as RANKING_PVE (the
// home screen's raid ranking button) it opens on the PvE tab by itself.
#pragma once

#include "engine/core/tracked.h"
#include "menus/rankings/popup_ranking_pve_handler.h"
#include "menus/rankings/popup_ranking_pvp_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Object;
}

namespace menus {

class PopupRankingPvPHandler;
class PopupRankingPveHandler;

// The handles of `PopupRankingHandler` its layout binds, in one value the
// compiler copies.
struct PopupRankingRefs : ui::kit::Refs<PopupRankingRefs> {
  engine::Ref<PopupRankingPvPHandler> m_RankingPVPHandler;
  engine::Ref<PopupRankingPveHandler> m_RankingPVEHandler;
  engine::Ref<engine::Object> m_RankingPVP;
  engine::Ref<engine::Object> m_RankingPVE;
  engine::Ref<engine::Object> m_BannerPVP;
  engine::Ref<engine::Object> m_BannerPVE;
  engine::Ref<engine::Object> m_LastUpdate;
  engine::Ref<engine::Object> m_HeaderButtons;
};

// What the ranking popup uses of the rest of the game; its panels get their
// parts through its layout.
struct PopupRankingServices : ui::kit::Services<PopupRankingServices> {
  // The ranking information popup.
  ui::PopupsManager* m_Popups = nullptr;
  // What the layout hands on to the PvP and raid panels.
  PopupRankingPvPServices m_Pvp;
  PopupRankingPveServices m_Pve;
};

class PopupRankingHandler : public ui::PopupHandler,
                            public ui::RankingSetup,
                            public PopupRankingRefs,
                            public PopupRankingServices {
 public:
  explicit PopupRankingHandler(const PopupRankingServices& services = {});
  PopupRankingHandler(const PopupRankingHandler&) = default;

  bool m_IsPvPTab = true;
  // Set for the RANKING_PVE popup.
  bool m_OpensOnRaids = false;

  void OnEnabled() override;

  // Shows or hides the tab buttons, then switches to the PvP tab.
  void Setup(bool showTabs) override;
  void OnPvPButtonClicked();
  void OnPvEButtonClicked() override;
  // The information popup on the page of the tab shown.
  void OpenInfoPopup();

 private:
  void ShowTab(bool pvp);
};

}  // namespace menus

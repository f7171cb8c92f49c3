// The layouts of the RANKING popup (its PvP and PvE tabs and their row
// templates), of RANKING_INFO, of RANKING_TOURNAMENT and of the menus'
// battle-to-master section, and their control names.
#pragma once

#include "core/slots/slot.h"

namespace engine {
class Object;
}

namespace menus {

class MenusShellLinks;
struct BattleToMasterSectionServices;
struct PopupRankingServices;
struct PopupRankingTournamentServices;

struct RankingControls {
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kTabs = "Tabs";
  static constexpr const char* kPvpTab = "Tabs/PvpTab";
  static constexpr const char* kPveTab = "Tabs/PveTab";
  static constexpr const char* kInfo = "InfoButton";
  static constexpr const char* kBannerPvp = "BannerPvp";
  static constexpr const char* kBannerPve = "BannerPve";
  static constexpr const char* kLastUpdate = "LastUpdate";
  // The tournament's countdown to its start, then to its end.
  static constexpr const char* kTournamentTime = "TournamentTime";
  // The PvP tab.
  static constexpr const char* kPvp = "Pvp";
  static constexpr const char* kLeague = "League";
  static constexpr const char* kTrophies = "Trophies";
  static constexpr const char* kCup = "Cup";
  static constexpr const char* kDivision = "Division";
  static constexpr const char* kRows = "Rows";
  static constexpr const char* kRowTemplate = "RowTemplate";
  static constexpr const char* kWarning = "Warning";
  static constexpr const char* kWarningText = "WarningText";
  static constexpr const char* kPanelInfo = "PanelInfoButton";
  // A leaderboard row.
  static constexpr const char* kPosition = "Position";
  static constexpr const char* kName = "Name";
  static constexpr const char* kPoints = "Points";
  // The PvE tab.
  static constexpr const char* kPve = "Pve";
  static constexpr const char* kRank = "Rank";
  static constexpr const char* kScore = "Score";
  static constexpr const char* kRing = "Ring";
  static constexpr const char* kZones = "Zones";
  static constexpr const char* kPromotion = "Promotion";
  static constexpr const char* kStay = "Stay";
  static constexpr const char* kDemotion = "Demotion";
  static constexpr const char* kZoneRows = "ZoneRows";
  static constexpr const char* kTicket = "Ticket";
  static constexpr const char* kOwnRow = "OwnRow";
  static constexpr const char* kMatches = "Matches";
  // The information popup.
  static constexpr const char* kArenaPageButton = "ArenaPageButton";
  static constexpr const char* kRaidPageButton = "RaidPageButton";
  static constexpr const char* kArenaPage = "ArenaPage";
  static constexpr const char* kRaidPage = "RaidPage";
  // The tournament popup.
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kTournamentName = "Title/TournamentName";
  // The battle-to-master section.
  static constexpr const char* kReward = "Reward";
  static constexpr const char* kRotator = "Rotator";
  static constexpr const char* kBack = "RankingBackButton";
};

void BuildRankingPopupLayout(engine::Object& root, const PopupRankingServices& services);
// The same popup as RANKING_PVE: on its raid tab, without the tab buttons.
void BuildRaidRankingPopupLayout(engine::Object& root, const PopupRankingServices& services);
// `shell` is the menus shell's seat the popups' headers ask.
void BuildRankingInfoPopupLayout(engine::Object& root, Slot<MenusShellLinks>* shell);
void BuildRankingTournamentPopupLayout(engine::Object& root, const PopupRankingTournamentServices& services,
                                       Slot<MenusShellLinks>* shell);
void BuildBattleToMasterSectionLayout(engine::Object& root, const BattleToMasterSectionServices& services);

}  // namespace menus

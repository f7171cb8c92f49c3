/*
 * Builds the ranking popups and the leaderboard section as object trees. Each builder adds the
 * handler component first, because the buttons take the handler together with the name of a call
 * and the created nodes are bound to its refs. Small helpers make the shared pieces: window, text
 * line, warning box, scrolled list, row template. Roots are left inactive, and templates and
 * warning boxes are created hidden, so nothing of them appears until a handler or the popups
 * manager shows it.
 */
#include "menus/rankings/ranking_layouts.h"

#include <string>

#include "core/scene/character_rotator.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_hint.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_group.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/header/popup_header.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/rankings/battle_to_master_section_handler.h"
#include "menus/rankings/popup_ranking_handler.h"
#include "menus/rankings/popup_ranking_info.h"
#include "menus/rankings/popup_ranking_pve_handler.h"
#include "menus/rankings/popup_ranking_pvp_handler.h"
#include "menus/rankings/popup_ranking_tournament_handler.h"
#include "menus/rankings/ranking_player_slot_pve.h"
#include "menus/rankings/ranking_slot.h"
#include "menus/rankings/ranking_slots.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = RankingControls;

constexpr engine::Vec2 kWindow{1500.0f, 940.0f};
constexpr engine::Vec2 kPanel{1400.0f, 720.0f};
// The row height of 44 and the column gap of 2 are repeated as plain numbers in the content
// heights below and in AddColumn; a change to either has to be made in all of them.
constexpr engine::Vec2 kRow{1000.0f, 44.0f};
constexpr engine::Vec2 kSmallButton{220.0f, 64.0f};
constexpr engine::Color kStripBackground{0.16f, 0.19f, 0.28f, 1.0f};
constexpr engine::Color kPromotionZone{0.18f, 0.45f, 0.22f, 1.0f};
constexpr engine::Color kStayZone{0.22f, 0.26f, 0.36f, 1.0f};
constexpr engine::Color kDemotionZone{0.52f, 0.18f, 0.16f, 1.0f};
constexpr engine::Color kOwnRowColour{0.98f, 0.8f, 0.35f, 1.0f};
// Equal to kWeeklyTickets of PopupRankingPveHandler: a row has one picture for each weekly ticket,
// so the two must change together.
constexpr int kTicketImages = 7;
// The content heights of the scrolled lists: a full board of a hundred
// rows, and a raid batch of up to sixty players with its three headers.
constexpr float kBoardHeight = 100.0f * (44.0f + 2.0f);
// Sixty rows of 46 make 2760, and three times 50 adds 150, for 2910 in all. The 50 covers a header
// of 40, the gap of 2 under it and the gap of 8 between zones.
constexpr float kZonesHeight = 60.0f * (44.0f + 2.0f) + 3.0f * 50.0f;

// The root is inactive from here on, so the panels built under it afterwards are not enabled, and
// their handlers do not ask for a board, before the popup is shown.
engine::Object& Window(engine::Object& root, engine::Vec2 size) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(size);
  root.Add<engine::Image>().SetColor(kit::palette::kWindow);
  return root;
}

engine::Label& Line(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size, float fontSize,
                    engine::TextAlign align = engine::TextAlign::Center) {
  // Handlers write trophy counts with <sprite> tags into these lines; without rich text the tags
  // would appear as plain characters.
  engine::Label& label = kit::TextLine(parent, id, at, size, fontSize, align);
  label.SetRichText(true);
  return label;
}

// A box with one message line, hidden.
engine::Object& WarningBox(engine::Object& parent, engine::Vec2 at, engine::Label*& text) {
  engine::Object& box = kit::Panel(parent, C::kWarning, at, {900.0f, 90.0f}, false);
  kit::Image(box, "Background", {0.0f, 0.0f}, {900.0f, 90.0f}).SetColor(kStripBackground);
  // Set on every call, which is why callers may start from a null pointer and dereference it right
  // after.
  text = &Line(box, C::kWarningText, {0.0f, 0.0f}, {860.0f, 70.0f}, 28.0f);
  return box;
}

// A clipped viewport scrolling vertically over a content node of
// `contentHeight` hung from its top edge; the content.
engine::Object& ScrollList(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                           float contentHeight) {
  // The viewport gets the id with "View" added, and the content the bare id, so a search by id
  // finds the node that holds the rows.
  engine::Object& viewport = kit::Panel(parent, id + "View", at, size);
  viewport.Add<engine::RectClip>();
  auto& scroll = viewport.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(viewport.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(viewport, id, {0.0f, 0.0f}, {size.x, contentHeight});
  if (auto* rect = content.Get<engine::RectNode>()) {
    // Anchor, pivot and position together put the content's top edge on the viewport's top edge. A
    // board of 4600 in a viewport of 590 therefore opens at its first row, with 4010 left to
    // scroll; centred anchors would open it in the middle.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    scroll.SetContent(rect);
  }
  return content;
}

// Declared ahead because RowColumn uses it, while Leaderboard calls it directly on a scroll
// content that already exists.
void AddColumn(engine::Object& rows, engine::Vec2 row);

// A column of rows of `row` size under `parent`.
engine::Object& RowColumn(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                          engine::Vec2 row) {
  engine::Object& rows = kit::Panel(parent, id, at, size);
  AddColumn(rows, row);
  return rows;
}

// A grid held to one column gives each row the same cell whatever size the row object has. Three
// rows of 44 take 136, counting the two gaps of 2.
void AddColumn(engine::Object& rows, engine::Vec2 row) {
  auto& column = rows.Add<engine::GridLayout>();
  column.SetCellSize(row);
  column.SetSpacing({0.0f, 2.0f});
  column.SetConstraint(engine::GridConstraint::FixedColumnCount);
  column.SetConstraintCount(1);
}

// The template of one ELO leaderboard row, kept hidden beside its list.
engine::Object& LeaderboardRowTemplate(engine::Object& parent) {
  // Has the size of the grid cell, so that the columns placed below keep their places in the
  // copies.
  engine::Object& row = kit::Panel(parent, C::kRowTemplate, {0.0f, 0.0f}, kRow, false);
  auto& slot = row.Add<RankingSlot>();
  slot.m_ImageBackground = kit::Image(row, "Background", {0.0f, 0.0f}, kRow);
  // Offsets run from the row's centre. With a width of 1000 the place is centred at -440 and spans
  // -490 to -390, the name spans -360 to 200, and the points, centred at 350, span 210 to 490. The
  // three do not overlap and stay inside the row; keep that when moving one.
  slot.m_TextPosition = Line(row, C::kPosition, {-kRow.x / 2.0f + 60.0f, 0.0f}, {100.0f, 40.0f}, 26.0f);
  slot.m_TextPlayerName = Line(row, C::kName, {-80.0f, 0.0f}, {560.0f, 40.0f}, 26.0f, engine::TextAlign::Left);
  slot.m_TextPoints = Line(row, C::kPoints, {kRow.x / 2.0f - 150.0f, 0.0f}, {280.0f, 40.0f}, 26.0f);
  return row;
}

// A leaderboard list: its rows' column and their template.
void Leaderboard(engine::Object& parent, engine::Vec2 at, engine::Vec2 size, engine::Ref<engine::Object>& container,
                 engine::Ref<engine::Object>& prefab) {
  engine::Object& rows = ScrollList(parent, C::kRows, at, size, kBoardHeight);
  AddColumn(rows, kRow);
  container = rows;
  // The template hangs beside the list and not in it, so it takes no cell there and clearing the
  // rows leaves it alone.
  prefab = LeaderboardRowTemplate(parent);
}

void BuildPvpPanel(engine::Object& popup, PopupRankingHandler& owner, engine::Object& lastUpdate) {
  // Created shown, while the raid panel is created hidden, so the popup starts from the arena tab
  // unless its handler chooses otherwise.
  engine::Object& panel = kit::Panel(popup, C::kPvp, {0.0f, -60.0f}, kPanel);
  auto& h = panel.Add<PopupRankingPvPHandler>(owner.m_Pvp);
  owner.m_RankingPVPHandler = h;
  owner.m_RankingPVP = panel;
  engine::Object& summary = kit::Panel(panel, "Summary", {0.0f, 300.0f}, {kPanel.x, 110.0f});
  kit::Image(summary, "Background", {0.0f, 0.0f}, {kPanel.x, 110.0f}).SetColor(kStripBackground);
  h.m_Cup = kit::Image(summary, C::kCup, {-600.0f, 0.0f}, {96.0f, 96.0f});
  h.m_Division = kit::Image(summary, C::kDivision, {-500.0f, 0.0f}, {64.0f, 64.0f});
  h.m_PlayerLeague = Line(summary, C::kLeague, {-140.0f, 0.0f}, {560.0f, 60.0f}, 34.0f, engine::TextAlign::Left);
  h.m_PlayerTrophies = Line(summary, C::kTrophies, {360.0f, 0.0f}, {360.0f, 60.0f}, 34.0f);
  // The last argument has to be a name the handler registers in its constructor, here the one from
  // PopupRankingPvPHandler.
  kit::Button(summary, C::kPanelInfo, "POPUPS/TID_INFORMATION", {570.0f, 0.0f}, {230.0f, 64.0f}, h, "OpenInfoPopup");
  Leaderboard(panel, {0.0f, -60.0f}, {kRow.x, 590.0f}, h.m_RankingContainer, h.m_RankingPrefab);
  engine::Label* warning = nullptr;
  h.m_ContainerWarning = WarningBox(panel, {0.0f, 0.0f}, warning);
  h.m_WarningMessage = *warning;
  // This text lies in the popup's own strip, outside the panel, so hiding the arena panel does not
  // hide it; the popup's handler holds the strip for that.
  h.m_LastUpdate = Line(lastUpdate, "Text", {0.0f, 0.0f}, {900.0f, 40.0f}, 24.0f);
}

// One zone of the raid batch: its header and its rows, laid out as one
// column under the zones' list.
engine::Object& Zone(engine::Object& zones, const char* id, const char* textId, const engine::Color& colour,
                     engine::Ref<engine::Object>& rows) {
  // The zone is returned for the handler's parent ref and its rows go out through `rows`. Hiding
  // the parent thus takes the header away together with the rows. Zones start hidden.
  engine::Object& zone = kit::Panel(zones, id, {0.0f, 0.0f}, {kRow.x, 100.0f}, false);
  auto& column = zone.Add<engine::VerticalLayout>();
  // Keeps spare height from being shared out between the header and the rows, which would pull
  // them apart.
  column.SetChildForceExpandHeight(false);
  column.SetSpacing(2.0f);
  engine::Object& header = kit::Panel(zone, "Header", {0.0f, 0.0f}, {kRow.x, 40.0f});
  // The column asks its children for their preferred height, and the header states its 40 here.
  header.Add<engine::LayoutHint>().SetPreferredHeight(40.0f);
  auto& separator = header.Add<RankingSeparatorSlot>();
  separator.m_BackgroundImage = kit::Image(header, "Background", {0.0f, 0.0f}, {kRow.x, 40.0f});
  separator.m_Text = kit::Label(header, "Text", textId, {0.0f, 0.0f}, {kRow.x - 20.0f, 40.0f});
  // Called once both refs are bound, because it hands over the translated text and the zone's
  // colour meant for them.
  separator.Setup(GameUtils::GetTranslation(textId), colour);
  // Created with no height of its own; how much the zone needs depends on the rows the grid gets.
  rows = RowColumn(zone, C::kZoneRows, {0.0f, 0.0f}, {kRow.x, 0.0f}, kRow);
  return zone;
}

// The template of one raid batch row, kept hidden beside the zones.
engine::Object& BatchRowTemplate(engine::Object& parent) {
  engine::Object& row = kit::Panel(parent, C::kRowTemplate, {0.0f, 0.0f}, kRow, false);
  auto& slot = row.Add<RankingPlayerSlotPVE>();
  slot.m_ImageBackground = kit::Image(row, "Background", {0.0f, 0.0f}, kRow);
  slot.m_Position = Line(row, C::kPosition, {-kRow.x / 2.0f + 50.0f, 0.0f}, {80.0f, 40.0f}, 26.0f);
  slot.m_Username = Line(row, C::kName, {-200.0f, 0.0f}, {440.0f, 40.0f}, 26.0f, engine::TextAlign::Left);
  slot.m_Score = Line(row, C::kScore, {140.0f, 0.0f}, {220.0f, 40.0f}, 26.0f);
  // The ticket pictures below are created without an asset; the slot holds both names to choose
  // between for each ticket.
  slot.m_TicketNotUsedAsset = "ui/ticket_available";
  slot.m_TicketUsedAsset = "ui/ticket_used";
  for (int i = 0; i < kTicketImages; ++i) {
    // Seven pictures 24 wide stand 30 apart, leaving gaps of 6. The centres run from 290 to 470,
    // so the last ends at 482, still inside the row's edge at 500.
    const float x = 290.0f + 30.0f * static_cast<float>(i);
    // Added from left to right, so the index in m_Tickets is also the place in the row and the
    // number in the object's id.
    slot.m_Tickets.emplace_back(kit::Image(row, C::kTicket + std::to_string(i), {x, 0.0f}, {24.0f, 32.0f}));
  }
  return row;
}

// The player's own row above the zones: place, name, the week's tickets
// used as squares and score, on a highlight; hidden until the batch comes.
RankingPlayerSlot& OwnRow(engine::Object& panel, engine::Vec2 at) {
  engine::Object& row = kit::Panel(panel, C::kOwnRow, at, kRow, false);
  auto& slot = row.Add<RankingPlayerSlot>();
  // Made before the texts so that it lies beneath them.
  engine::Image& highlight = kit::Image(row, "Selected", {0.0f, 0.0f}, kRow);
  highlight.SetColor(kOwnRowColour);
  slot.m_ImageSelected = highlight;
  slot.m_TextPosition = Line(row, C::kPosition, {-kRow.x / 2.0f + 50.0f, 0.0f}, {80.0f, 40.0f}, 26.0f);
  slot.m_TextPlayerName = Line(row, C::kName, {-200.0f, 0.0f}, {440.0f, 40.0f}, 26.0f, engine::TextAlign::Left);
  // One text from 80 to 320 stands here for the progress that the batch rows show as ticket
  // pictures.
  slot.m_TextMatches = Line(row, C::kMatches, {200.0f, 0.0f}, {240.0f, 40.0f}, 26.0f);
  slot.m_TextPoints = Line(row, C::kPoints, {410.0f, 0.0f}, {160.0f, 40.0f}, 26.0f);
  return slot;
}

void BuildPvePanel(engine::Object& popup, PopupRankingHandler& owner) {
  // Hidden at first, so its handler is not enabled, and asks for no batch, until the raid tab is
  // opened.
  engine::Object& panel = kit::Panel(popup, C::kPve, {0.0f, -60.0f}, kPanel, false);
  auto& h = panel.Add<PopupRankingPveHandler>(owner.m_Pve);
  owner.m_RankingPVEHandler = h;
  owner.m_RankingPVE = panel;
  engine::Object& summary = kit::Panel(panel, "Summary", {0.0f, 300.0f}, {kPanel.x, 110.0f});
  kit::Image(summary, "Background", {0.0f, 0.0f}, {kPanel.x, 110.0f}).SetColor(kStripBackground);
  h.m_Ring = kit::Image(summary, C::kRing, {-600.0f, 0.0f}, {96.0f, 96.0f});
  h.m_Division = kit::Image(summary, C::kDivision, {-500.0f, 0.0f}, {64.0f, 64.0f});
  h.m_Rank = Line(summary, C::kRank, {-140.0f, 0.0f}, {560.0f, 60.0f}, 34.0f, engine::TextAlign::Left);
  h.m_Trophies = Line(summary, C::kScore, {360.0f, 0.0f}, {360.0f, 60.0f}, 34.0f);
  kit::Button(summary, C::kPanelInfo, "POPUPS/TID_INFORMATION", {570.0f, 0.0f}, {230.0f, 64.0f}, h, "OpenInfoPopup");
  // Placed outside the scrolled list, so it stays in view while the zones move. It covers 183 to
  // 227 in height, between the summary, which ends at 245, and the list, which begins at 175.
  h.m_OwnRow = OwnRow(panel, {0.0f, 205.0f});
  engine::Object& zones = ScrollList(panel, C::kZones, {0.0f, -90.0f}, {kRow.x, 530.0f}, kZonesHeight);
  auto& column = zones.Add<engine::VerticalLayout>();
  // The list is 2910 high even for a small batch; with forced expansion the zones would be
  // stretched to fill it.
  column.SetChildForceExpandHeight(false);
  column.SetSpacing(8.0f);
  h.m_MainContainer = zones;
  // The column stacks its children in the order they are made, so these three calls decide that
  // promotion stands on top and demotion at the bottom.
  h.m_PromoParent = Zone(zones, C::kPromotion, "RANKING/TID_PROMOTION_ZONE", kPromotionZone, h.m_PromoContainer);
  h.m_StayParent = Zone(zones, C::kStay, "RANKING/TID_STAY_ZONE", kStayZone, h.m_NormalContainer);
  h.m_DemoteParent = Zone(zones, C::kDemotion, "RANKING/TID_DEMOTION_ZONE", kDemotionZone, h.m_DemoteContainer);
  // Belongs to the panel and not to the zones' list, which keeps it out of the column and of any
  // clearing of rows.
  h.m_PrefabSlotPVE = BatchRowTemplate(panel);
  engine::Label* warning = nullptr;
  h.m_WarningBox = WarningBox(panel, {0.0f, 0.0f}, warning);
  h.m_WarningText = *warning;
}

// A page button of the information popup, lit while its page is chosen.
ui::ButtonVisuals& PageButton(engine::Object& root, PopupRankingInfo& h, const char* id, const char* textId, float x,
                              const char* call) {
  // The buttons are 320 wide and the callers place them at -180 and 180, which leaves a gap of 40
  // between them.
  engine::Button& button = kit::Button(root, id, textId, {x, 300.0f}, {320.0f, 80.0f}, h, call);
  auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &button;
  // The picture to recolour is the button's own image, so the visuals must sit on the same object
  // as the button.
  visuals.m_ButtonBackground = button.GetObject().Get<engine::Image>();
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = kit::palette::kTab;
  // Clicked and hovered share one colour, so a button under the pointer looks the same as the
  // chosen one.
  visuals.m_ClickedColorBackground = kit::palette::kTabLit;
  visuals.m_HoveredColorBackground = kit::palette::kTabLit;
  return visuals;
}

// Both pages are built in the same place and hidden; the handler has to show one at a time.
engine::Object& InfoPage(engine::Object& root, const char* id, const char* textId) {
  engine::Object& page = kit::Panel(root, id, {0.0f, -80.0f}, {1100.0f, 560.0f}, false);
  engine::Label& text = kit::Label(page, "Text", textId, {0.0f, 0.0f}, {1060.0f, 520.0f});
  // The page text is a paragraph in a box 1060 wide; without wrapping it would run on as one line.
  text.SetWrapping(true);
  return page;
}

}  // namespace

void BuildRankingPopupLayout(engine::Object& root, const PopupRankingServices& services) {
  // Added before everything else, since the buttons and both panel builders need it, and the
  // panels take their services from it.
  auto& h = root.Add<PopupRankingHandler>(services);
  h.m_PopupType = ui::PopupKind::RANKING;
  Window(root, kWindow);
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {600.0f, 410.0f}, kSmallButton, h, "Close");
  kit::Button(root, C::kInfo, "POPUPS/TID_INFORMATION", {-600.0f, 410.0f}, kSmallButton, h, "OpenInfoPopup");
  engine::Object& tabs = kit::Panel(root, C::kTabs, {0.0f, 410.0f}, {700.0f, 80.0f});
  kit::Button(tabs, "PvpTab", "MAIN_MENU/TID_TEXT_ARENA", {-170.0f, 0.0f}, {320.0f, 72.0f}, h, "OnPvPButtonClicked");
  kit::Button(tabs, "PveTab", "MISC/TID_TEXT_RAIDS", {170.0f, 0.0f}, {320.0f, 72.0f}, h, "OnPvEButtonClicked");
  h.m_HeaderButtons = tabs;
  // The two banners share one place, so only the one of the open tab may be visible.
  h.m_BannerPVP =
      kit::Label(root, C::kBannerPvp, "MAIN_MENU/TID_TEXT_ARENA", {0.0f, 340.0f}, {700.0f, 50.0f}).GetObject();
  h.m_BannerPVE = kit::Label(root, C::kBannerPve, "MISC/TID_TEXT_RAIDS", {0.0f, 340.0f}, {700.0f, 50.0f}).GetObject();
  // Has to exist before BuildPvpPanel, which puts its text into it. The strip spans -460 to -420,
  // directly under the panels, whose lower edge is at -420.
  engine::Object& lastUpdate = kit::Panel(root, C::kLastUpdate, {0.0f, -440.0f}, {900.0f, 40.0f});
  h.m_LastUpdate = lastUpdate;
  BuildPvpPanel(root, h, lastUpdate);
  BuildPvePanel(root, h);
}

void BuildRaidRankingPopupLayout(engine::Object& root, const PopupRankingServices& services) {
  BuildRankingPopupLayout(root, services);
  if (auto* h = root.Get<PopupRankingHandler>()) {
    // The shared builder has already set RANKING, so the kind is replaced afterwards. The root is
    // still inactive at this point, so both values are in place before the popup is shown.
    h->m_PopupType = ui::PopupKind::RANKING_PVE;
    h->m_OpensOnRaids = true;
  }
}

void BuildRankingInfoPopupLayout(engine::Object& root, Slot<MenusShellLinks>* shell) {
  auto& h = root.Add<PopupRankingInfo>();
  h.m_PopupType = ui::PopupKind::RANKING_INFO;
  Window(root, {1300.0f, 900.0f});
  BuildPopupHeader(root, {0.0f, 400.0f}, 1300.0f, shell);
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {500.0f, -390.0f}, kSmallButton, h, "Close");
  // The handler keeps the visuals rather than the button, as they carry the lit state of the
  // chosen page.
  h.m_ArenaButton = PageButton(root, h, C::kArenaPageButton, "MAIN_MENU/TID_TEXT_ARENA", -180.0f, "OnArenaClick");
  h.m_RaidButton = PageButton(root, h, C::kRaidPageButton, "MISC/TID_TEXT_RAIDS", 180.0f, "OnRaidClick");
  h.m_ContainerArena = InfoPage(root, C::kArenaPage, "RANKING/TID_ARENA_INFO");
  h.m_ContainerRaid = InfoPage(root, C::kRaidPage, "RANKING/TID_RAID_INFO");
}

void BuildRankingTournamentPopupLayout(engine::Object& root, const PopupRankingTournamentServices& services,
                                       Slot<MenusShellLinks>* shell) {
  auto& h = root.Add<PopupRankingTournamentHandler>(services);
  h.m_PopupType = ui::PopupKind::RANKING_TOURNAMENT;
  Window(root, kWindow);
  BuildPopupHeader(root, {0.0f, 420.0f}, kWindow.x, shell);
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {600.0f, -420.0f}, kSmallButton, h, "Close");
  kit::Button(root, C::kInfo, "POPUPS/TID_INFORMATION", {-600.0f, -420.0f}, kSmallButton, h, "OpenInfoPopup");
  kit::Image(root, "TitleBackground", {0.0f, 320.0f}, {kPanel.x, 100.0f}).SetColor(kStripBackground);
  engine::Object& title = kit::Panel(root, C::kTitle, {0.0f, 320.0f}, {kPanel.x, 100.0f});
  // The node whose layout the handler rebuilds one frame after its first start.
  h.m_TitleContainer = title;
  // The strip is 100 high and holds two lines: the name from -8 to 44 and the countdown under it
  // from -46 to -10.
  h.m_TournamentName = Line(title, "TournamentName", {-220.0f, 18.0f}, {900.0f, 52.0f}, 34.0f, engine::TextAlign::Left);
  DisplaySeasonTime& time = BuildSeasonCountdown(title, C::kTournamentTime, {-220.0f, -28.0f}, {900.0f, 36.0f}, 24.0f,
                                                 DisplaySeasonTime::TimerType::EVENT, true, {});
  // Lines the countdown up with the tournament's name above it. The label is used without a check,
  // so BuildSeasonCountdown must have bound it by now.
  time.m_Label.Get()->SetAlignment(engine::TextAlign::Left);
  // Setup of the handler shows this object again whenever there is a current tournament.
  h.m_TournamentTime = time.GetObject();
  h.m_PlayerTrophies = Line(title, C::kTrophies, {460.0f, 0.0f}, {420.0f, 60.0f}, 36.0f);
  // The list spans -370 to 250, under the title strip that ends at 270 and above the update line
  // that begins at -380.
  Leaderboard(root, {0.0f, -60.0f}, {kRow.x, 620.0f}, h.m_RankingContainer, h.m_RankingPrefab);
  engine::Label* warning = nullptr;
  h.m_ContainerWarning = WarningBox(root, {0.0f, 0.0f}, warning);
  h.m_WarningMessage = *warning;
  h.m_LastUpdate = Line(root, C::kLastUpdate, {0.0f, -400.0f}, {900.0f, 40.0f}, 24.0f);
}

void BuildBattleToMasterSectionLayout(engine::Object& root, const BattleToMasterSectionServices& services) {
  // Shown only while it is the current section: enabling it asks for the
  // board.
  root.SetActive(false);
  constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
  // Ten rows of 46 give 460. The section has no scrolling, so this is the room for its whole
  // board.
  constexpr engine::Vec2 kList{kRow.x, 10.0f * (kRow.y + 2.0f)};
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  auto& h = root.Add<BattleToMasterSectionHandler>(services);
  // Below the menus' header, which keeps its place over this section.
  kit::Image(root, "ListBackground", {-360.0f, -70.0f}, {kRow.x + 60.0f, 660.0f}).SetColor(kit::palette::kWindow);
  kit::Label(root, C::kTitle, "SETTINGS/TID_LEADERBOARD", {-360.0f, 220.0f}, {kRow.x, 60.0f});
  // A plain column instead of a scrolled list: nothing clips it, and rows beyond the tenth would
  // run below its 460.
  h.m_RankingContainer = RowColumn(root, C::kRows, {-360.0f, -50.0f}, kList, kRow);
  h.m_RankingPrefab = LeaderboardRowTemplate(root);
  h.m_LastUpdate = Line(root, C::kLastUpdate, {-360.0f, -360.0f}, {kRow.x, 40.0f}, 24.0f);
  engine::Label* warning = nullptr;
  h.m_ContainerWarning = WarningBox(root, {-360.0f, -50.0f}, warning);
  h.m_WarningMessage = *warning;
  // The first-place skin stands at the right; the drag surface over it
  // shows once the skin is there.
  kit::Label(root, C::kReward, "BATTLEPASS/TID_BATTLEMASTER_REWARD", {560.0f, 220.0f}, {640.0f, 60.0f});
  // Stays hidden until the skin is loaded, so there is nothing to drag before that.
  engine::Object& area = kit::Panel(root, C::kRotator, {560.0f, -90.0f}, {640.0f, 560.0f}, false);
  // A fully clear image gives the area a surface for the pointer without covering the skin behind
  // it.
  kit::Image(area, "Area", {0.0f, 0.0f}, {640.0f, 560.0f}).SetColor(engine::Color::Clear());
  h.m_CharacterRotator = area.Add<ContainerCharacterRotator>();
  // The handler has to register GoBack under this exact name for the button to reach it.
  kit::Button(root, C::kBack, "MISC/TID_BUTTON_BACK", {-800.0f, -470.0f}, kSmallButton, h, "GoBack");
}

}  // namespace menus

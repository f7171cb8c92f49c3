/*
 * Builds the guild section's object tree: it creates the controls, places them and stores their
 * addresses in the handles of the handlers that drive them. Clicks are wired by a handler and the
 * name of a call, so that name has to match one the handler registers. Positions are offsets
 * between centres, except in scroll columns, where a grid places the rows. Rows are created once,
 * in fixed numbers, and collected in the handlers' slot lists in index order. The panel handler
 * comes first, because the search and home builders write themselves into its handles.
 */
#include "menus/guilds/guild_panel_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "menus/guilds/guild_display_handler.h"
#include "menus/guilds/guild_entry_slot_handler.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_member_slot_handler.h"
#include "menus/guilds/guild_panel_handler.h"
#include "menus/guilds/guild_request_slot_handler.h"
#include "menus/guilds/guild_search_handler.h"
#include "menus/guilds/guild_settings_handler.h"
#include "menus/links/load_failure_box.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = GuildControls;
using engine::TextAlign;
using engine::Vec2;

// The size of the root and of both views, which lie over each other at its centre; the panel
// handler switches between them.
constexpr Vec2 kSection{1920.0f, 860.0f};
// Shared by the search bar and the home tabs. The tabs stand 300 apart, so a width of 260 leaves
// gaps of 40.
constexpr Vec2 kBarButton{260.0f, 70.0f};
constexpr Vec2 kArrow{220.0f, 70.0f};
// A search result's row, its two looks alternating down the list, and a
// member's or a request's row.
constexpr engine::Color kResultRow{0.16f, 0.19f, 0.28f, 1.0f};
constexpr engine::Color kOtherResultRow{0.12f, 0.14f, 0.22f, 1.0f};
constexpr engine::Color kRowColour{0.14f, 0.17f, 0.26f, 1.0f};

// A vertical scroll view at `at` whose content lays its children out as a
// column of `cell`s; the content is returned.
engine::Object& ScrollColumn(engine::Object& parent, const std::string& id, Vec2 at, Vec2 viewport, Vec2 cell,
                             engine::Ref<engine::ScrollView>* handle = nullptr, float spacing = 8.0f) {
  // The view's own rect also serves as the viewport, so `viewport` is the size of the visible
  // window as well as the starting size of the content.
  engine::Object& view = kit::Panel(parent, id, at, viewport);
  auto& scroll = view.Add<engine::ScrollView>();
  scroll.SetHorizontal(false);
  scroll.SetVertical(true);
  scroll.SetViewport(view.Get<engine::RectNode>());
  engine::Object& content = kit::Panel(view, "Content", {0.0f, 0.0f}, viewport);
  auto& rect = *content.Get<engine::RectNode>();
  // Anchors and pivot all sit at the top centre, so the column hangs from the viewport's upper
  // edge and its first row is what shows at scroll position zero.
  rect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  rect.SetPivot({0.5f, 1.0f});
  rect.SetAnchoredPosition({0.0f, 0.0f});
  auto& grid = content.Add<engine::GridLayout>();
  grid.SetCellSize(cell);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  // One fixed column turns the grid into a vertical list; `cell` then sets the size of a row,
  // whatever size its panel was built with.
  grid.SetConstraintCount(1);
  grid.SetSpacing({0.0f, spacing});
  scroll.SetContent(&rect);
  // Callers that do not need to reach the scroll view from a handler leave `handle` null; the
  // search results and the join requests pass one.
  if (handle != nullptr) *handle = &scroll;
  return content;
}

// A row covered by its button; the parts on it let clicks through.
void LetClicksThrough(engine::Object& row, std::size_t from) {
  for (std::size_t i = from; i < row.ChildCount(); ++i) {
    if (auto* graphic = row.Child(i).Get<engine::Graphic>()) graphic->SetRaycastTarget(false);
  }
}

engine::Label& Line(engine::Object& parent, const std::string& id, Vec2 at, Vec2 size, float font = 30.0f,
                    TextAlign align = TextAlign::Left) {
  return kit::TextLine(parent, id, at, size, font, align);
}

void BuildResultRow(engine::Object& list, int index, GuildSearchHandler& search) {
  // Has to match the cell size BuildSearch gives the result column, since the parts below are
  // placed for this width. The row's own position is zero because the grid sets it.
  constexpr Vec2 kRow{1480.0f, 96.0f};
  engine::Object& row = kit::Panel(list, GuildRowName(index), {0.0f, 0.0f}, kRow, false);
  auto& slot = row.Add<GuildEntrySlotHandler>();
  slot.m_BGColor1 = kResultRow;
  slot.m_BGColor2 = kOtherResultRow;
  slot.m_BackgroundImage = &row.Add<engine::Image>();
  slot.m_Search = &search;
  // The button spans the whole row, so a click anywhere opens the guild. Its image is made
  // transparent rather than removed, which lets the row's background colour show through.
  kit::Button(row, C::kRowOpen, "", {0.0f, 0.0f}, kRow, slot, "OnClicked")
      .GetObject()
      .Get<engine::Image>()
      ->SetColor(engine::Color::Clear());
  // Taken after the button is added and before the other parts, so that LetClicksThrough starts
  // just behind the button. Counting earlier would make the button itself ignore clicks.
  const std::size_t parts = row.ChildCount();
  slot.m_IconFrame = &kit::Image(row, C::kRowFrame, {-680.0f, 0.0f}, {84.0f, 84.0f});
  // Shares its centre with the frame and is 14 units smaller, which leaves a border of 7 on each
  // side.
  slot.m_IconArt = &kit::Image(row, C::kRowArt, {-680.0f, 0.0f}, {70.0f, 70.0f});
  slot.m_GuildName = &Line(row, C::kRowName, {-340.0f, 0.0f}, {520.0f, 60.0f}, 34.0f);
  slot.m_DotAccess = &kit::Image(row, C::kRowDot, {-40.0f, 0.0f}, {24.0f, 24.0f});
  slot.m_TextAccess = &Line(row, C::kRowAccess, {90.0f, 0.0f}, {220.0f, 50.0f}, 26.0f);
  slot.m_TextMembers = &Line(row, C::kRowMembers, {270.0f, 0.0f}, {120.0f, 50.0f}, 28.0f, TextAlign::Center);
  slot.m_TextDonations = &Line(row, C::kRowActive, {410.0f, 0.0f}, {160.0f, 50.0f}, 26.0f, TextAlign::Center);
  slot.m_TextLocation = &Line(row, C::kRowLocation, {560.0f, 0.0f}, {150.0f, 50.0f}, 26.0f, TextAlign::Center);
  slot.m_TextTrophies = &Line(row, C::kRowTrophies, {680.0f, 0.0f}, {100.0f, 50.0f}, 28.0f, TextAlign::Center);
  LetClicksThrough(row, parts);
  // Slots are appended in row order, so the slot at position i belongs to the row named
  // GuildRowName(i).
  search.m_Slots.emplace_back(&slot);
}

// A member row: with `full` the member list's (every text and the edit
// button), else a guild card's (name, role and trophies).
GuildMemberSlotHandler& BuildMemberRow(engine::Object& list, const std::string& name, bool full, Vec2 size,
                                       GuildMemberListHandler* memberList) {
  // The name is the caller's, because member list rows and card rows use different prefixes.
  // `size` should equal the cell size of the column that holds the row.
  engine::Object& row = kit::Panel(list, name, {0.0f, 0.0f}, size, false);
  row.Add<engine::Image>().SetColor(kRowColour);
  auto& slot = row.Add<GuildMemberSlotHandler>();
  slot.m_LeaderFrame = "sprite_guild_frame_1";
  slot.m_OfficerFrame = "sprite_guild_frame_2";
  slot.m_MemberFrame = "sprite_guild_frame_3";
  // Trainees share the members' frame, so these two roles differ on screen by the role text alone.
  slot.m_TraineeFrame = "sprite_guild_frame_3";
  // Parts are placed from the row's left edge, which lets one function serve both widths: -770 for
  // a 1540 wide row and -360 for a 720 wide one.
  const float left = -size.x / 2.0f;
  // The frame keeps 4 units free above and below. A row 76 high gets a frame of 68 and an avatar
  // of 60; one 44 high gets 36 and 28.
  const float picture = size.y - 8.0f;
  slot.m_IconFrame = &kit::Image(row, "AvatarFrame", {left + 40.0f, 0.0f}, {picture, picture});
  slot.m_IconArt = &kit::Image(row, "Avatar", {left + 40.0f, 0.0f}, {picture - 8.0f, picture - 8.0f});
  // The short row returns before the donations, raid, score, member list and edit button are
  // bound. Those five are the handles that GuildMemberSlotRefs lists as optional, so a text added
  // below needs an entry there too.
  if (!full) {
    slot.m_PlayerName = &Line(row, C::kMemberName, {left + 270.0f, 0.0f}, {360.0f, 40.0f}, 24.0f);
    slot.m_RoleText = &Line(row, C::kMemberRole, {left + 520.0f, 0.0f}, {160.0f, 40.0f}, 22.0f);
    slot.m_TextTrophies = &Line(row, C::kMemberTrophies, {left + 650.0f, 0.0f}, {120.0f, 40.0f}, 22.0f);
    return slot;
  }
  slot.m_PlayerName = &Line(row, C::kMemberName, {left + 290.0f, 0.0f}, {380.0f, 50.0f}, 28.0f);
  slot.m_RoleText = &Line(row, C::kMemberRole, {left + 590.0f, 0.0f}, {200.0f, 50.0f}, 26.0f);
  slot.m_TextTrophies = &Line(row, C::kMemberTrophies, {left + 800.0f, 0.0f}, {200.0f, 50.0f}, 26.0f);
  slot.m_TextDonations = &Line(row, C::kMemberDonations, {left + 960.0f, 0.0f}, {120.0f, 50.0f}, 26.0f);
  slot.m_TextRaid = &Line(row, C::kMemberRaid, {left + 1110.0f, 0.0f}, {180.0f, 50.0f}, 26.0f);
  slot.m_TextScore = &Line(row, C::kMemberScore, {left + 1270.0f, 0.0f}, {140.0f, 50.0f}, 26.0f);
  // The slot forwards its edit click to this list; with a null list the click has no effect.
  slot.m_MemberList = memberList;
  // Placed from the right edge instead: in a 1540 wide row the button spans 620 to 760, which
  // leaves 10 units to the edge at 770.
  slot.m_EditButton = &kit::Button(row, C::kMemberEdit, "GUILDS/TID_EDIT", {size.x / 2.0f - 80.0f, 0.0f},
                                   {140.0f, 60.0f}, slot, "OnEditClicked");
  return slot;
}

// A guild card: its details in the left column and, when it shows them,
// its members in the right one (the member maximum fits without scrolling).
GuildDisplayHandler& BuildGuildCard(engine::Object& parent, const std::string& id, bool showMembers, Vec2 at,
                                    engine::Component& actionHandler) {
  // `actionHandler` is the search or the home handler, and it must register the call
  // "OnGuildActionClicked". The left column is centred on -390 and 720 wide, so it spans -750 to
  // -30 and stays clear of the member column, which begins at 20.
  constexpr Vec2 kCard{1560.0f, 800.0f};
  constexpr Vec2 kValue{140.0f, 50.0f};
  constexpr Vec2 kMemberRow{720.0f, 44.0f};
  engine::Object& card = kit::Panel(parent, id, at, kCard);
  card.Add<engine::Image>().SetColor(kit::palette::kWindow);
  auto& h = card.Add<GuildDisplayHandler>();
  h.m_ShowMemberList = showMembers;
  h.m_ImageIconFrame = &kit::Image(card, "CardFrame", {-690.0f, 320.0f}, {130.0f, 130.0f});
  h.m_ImageIconArt = &kit::Image(card, "CardArt", {-690.0f, 320.0f}, {108.0f, 108.0f});
  h.m_TextGuildName = &Line(card, C::kCardName, {-320.0f, 345.0f}, {640.0f, 64.0f}, 42.0f);
  h.m_TextGuildFounded = &Line(card, C::kCardFounded, {-320.0f, 292.0f}, {640.0f, 40.0f}, 26.0f);
  h.m_TextLocation = &Line(card, C::kCardLocation, {-320.0f, 250.0f}, {640.0f, 40.0f}, 26.0f);
  engine::Label& description = kit::Label(card, C::kCardDescription, "", {-390.0f, 160.0f}, {720.0f, 110.0f});
  description.SetFontSize(28.0f);
  h.m_TextGuildDesc = &description;
  // The four values stand 150 apart and are 140 wide, so neighbours keep a gap of 10; a wider
  // kValue would soon make them overlap.
  h.m_TextMembersAmount = &Line(card, C::kCardMembers, {-620.0f, 70.0f}, kValue, 30.0f, TextAlign::Center);
  h.m_TextReqTrophies = &Line(card, C::kCardTrophies, {-470.0f, 70.0f}, kValue, 30.0f, TextAlign::Center);
  h.m_TextSkillDonationsWeekly = &Line(card, C::kCardDonations, {-320.0f, 70.0f}, kValue, 30.0f, TextAlign::Center);
  h.m_RaidScoreWeekly = &Line(card, C::kCardRaidScore, {-170.0f, 70.0f}, kValue, 30.0f, TextAlign::Center);
  h.m_TextGuildActionMethod = &Line(card, C::kCardMethod, {-390.0f, 15.0f}, {720.0f, 44.0f}, 28.0f, TextAlign::Center);
  // High enough that the menus' banner, low on the screen, leaves it free.
  engine::Button& action =
      kit::Button(card, C::kCardAction, "", {-390.0f, -60.0f}, {420.0f, 84.0f}, actionHandler, "OnGuildActionClicked");
  h.m_GuildActionButton = &action;
  // The caption is a separate label over a button built with an empty text, so the card handler
  // has its own handle for it.
  h.m_TextGuildActionJoinButton =
      &Line(action.GetObject(), "Label", {0.0f, 0.0f}, {420.0f, 84.0f}, 34.0f, TextAlign::Center);
  if (showMembers) {
    // The tighter spacing of 4 is what makes all rows fit: 15 rows of 44 and 14 gaps of 4 take 716
    // of the 760 available. With the default spacing of 8 they would take 772.
    engine::Object& members =
        ScrollColumn(card, C::kCardMemberList, {390.0f, 0.0f}, {740.0f, 760.0f}, kMemberRow, nullptr, 4.0f);
    // ScrollColumn returns the content, so its parent is the scroll view; the handle thus covers
    // the whole scrolling area and not just the rows.
    h.m_ContainerGuildMembers = members.Parent();
    for (int i = 0; i < kCardMemberRows; ++i) {
      h.m_GuildMemberSlots.emplace_back(&BuildMemberRow(members, CardMemberRowName(i), false, kMemberRow, nullptr));
    }
    h.m_LoadingSpinner =
        &kit::Label(card, C::kCardLoading, "GUILDS/TID_LOADING", {390.0f, 0.0f}, {700.0f, 80.0f}).GetObject();
    engine::Object& error =
        kit::Label(card, C::kCardError, "GUILDS/TID_ERROR_LOADING", {390.0f, 0.0f}, {700.0f, 80.0f}).GetObject();
    // The error text shares its place with the loading text, so it starts hidden and the two do
    // not overlap at first.
    error.SetActive(false);
    h.m_ErrorLoading = &error;
  }
  // For a card without members, the container, slots, loading text and error handles are left
  // unset; code that uses them has to allow for that.
  return h;
}

void BuildSearch(engine::Object& root, GuildPanelHandler& panel) {
  engine::Object& view = kit::Panel(root, C::kSearchView, {0.0f, 0.0f}, kSection, false);
  auto& h = view.Add<GuildSearchHandler>();
  // Without this handle the panel would skip the search when it switches sections or answers the
  // back action.
  panel.m_GuildSearchHandler = &h;
  h.m_SearchField =
      &kit::Field(view, C::kSearchField, "GUILDS/TID_SEARCH_PLACEHOLDER", {-520.0f, 380.0f}, {620.0f, 70.0f});
  kit::Button(view, C::kSearchButton, "GUILDS/TID_SEARCH", {-60.0f, 380.0f}, kBarButton, h, "OnSearchClicked");
  kit::Button(view, C::kRefreshButton, "GUILDS/TID_REFRESH", {230.0f, 380.0f}, kBarButton, h, "OnRefreshClicked");
  kit::Button(view, C::kCreateButton, "MAIN_MENU/TID_CREATE_GUILD", {600.0f, 380.0f}, {380.0f, 70.0f}, h,
              "OnCreateNewClicked");
  // A full page needs no scrolling: 6 rows of 96 and 5 gaps of 8 take 616 of the 640 high
  // viewport. The cell repeats kRow of BuildResultRow, so change both together.
  engine::Object& list =
      ScrollColumn(view, C::kResults, {0.0f, -10.0f}, {1500.0f, 640.0f}, {1480.0f, 96.0f}, &h.m_SlotsRect);
  for (int i = 0; i < kGuildResultRows; ++i) BuildResultRow(list, i, h);
  engine::Object& noGuilds = kit::Label(view, C::kNoGuilds, "GUILDS/TID_NO_GUILDS", {0.0f, 0.0f}).GetObject();
  // Starts hidden, while the loading text in the same place is left visible until the handler
  // changes it.
  noGuilds.SetActive(false);
  h.m_ContainerNoGuilds = &noGuilds;
  h.m_LoadingSpinner = &kit::Label(view, C::kSearchLoading, "GUILDS/TID_LOADING", {0.0f, 0.0f}).GetObject();
  h.m_ErrorLoading =
      &LoadFailureBox(view, C::kSearchFailed, "GUILDS/TID_GUILDS_ERROR_LOADING", {0.0f, 0.0f}, h, "OnRetryClicked");
  h.m_PageText = &Line(view, C::kPageText, {0.0f, -375.0f}, {200.0f, 60.0f}, 32.0f, TextAlign::Center);
  // The arrows sit at 260 to either side of the page text. Each is 220 wide and the text 200,
  // which leaves 50 units between them.
  h.m_PreviousPageButton = &kit::Button(view, C::kPreviousPage, "GUILDS/TID_PREVIOUS", {-260.0f, -375.0f}, kArrow, h,
                                        "OnPreviousPageClicked");
  h.m_NextPageButton =
      &kit::Button(view, C::kNextPage, "MISC/TID_NEXT", {260.0f, -375.0f}, kArrow, h, "OnNextPageClicked");

  // Holds the card together with its dimmed background, so hiding this one object puts both away.
  engine::Object& info = kit::Panel(view, C::kGuildInfo, {0.0f, 0.0f}, kSection, false);
  h.m_ContainerGuildInfo = &info;
  // Fills the whole section behind the card. The card is 1560 by 800 within 1920 by 860, so a
  // strip of 180 at the sides and 30 above and below remains for clicks beside it.
  kit::Button(info, C::kBackground, "", {0.0f, 0.0f}, kSection, h, "OnBackgroundClicked")
      .GetObject()
      .Get<engine::Image>()
      ->SetColor(kit::palette::kDim);
  // The search handler receives the card's action click, and this card includes the member column.
  h.m_GuildDisplayHandler = &BuildGuildCard(info, C::kSearchCard, true, {0.0f, 0.0f}, h);
}

void BuildMemberList(engine::Object& home, GuildHomeHandler& h) {
  engine::Object& section = kit::Panel(home, C::kMemberList, {0.0f, -40.0f}, {1600.0f, 760.0f}, false);
  auto& list = section.Add<GuildMemberListHandler>();
  h.m_GuildMemberListHandler = &list;
  list.m_TextTotalMembersAmount =
      &Line(section, C::kMemberCount, {0.0f, 345.0f}, {300.0f, 56.0f}, 34.0f, TextAlign::Center);
  // Unlike the card's list, this one scrolls: 15 rows of 76 and 14 gaps of 8 take 1252 units in a
  // viewport of 680. The handler gets no scroll handle.
  engine::Object& rows = ScrollColumn(section, "Rows", {0.0f, -30.0f}, {1560.0f, 680.0f}, {1540.0f, 76.0f});
  for (int i = 0; i < kMemberRows; ++i) {
    // Each row gets the address of this list, through which its edit button opens the shared edit
    // panel.
    list.m_MemberSlots.emplace_back(&BuildMemberRow(rows, MemberRowName(i), true, {1540.0f, 76.0f}, &list));
  }
  list.m_LoadingSpinner = &kit::Label(section, C::kMembersLoading, "GUILDS/TID_LOADING", {0.0f, 0.0f}).GetObject();
  // One panel serves all rows, so the list handler has to remember which member it was opened for;
  // the controls below carry no member of their own.
  engine::Object& edit = kit::Panel(section, C::kEditMember, {0.0f, 0.0f}, {700.0f, 380.0f}, false);
  edit.Add<engine::Image>().SetColor(kit::palette::kWindow);
  list.m_EditMemberContainer = &edit;
  list.m_RoleDropdown = &kit::Choice(edit, C::kRoleChoice, {0.0f, 110.0f}, {400.0f, 80.0f});
  list.m_ChangeRoleButton = &kit::Button(edit, C::kChangeRole, "GUILDS/TID_CHANGE_ROLE", {-160.0f, -80.0f},
                                         {300.0f, 90.0f}, list, "OnChangeRoleClicked");
  list.m_KickButton =
      &kit::Button(edit, C::kKick, "GUILDS/TID_KICK", {160.0f, -80.0f}, {300.0f, 90.0f}, list, "OnKickClicked");
}

void BuildSettings(engine::Object& home, GuildHomeHandler& h) {
  engine::Object& section = kit::Panel(home, C::kSettings, {0.0f, -40.0f}, {1600.0f, 760.0f}, false);
  auto& settings = section.Add<GuildSettingsHandler>();
  h.m_GuildSettingsHandler = &settings;
  kit::Button(section, C::kEditGuild, "GUILDS/TID_EDIT_GUILD", {560.0f, 345.0f}, {360.0f, 70.0f}, settings,
              "OnUpdateClicked");
  // A page of requests fits without scrolling: 6 rows of 84 and 5 gaps of 8 take 544 of 560 units.
  // Raising kRequestRows to 7 would need 636 and make the column scroll.
  engine::Object& rows =
      ScrollColumn(section, "Rows", {0.0f, -10.0f}, {1500.0f, 560.0f}, {1480.0f, 84.0f}, &settings.m_SlotsRect);
  for (int i = 0; i < kRequestRows; ++i) {
    engine::Object& row = kit::Panel(rows, RequestRowName(i), {0.0f, 0.0f}, {1480.0f, 84.0f}, false);
    row.Add<engine::Image>().SetColor(kRowColour);
    auto& slot = row.Add<GuildRequestSlotHandler>();
    slot.m_IconArt = &kit::Image(row, "Avatar", {-690.0f, 0.0f}, {64.0f, 64.0f});
    slot.m_PlayerName = &Line(row, C::kRequestName, {-400.0f, 0.0f}, {480.0f, 56.0f}, 30.0f);
    slot.m_TextTrophies = &Line(row, C::kRequestTrophies, {-20.0f, 0.0f}, {240.0f, 56.0f}, 28.0f);
    slot.m_TextRaid = &Line(row, C::kRequestRaid, {220.0f, 0.0f}, {220.0f, 56.0f}, 28.0f);
    // Both buttons call the row's own slot, so the slot that receives the click already stands for
    // one request. Accept spans 350 to 570 and reject 580 to 700, which keeps them 10 units apart.
    slot.m_AcceptButton =
        &kit::Button(row, C::kAccept, "GUILDS/TID_ACCEPT", {460.0f, 0.0f}, {220.0f, 64.0f}, slot, "OnAcceptClicked");
    slot.m_RejectButton =
        &kit::Button(row, C::kReject, "GUILDS/TID_REJECT", {640.0f, 0.0f}, {120.0f, 64.0f}, slot, "OnRejectClicked");
    settings.m_Slots.emplace_back(&slot);
  }
  engine::Object& none = kit::Label(section, C::kNoRequests, "GUILDS/TID_NO_REQUESTS", {0.0f, 0.0f}).GetObject();
  // The empty notice and the loading text share the centre of the section and both start hidden,
  // so neither covers the rows until the handler asks for it.
  none.SetActive(false);
  settings.m_ContainerNoRequests = &none;
  engine::Object& loading = kit::Label(section, C::kRequestsLoading, "GUILDS/TID_LOADING", {0.0f, 0.0f}).GetObject();
  loading.SetActive(false);
  settings.m_LoadingSpinner = &loading;
  settings.m_PageText = &Line(section, C::kRequestPages, {0.0f, -335.0f}, {200.0f, 60.0f}, 32.0f, TextAlign::Center);
  settings.m_PreviousPageButton = &kit::Button(section, C::kRequestsPrevious, "GUILDS/TID_PREVIOUS", {-260.0f, -335.0f},
                                               kArrow, settings, "OnPreviousPageClicked");
  settings.m_NextPageButton = &kit::Button(section, C::kRequestsNext, "MISC/TID_NEXT", {260.0f, -335.0f}, kArrow,
                                           settings, "OnNextPageClicked");
}

void BuildHome(engine::Object& root, GuildPanelHandler& panel) {
  engine::Object& view = kit::Panel(root, C::kHomeView, {0.0f, 0.0f}, kSection, false);
  auto& h = view.Add<GuildHomeHandler>();
  panel.m_GuildHomeHandler = &h;
  h.m_HomeButton =
      &kit::Button(view, C::kHomeTab, "GUILDS/TID_HOME", {-300.0f, 390.0f}, kBarButton, h, "OnHomeClicked");
  h.m_MembersButton =
      &kit::Button(view, C::kMembersTab, "GUILDS/TID_MEMBERS", {0.0f, 390.0f}, kBarButton, h, "OnMembersClicked");
  h.m_SettingsButton =
      &kit::Button(view, C::kSettingsTab, "GUILDS/TID_SETTINGS", {300.0f, 390.0f}, kBarButton, h, "OnSettingsClicked");
  engine::Object& content = kit::Panel(view, C::kHomeContent, {0.0f, -40.0f}, {1600.0f, 780.0f});
  // Despite its name, this handle of the home handler takes the plain content object around the
  // card, not a handler. The panel's handle of the same name, set above, is the one that points to
  // the home handler.
  h.m_GuildHomeHandler = &content;
  // The home card is built without members, as the member list has a tab of its own. Its action
  // click goes to the home handler.
  h.m_HomeGuildDisplayHandler = &BuildGuildCard(content, C::kHomeCard, false, {0.0f, 0.0f}, h);
  // The member list and the settings are added to the view beside the content object, not inside
  // it, so the three tabs' contents can be shown and hidden independently.
  BuildMemberList(view, h);
  BuildSettings(view, h);
}

}  // namespace

// Indexes start at 0, so the first row is "GuildRow0" and the last of six is "GuildRow5". The
// index is not checked against the row count.
std::string GuildRowName(int index) { return "GuildRow" + std::to_string(index); }
std::string MemberRowName(int index) { return "MemberRow" + std::to_string(index); }
// Its own prefix keeps a card's rows apart from the member list's: both have 15 rows, and equal
// names would make a lookup by name ambiguous.
std::string CardMemberRowName(int index) { return "CardMemberRow" + std::to_string(index); }
std::string RequestRowName(int index) { return "RequestRow" + std::to_string(index); }

void BuildGuildPanelLayout(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta(kSection);
  // Added before the views are built, because BuildSearch and BuildHome store their handlers in it
  // and the welcome button below calls it.
  auto& panel = root.Add<GuildPanelHandler>();
  BuildSearch(root, panel);
  BuildHome(root, panel);
  engine::Object& welcome = kit::Panel(root, C::kWelcome, {0.0f, 0.0f}, {1000.0f, 460.0f}, false);
  welcome.Add<engine::Image>().SetColor(kit::palette::kWindow);
  kit::Label(welcome, "Title", "GUILDS/TID_WELCOME_TITLE", {0.0f, 150.0f}, {900.0f, 80.0f});
  kit::Label(welcome, "Text", "GUILDS/TID_WELCOME_TEXT", {0.0f, 20.0f}, {900.0f, 160.0f});
  // The click goes to the panel handler, which stores the acknowledgement and hides the popup
  // through the handle set next.
  kit::Button(welcome, C::kWelcomeOk, "MISC/TID_OK", {0.0f, -150.0f}, {300.0f, 90.0f}, panel, "OnWelcomeOkClicked");
  panel.m_WelcomePopup = &welcome;
}

}  // namespace menus

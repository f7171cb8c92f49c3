// The GUILD section's layout: the panel with its welcome popup, the guild
// search (search bar, result rows, paging, the guild card over it) and the
// own guild's home (tabs, the guild card, the member list with its edit
// panel, the join requests). Control names are shared by the layout, the
// handlers' calls and the tests.
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace menus {

struct GuildSectionServices;

struct GuildControls {
  // The panel.
  static constexpr const char* kSearchView = "GuildSearch";
  static constexpr const char* kHomeView = "GuildHome";
  static constexpr const char* kWelcome = "GuildWelcome";
  static constexpr const char* kWelcomeOk = "GuildWelcomeOk";
  // The search.
  static constexpr const char* kSearchField = "GuildSearchField";
  static constexpr const char* kSearchButton = "GuildSearchButton";
  static constexpr const char* kRefreshButton = "GuildRefresh";
  static constexpr const char* kCreateButton = "GuildCreate";
  static constexpr const char* kResults = "GuildResults";
  static constexpr const char* kNoGuilds = "GuildNoGuilds";
  static constexpr const char* kSearchLoading = "GuildSearchLoading";
  // The box of a page that could not be loaded, with its retry
  // (`LoadFailureControls`).
  static constexpr const char* kSearchFailed = "GuildSearchFailed";
  static constexpr const char* kPageText = "GuildPages";
  static constexpr const char* kPreviousPage = "GuildPreviousPage";
  static constexpr const char* kNextPage = "GuildNextPage";
  static constexpr const char* kGuildInfo = "GuildCardContainer";
  static constexpr const char* kBackground = "GuildCardBackground";
  static constexpr const char* kSearchCard = "SearchCard";
  // A result row ("GuildRow0/Name").
  static constexpr const char* kRowOpen = "Open";
  static constexpr const char* kRowName = "Name";
  static constexpr const char* kRowAccess = "Access";
  static constexpr const char* kRowDot = "Dot";
  static constexpr const char* kRowMembers = "Members";
  static constexpr const char* kRowActive = "Active";
  static constexpr const char* kRowLocation = "Location";
  static constexpr const char* kRowTrophies = "Trophies";
  static constexpr const char* kRowArt = "Art";
  static constexpr const char* kRowFrame = "Frame";
  // A guild card ("SearchCard/ActionButton").
  static constexpr const char* kCardName = "GuildName";
  static constexpr const char* kCardFounded = "Founded";
  static constexpr const char* kCardDescription = "Description";
  static constexpr const char* kCardMembers = "MemberAmount";
  static constexpr const char* kCardTrophies = "RequiredTrophies";
  static constexpr const char* kCardLocation = "CardLocation";
  static constexpr const char* kCardDonations = "WeeklyDonations";
  static constexpr const char* kCardRaidScore = "WeeklyRaidScore";
  static constexpr const char* kCardMethod = "ActionMethod";
  static constexpr const char* kCardAction = "ActionButton";
  static constexpr const char* kCardMemberList = "CardMembers";
  static constexpr const char* kCardLoading = "CardLoading";
  static constexpr const char* kCardError = "CardError";
  // The home.
  static constexpr const char* kHomeTab = "GuildHomeTab";
  static constexpr const char* kMembersTab = "GuildMembersTab";
  static constexpr const char* kSettingsTab = "GuildSettingsTab";
  static constexpr const char* kHomeContent = "GuildHomeContent";
  static constexpr const char* kHomeCard = "HomeCard";
  // The member list ("MemberRow0/Name").
  static constexpr const char* kMemberList = "GuildMemberList";
  static constexpr const char* kMemberCount = "GuildMemberCount";
  static constexpr const char* kMembersLoading = "MembersLoading";
  static constexpr const char* kEditMember = "GuildEditMember";
  static constexpr const char* kRoleChoice = "GuildRoleChoice";
  static constexpr const char* kChangeRole = "GuildChangeRole";
  static constexpr const char* kKick = "GuildKick";
  static constexpr const char* kMemberName = "Name";
  static constexpr const char* kMemberRole = "Role";
  static constexpr const char* kMemberDonations = "Donations";
  static constexpr const char* kMemberTrophies = "Trophies";
  static constexpr const char* kMemberRaid = "Raid";
  static constexpr const char* kMemberScore = "Score";
  static constexpr const char* kMemberEdit = "Edit";
  // The settings ("RequestRow0/Accept").
  static constexpr const char* kSettings = "GuildSettings";
  static constexpr const char* kEditGuild = "EditGuild";
  static constexpr const char* kNoRequests = "NoRequests";
  static constexpr const char* kRequestPages = "RequestPages";
  static constexpr const char* kRequestsPrevious = "RequestsPrevious";
  static constexpr const char* kRequestsNext = "RequestsNext";
  static constexpr const char* kRequestsLoading = "RequestsLoading";
  static constexpr const char* kRequestName = "Name";
  static constexpr const char* kRequestTrophies = "Trophies";
  static constexpr const char* kRequestRaid = "Raid";
  static constexpr const char* kAccept = "Accept";
  static constexpr const char* kReject = "Reject";
};

// The numbers of rows: a result page, a card's members, the member list
// (the member maximum) and a page of join requests.
inline constexpr int kGuildResultRows = 6;
inline constexpr int kCardMemberRows = 15;
inline constexpr int kMemberRows = 15;
inline constexpr int kRequestRows = 6;

std::string GuildRowName(int index);
std::string MemberRowName(int index);
std::string CardMemberRowName(int index);
std::string RequestRowName(int index);

// The section on `root`, each of its screens handed the services.
void BuildGuildPanelLayout(engine::Object& root, const GuildSectionServices& services);

}  // namespace menus

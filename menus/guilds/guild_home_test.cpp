// The own guild's home over the local backend: the guild fetched once,
// who counts as its leader, the member list with its order, edit panel,
// role changes and kicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/scripted_reply.h"
#include "core/errors/error_texts.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/testing/guild_fixture.h"

namespace menus {
namespace {

using nlohmann::json;
using C = GuildControls;
using local_backend::ScriptedReply;

// Role numbers as the member documents carry them, rising with rank.
constexpr int kTrainee = 0;
constexpr int kMember = 1;
constexpr int kOfficer = 2;
constexpr int kLeader = 3;

// Path of one control inside a member row; rows count from 0 in the order drawn, not in the order
// the backend lists them.
std::string MemberRow(int index, const char* part) { return MemberRowName(index) + "/" + part; }

// Puts the player into guild "g1" and counts the fetches. Both counters run over the whole test,
// so a reopening that asks again shows as 2, not as 1.
class GuildHome : public menus_testing::GuildFixture {
 protected:
  // The player in guild "g1" with `role` (none: not among its members),
  // beside `others`.
  void JoinAs(std::optional<int> role, std::vector<json> others = {}) {
    // The player has 150 trophies, the figure the row tests rely on.
    if (role) others.insert(others.begin(), Member(kGuest, "Brannoc", *role, 150));
    guilds_.AddGuild(Guild("g1", "Anvil"), std::move(others));
  }
  std::size_t GuildFetches() const { return backend_.RequestsTo("guild").size(); }
  std::size_t MemberFetches() const { return backend_.RequestsTo("guild/g1/members").size(); }
};

// The session names guild "g1", but no such guild is added to the backend, so the fetch is refused
// and the home stays without a guild.
TEST_F(GuildHome, WithoutADisplayedGuildNothingLeadsAnywhere) {
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  driver_.Mark();
  Open();
  ASSERT_TRUE(Until([&] { return !Banner().empty(); })) << "the failed fetch shows its error";
  EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(BackendResponseCode::USER_NOT_IN_GUILD)));
  EXPECT_TRUE(driver_.Shown(C::kHomeView));
  EXPECT_EQ(Home().GetNumberOfRequests(), 0);
  EXPECT_FALSE(Home().IsUserLeader());
  EXPECT_FALSE(driver_.Interactable(C::kSettingsTab));
  // The tap's own result is not asserted, since the tab is not interactable; what counts is that
  // the section is still HOME below.
  driver_.Tap(C::kSettingsTab);
  // The card's button can be tapped without a guild, but OnGuildActionClicked returns before it
  // reaches the panel, so no leave request goes out.
  ASSERT_TRUE(driver_.Tap(std::string(C::kHomeCard) + "/" + C::kCardAction));
  Settle();
  EXPECT_EQ(Home().m_CurrentSection, GuildHomeHandler::Section::HOME);
  EXPECT_TRUE(backend_.RequestsTo("guild/g1/leave").empty());
  // One step back is enough here, because the home is still in its HOME section.
  Shell().OnGoBack();
  Open();
  EXPECT_TRUE(Until([&] { return GuildFetches() == 2; })) << "no guild is held, so the next opening asks again";
}

TEST_F(GuildHome, OnlyAMemberWithTheLeaderRoleIsTheLeader) {
  struct Case {
    const char* name;
    std::optional<int> role;
    bool leader;
  };
  const Case cases[] = {{"leader", kLeader, true},
                        {"officer", kOfficer, false},
                        {"member", kMember, false},
                        {"trainee", kTrainee, false},
                        {"not among the members", std::nullopt, false}};
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  std::size_t fetches = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The other member leads whenever the player does not, so the guild has one leader in each
    // case and a false answer cannot come from a guild without one.
    JoinAs(c.role, {Member("u9", "Other", c.role == kLeader ? kMember : kLeader, 10)});
    if (!c.role) {
      // The backend's guild document, in which the player is not listed.
      json guild = guilds_.Guild("g1");
      // The scripted reply hands out the guild although the player is not listed in it, which
      // leads IsUserLeader to its lookup that finds no entry.
      guilds_.ScriptNext("GET", "guild", ScriptedReply::Success(guild));
    }
    // Drops the guild held from the previous case; without this, Open would ask nothing and the
    // fetch count would not go up by one.
    Home().InvalidateData();
    Open();
    ASSERT_TRUE(Until([&] { return GuildFetches() == fetches + 1 && Home().m_DisplayUserGuild.has_value(); }));
    ++fetches;
    harness_.Step();
    EXPECT_EQ(Home().IsUserLeader(), c.leader);
    EXPECT_EQ(driver_.Interactable(C::kSettingsTab), c.leader);
    Shell().OnGoBack();
  }
}

TEST_F(GuildHome, ReopeningWithAHeldGuildAsksNothingAndBackStepsOutSectionBySection) {
  JoinAs(kLeader);
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  Shell().OnGoBack();
  Open();
  Settle();
  // The second opening found the guild still held, so the count stays at the one fetch of the
  // first.
  EXPECT_EQ(GuildFetches(), 1u);
  ASSERT_TRUE(driver_.Tap(C::kSettingsTab));
  EXPECT_TRUE(driver_.Shown(C::kSettings));
  Shell().OnGoBack();
  EXPECT_TRUE(driver_.Shown(C::kHomeContent)) << "back from the settings goes home";
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::GUILD);
  Shell().OnGoBack();
  EXPECT_EQ(Shell().m_CurrentSection, SECTIONS::HOME);
}

TEST_F(GuildHome, TheMemberListOrdersByRoleThenTrophiesAndOnlyTheLeaderEditsOthers) {
  // The figures pull against the roles: Tess has the most trophies but the lowest role, and Olen
  // the fewest but the highest of the four. Sorting by trophies alone would fail the order below.
  std::vector<json> others = {Member("t1", "Tess", kTrainee, 5000), Member("m1", "Mads", kMember, 300),
                              Member("o1", "Olen", kOfficer, 50), Member("m2", "Mira", kMember, 700)};
  // Adds ten trainees, x0 to x9, to the four above; with the player that makes 15, a full guild.
  // Their 0 to 9 trophies keep them below Tess.
  for (int i = 0; others.size() < 14; ++i) {
    std::string id = std::to_string(i);
    id.insert(id.begin(), 'x');
    others.push_back(Member(id, "Xan", kTrainee, i));
  }
  JoinAs(kLeader, others);
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 1));
  EXPECT_EQ(driver_.Text(C::kMemberCount), "15/15") << "from the guild document";
  // Names are drawn in capitals. Mira comes before Mads because both are members and 700 beats
  // 300.
  const char* order[] = {"BRANNOC", "OLEN", "MIRA", "MADS", "TESS"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(driver_.Text(MemberRow(i, C::kMemberName)), order[i]);
    EXPECT_EQ(driver_.Shown(MemberRow(i, C::kMemberEdit)), i != 0) << "never on the own row";
  }
  EXPECT_EQ(driver_.Text(MemberRow(0, C::kMemberRole)), "Leader");
  EXPECT_EQ(driver_.Text(MemberRow(4, C::kMemberRole)), "Trainee");
  driver_.Snapshot("guild_members");

  // The edit panel closes before the section does.
  ASSERT_TRUE(driver_.Tap(MemberRow(2, C::kMemberEdit)));
  EXPECT_TRUE(driver_.Shown(C::kEditMember));
  EXPECT_EQ(driver_.Text(C::kRoleChoice), "Member");
  Shell().OnGoBack();
  EXPECT_FALSE(driver_.Shown(C::kEditMember));
  EXPECT_TRUE(driver_.Shown(C::kMemberList));
  Shell().OnGoBack();
  EXPECT_TRUE(driver_.Shown(C::kHomeContent));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  EXPECT_EQ(MemberFetches(), 1u) << "the held list is drawn again";

  // A kick removes the row without a fetch.
  ASSERT_TRUE(driver_.Tap(MemberRow(3, C::kMemberEdit)));
  ASSERT_TRUE(driver_.Tap(C::kKick));
  ASSERT_TRUE(Answered("/api/guild/g1/members/m1/kick", 1));
  EXPECT_EQ(driver_.Text(C::kMemberCount), "14/15");
  EXPECT_EQ(driver_.Text(MemberRow(3, C::kMemberName)), "TESS");
  EXPECT_FALSE(driver_.Shown(C::kEditMember));
  EXPECT_EQ(MemberFetches(), 1u);

  // Handing over the lead fetches the members again, without edit buttons.
  ASSERT_TRUE(driver_.Tap(MemberRow(1, C::kMemberEdit)));
  ASSERT_TRUE(driver_.Choose(C::kRoleChoice, "Leader"));
  ASSERT_TRUE(driver_.Tap(C::kChangeRole));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 2));
  EXPECT_EQ(Targets("guild/g1/members/o1/changerole"),
            std::vector<std::string>{"/api/guild/g1/members/o1/changerole?role=LEADER"});
  EXPECT_FALSE(Home().IsUserLeader());
  EXPECT_EQ(driver_.Text(MemberRow(0, C::kMemberName)), "OLEN");
  // The player no longer leads, so none of the 14 remaining rows may offer an edit.
  for (int i = 0; i < 14; ++i) EXPECT_FALSE(driver_.Shown(MemberRow(i, C::kMemberEdit))) << i;
}

TEST_F(GuildHome, AMemberRowGroupsItsFiguresWithCommasAndNeverCutsThemToMillions) {
  json rich = Member("r1", "Rhun", kMember, 5000);
  // The weekly donations sit in the nested guild member, the score beside it at the top level of
  // the document.
  rich["m_GuildMember"]["m_DonatedWeekly"] = 12345;
  rich["m_Score"] = 1234567;
  JoinAs(kLeader, {rich});
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 1));
  // Makes sure row 1 is Rhun before his figures are read; a failure here stops the test.
  ASSERT_EQ(driver_.Text(MemberRow(1, C::kMemberName)), "RHUN");
  EXPECT_EQ(driver_.Text(MemberRow(1, C::kMemberDonations)), "12,345");
  EXPECT_EQ(driver_.Text(MemberRow(1, C::kMemberTrophies)), "5,000<sprite name=trophy_icon>");
  EXPECT_EQ(driver_.Text(MemberRow(1, C::kMemberScore)), "1,234,567<sprite name=ring_icon>");
  // Below a thousand there is no comma to place.
  EXPECT_EQ(driver_.Text(MemberRow(0, C::kMemberTrophies)), "150<sprite name=trophy_icon>");
}

TEST_F(GuildHome, ARoleChangeIsKeptInPlaceAndAFailedOneKeepsThePanelOpen) {
  JoinAs(kLeader, {Member("m1", "Mads", kMember, 300), Member("t1", "Tess", kTrainee, 10)});
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 1));
  // Row 2 is Tess, behind the player and Mads.
  ASSERT_TRUE(driver_.Tap(MemberRow(2, C::kMemberEdit)));
  ASSERT_TRUE(driver_.Choose(C::kRoleChoice, "Officer"));
  ASSERT_TRUE(driver_.Tap(C::kChangeRole));
  ASSERT_TRUE(Answered("/changerole", 1));
  // As an officer she passes Mads in spite of 10 trophies against his 300. The order changes
  // without another members fetch.
  EXPECT_EQ(driver_.Text(MemberRow(1, C::kMemberName)), "TESS") << "the promoted trainee moves up";
  EXPECT_EQ(driver_.Text(MemberRow(1, C::kMemberRole)), "Officer");
  EXPECT_EQ(MemberFetches(), 1u);

  // Refuses the next kick of Mads, who now stands in row 2.
  guilds_.ScriptNext("POST", "guild/g1/members/m1/kick", ScriptedReply::Code(BackendResponseCode::USER_NOT_IN_GUILD));
  ASSERT_TRUE(driver_.Tap(MemberRow(2, C::kMemberEdit)));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kKick));
  ASSERT_TRUE(Answered("/kick", 1));
  EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(BackendResponseCode::USER_NOT_IN_GUILD)));
  // A refused action leaves the panel open with its buttons usable again, so the leader can retry
  // at once.
  EXPECT_TRUE(driver_.Shown(C::kEditMember));
  EXPECT_TRUE(driver_.Interactable(C::kKick));
  EXPECT_EQ(driver_.Text(MemberRow(2, C::kMemberName)), "MADS");
}

TEST_F(GuildHome, AMemberListOfAnotherGuildIsIgnoredAndAMemberSeesNoEditButtons) {
  JoinAs(kMember, {Member("l1", "Lorn", kLeader, 300)});
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  // Answers the request for "g1" with a list that names "g2". OnMembersReceived must drop it: no
  // row shows and nothing is held.
  guilds_.ScriptNext("GET", "guild/g1/members",
                     ScriptedReply::Success({{"guildId", "g2"}, {"members", json::array({Member("z", "Zed", 3, 1)})}}));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 1));
  EXPECT_FALSE(driver_.Shown(MemberRowName(0)));
  EXPECT_FALSE(engine::testing::The(Home().m_GuildMemberListHandler.Get()).m_MembersResponse.has_value());

  // A tap on the tab of the current section does nothing, so the test goes through HOME to set the
  // list up again. With no list held, that fetches a second time.
  ASSERT_TRUE(driver_.Tap(C::kHomeTab));
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 2));
  EXPECT_EQ(driver_.Text(MemberRow(0, C::kMemberName)), "LORN");
  // Neither the leader's row nor the player's own offers an edit to a plain member.
  EXPECT_FALSE(driver_.Shown(MemberRow(0, C::kMemberEdit)));
  EXPECT_FALSE(driver_.Shown(MemberRow(1, C::kMemberEdit)));
}

}  // namespace
}  // namespace menus

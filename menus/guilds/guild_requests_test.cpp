// The leader's join requests over the local backend: the held page
// with its counter and arrows, accepting and rejecting, the GUILD badge
// and a failed first page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/scripted_reply.h"
#include "core/errors/error_texts.h"
#include "engine/ui/label.h"
#include "menus/badges/todo_handler.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/testing/guild_fixture.h"

namespace menus {
namespace {

using nlohmann::json;
using C = GuildControls;
using local_backend::ScriptedReply;

std::string RequestRow(int index, const char* part) { return RequestRowName(index) + "/" + part; }

class GuildRequests : public menus_testing::GuildFixture {
 protected:
  // The player leads "g1", which holds `count` join requests.
  void LeadWithRequests(int count) {
    // The player is put into the guild on the backend, and line by line with that the player data
    // gets the same guild id at the start, so both sides agree.
    guilds_.AddGuild(Guild("g1", "Anvil"), {Member(kGuest, "Brannoc", 3, 150)});
    for (int i = 0; i < count; ++i) {
      const std::string n = std::to_string(i);
      // The index runs through id, name and trophies, so a row can be told by its text: request 0
      // is "r0", shows as "ASKER0" and has 1,200 trophies.
      guilds_.AddRequest("g1", {{"m_UserId", std::string("r").append(n)},
                                {"m_Username", std::string("asker").append(n)},
                                {"m_Trophies", 1200 + i},
                                {"m_LeaguePVE", 2},
                                {"m_DivisionPVE", 2}});
    }
    StartWith({{"m_GuildId", "g1"}});
  }
  bool OpenSettings() {
    Open();
    // The settings work on the home's displayed guild, which arrives with an answer, so the tab is
    // tapped only once it is there.
    if (!Until([&] { return Home().m_DisplayUserGuild.has_value(); })) return false;
    harness_.Step();
    return driver_.Tap(C::kSettingsTab);
  }
  // The GUILD badge's text; "" while it is hidden.
  std::string Badge() {
    ToDoHandler* badge = ToDoHandler::Registered(harness_.GetEngine(), ToDoType::GUILD);
    // A badge that is not registered reads the same as a hidden one, so an empty text alone does
    // not prove that the badge exists.
    if (badge == nullptr || !badge->IsShown()) return "";
    const engine::Label* text = badge->m_ToDoText.Get();
    return text != nullptr ? text->Text() : "";
  }
};

TEST_F(GuildRequests, TheFirstVisitLoadsPageZeroAndTheArrowsLeadThroughThePages) {
  // With five rows to a page this makes 2 * 5 + 1 = 11 requests, so three pages: 5, 5 and 1.
  ASSERT_NO_FATAL_FAILURE(LeadWithRequests(2 * local_backend::GuildRoutes::kPageSize + 1));
  ASSERT_TRUE(OpenSettings());
  // Checked before the answer is awaited, as the loading line is gone afterwards.
  EXPECT_TRUE(driver_.Shown(C::kRequestsLoading));
  EXPECT_FALSE(driver_.Shown(RequestRowName(0)));
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 1));
  // Pages count from 0 in the request and from 1 in the counter: page=0 is shown as "1/3".
  EXPECT_EQ(Targets("guild/g1/requests"), std::vector<std::string>{"/api/guild/g1/requests?page=0"});
  EXPECT_FALSE(driver_.Shown(C::kRequestsLoading));
  EXPECT_EQ(driver_.Text(C::kRequestPages), "1/3");
  EXPECT_FALSE(driver_.Shown(C::kRequestsPrevious));
  EXPECT_TRUE(driver_.Shown(C::kRequestsNext));
  EXPECT_EQ(driver_.Text(RequestRow(0, C::kRequestName)), "ASKER0");
  EXPECT_EQ(driver_.Text(RequestRow(0, C::kRequestRaid)), "GOLD II");
  EXPECT_EQ(driver_.Text(RequestRow(0, C::kRequestTrophies)), "1,200<sprite name=trophy_icon>");
  EXPECT_TRUE(driver_.Shown(RequestRowName(4)));
  EXPECT_FALSE(driver_.Shown(RequestRowName(5)));
  EXPECT_FALSE(driver_.Shown(C::kNoRequests));
  EXPECT_EQ(Badge(), "11") << "the badge reads the displayed guild's request count";
  driver_.Snapshot("guild_requests");

  ASSERT_TRUE(driver_.Tap(C::kRequestsNext));
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 2));
  // The middle page is the one place where both arrows show.
  EXPECT_EQ(driver_.Text(C::kRequestPages), "2/3");
  EXPECT_TRUE(driver_.Shown(C::kRequestsPrevious));
  EXPECT_TRUE(driver_.Shown(C::kRequestsNext));

  ASSERT_TRUE(driver_.Tap(C::kHomeTab));
  ASSERT_TRUE(driver_.Tap(C::kSettingsTab));
  // Gives an unwanted third request the time to appear before the requests are counted.
  Settle();
  EXPECT_EQ(Targets("guild/g1/requests").size(), 2u) << "the held page is drawn again";
  EXPECT_EQ(driver_.Text(C::kRequestPages), "2/3");
}

TEST_F(GuildRequests, AcceptingTheLastRequestOfThePageShowsTheEmptyBoxAndTheNewCount) {
  ASSERT_NO_FATAL_FAILURE(LeadWithRequests(2));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  // The members are loaded first, so that the second fetch at the end can only come from the
  // accepted request having made the held list invalid.
  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 1));
  ASSERT_TRUE(driver_.Tap(C::kSettingsTab));
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 1));
  EXPECT_EQ(Badge(), "2");

  // The second row is rejected first. The first one still stands, so the empty box must not appear
  // yet.
  ASSERT_TRUE(driver_.Tap(RequestRow(1, C::kReject)));
  ASSERT_TRUE(Answered("/resolve", 1));
  EXPECT_EQ(Targets("guild/g1/requests/r1/resolve"),
            std::vector<std::string>{"/api/guild/g1/requests/r1/resolve?accept=False"});
  EXPECT_FALSE(driver_.Shown(RequestRowName(1)));
  EXPECT_FALSE(driver_.Shown(C::kNoRequests));
  // The count falls from 2 to 1 without the requests being fetched again: it comes with the answer
  // to the rejection.
  EXPECT_EQ(Badge(), "1");

  ASSERT_TRUE(driver_.Tap(RequestRow(0, C::kAccept)));
  ASSERT_TRUE(Answered("/resolve", 2));
  EXPECT_FALSE(driver_.Shown(RequestRowName(0)));
  EXPECT_TRUE(driver_.Shown(C::kNoRequests));
  EXPECT_EQ(driver_.Text(C::kRequestPages), "1/1") << "the counter stays as it was";
  EXPECT_EQ(Badge(), "") << "no request is left";
  EXPECT_EQ(guilds_.GuildOf("r0"), "g1");

  ASSERT_TRUE(driver_.Tap(C::kMembersTab));
  ASSERT_TRUE(Answered("GET /api/guild/g1/members", 2)) << "an accepted request changes the members";
  // The player and "r0" make two; the rejected "r1" was not added.
  EXPECT_EQ(driver_.Text(C::kMemberCount), "2/15");
}

TEST_F(GuildRequests, AFailedResolveKeepsTheRowAndAFailedFirstPageLeavesTheEmptyBox) {
  ASSERT_NO_FATAL_FAILURE(LeadWithRequests(1));
  // Scripted before the settings open, since their first visit sends the request at once.
  guilds_.ScriptNext("GET", "guild/g1/requests", ScriptedReply::NotJson());
  driver_.Mark();
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 1));
  EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(BackendResponseCode::CONNECTION_ERROR)));
  EXPECT_FALSE(driver_.Shown(RequestRowName(0)));
  EXPECT_TRUE(driver_.Shown(C::kNoRequests));
  EXPECT_FALSE(driver_.Shown(C::kRequestsLoading));
  // No page arrived, so there is no total to show, unlike the emptied page above that keeps its
  // "1/1".
  EXPECT_FALSE(driver_.Shown(C::kRequestPages));

  ASSERT_TRUE(driver_.Tap(C::kHomeTab));
  ASSERT_TRUE(driver_.Tap(C::kSettingsTab));
  // The script was used up by the first request, so this one gets the backend's real page.
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 2)) << "no page is held, so the next visit asks again";
  ASSERT_TRUE(driver_.Shown(RequestRowName(0)));
  guilds_.ScriptNext("POST", "guild/g1/requests/r0/resolve", ScriptedReply::HttpStatus(500));
  harness_.StepFor(3.0f);
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(RequestRow(0, C::kAccept)));
  ASSERT_TRUE(Answered("/resolve", 1));
  EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(BackendResponseCode::INTERNAL_ERROR)));
  EXPECT_TRUE(driver_.Shown(RequestRowName(0)));
  // The failed answer has to unlock the buttons, or the request could not be tried again.
  EXPECT_TRUE(driver_.Interactable(RequestRow(0, C::kAccept)));
  EXPECT_EQ(Badge(), "1");
}

TEST_F(GuildRequests, AResolutionAnsweredWithAnotherGuildLeavesTheDisplayedGuild) {
  ASSERT_NO_FATAL_FAILURE(LeadWithRequests(1));
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Answered("/api/guild/g1/requests", 1));
  json other = Guild("g2", "Brine");
  // The 9 would show on the badge if the foreign guild were taken over; the displayed guild has 1.
  other["m_RequestAmount"] = 9;
  // The answer is a success in form, so only the guild id in it can keep the home from accepting
  // it.
  guilds_.ScriptNext("POST", "guild/g1/requests/r0/resolve", ScriptedReply::Success(other));
  ASSERT_TRUE(driver_.Tap(RequestRow(0, C::kAccept)));
  ASSERT_TRUE(Answered("/resolve", 1));
  EXPECT_EQ(Home().m_DisplayUserGuild->m_Id, std::optional<std::string>("g1"));
  EXPECT_TRUE(driver_.Shown(RequestRowName(0))) << "the row of a guild not displayed stays";
  EXPECT_EQ(Badge(), "1");
}

}  // namespace
}  // namespace menus

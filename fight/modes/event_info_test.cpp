// The event information popup over real HTTP against the local test
// backend: what it shows for a tournament before, during and after its
// time, and the join with its answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "backend/scripted_reply.h"
#include "fight/modes/mode_popups.h"
#include "fight/modes/popup_event_info_handler.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_managers.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/journal_audio.h"

namespace fight {

namespace {

using local_backend::ScriptedReply;
using C = EventInfoControls;

constexpr std::int64_t kHourMs = 3'600'000;
// 1 March 2024 09:05 UTC.
constexpr std::int64_t kMarch2024 = 1709283900000;

// Logs a player in and loads the menus before each test. A test then keeps the tournament the
// backend sent or puts its own in place with `Current`, opens the popup with `Show`, and taps and
// reads it through the driver. Dates are set relative to `kNowMs`, so a window is before, around
// or after the present by construction.
class EventInfo : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    // The backend's current tournament, running, reaches the client with
    // the server data.
    routes_.SetTournament(
        {{"m_Id", "tournament_00"},
         {"m_StartDate", kNowMs - kHourMs},
         {"m_EndDate", kNowMs + kHourMs},
         {"m_Information", {{"m_Name", "Ember Cup"}, {"m_Summary", "Sent"}, {"m_Description", "As is"}}}});
    // The same id as the tournament above. Both are set before the login starts, so that the
    // server data fetched by the client already names it.
    ASSERT_TRUE(routes_.SetServerConfigField("m_TournamentId", "tournament_00"));
    account::PersistentAuthManager& session = StartToLogin();
    // `tolkId_` has to be set by then; a derived fixture does so in its constructor, which runs
    // before `SetUp`.
    LoadPlayer(Returning(tolkId_));
    // The popup loads with the menus scene.
    fight::RegisterModePopups(root_->GetObject());
    engine::StartTask(session, session.LoadPlayerDataAndLogin([](BackendResponseCode, const std::string&) {}));
    // The tests need the menus up, since the popup is loaded with that scene.
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
    SlotsOf(harness_.GetEngine()).audio.Fill(audio_);
  }
  void TearDown() override {
    // The slot refers to `audio_`, a member of this fixture, so it is emptied while both the
    // engine and the member still exist.
    SlotsOf(harness_.GetEngine()).audio.Clear();
    MenusFixture::TearDown();
  }

  // The tournament the server data holds as the current one.
  Model::Tournament& Current(std::int64_t startMs, std::int64_t endMs, bool tolkRequired = false) {
    // A new object for each call, replacing the one the server data held. The returned reference
    // lets a test change the dates later; it is good as long as the server data keeps this
    // tournament, so not past the next call.
    auto tournament = std::make_shared<Model::Tournament>();
    tournament->m_Id = "tournament_01";
    tournament->m_StartDate = startMs;
    tournament->m_EndDate = endMs;
    tournament->m_TolkIdRequired = tolkRequired;
    tournament->m_Information =
        Model::Tournament::TournamentInformation{"Frost Cup", "Fixed level 10", "Win to climb."};
    net::CurrentServerDataManager()->m_CurrentTournament = tournament;
    return *tournament;
  }

  // Opens the popup on whatever tournament is current at that moment and runs one step before the
  // test reads it.
  PopupEventInfoHandler& Show() {
    PopupEventInfoHandler* popup =
        fight::ShowPopupEventInfo(ui::PopupsManager::Find(harness_.GetEngine()), GameUtils::GetCurrentTournament());
    EXPECT_NE(popup, nullptr);
    driver_.Step();
    return *popup;
  }

  bool Open() { return Popups().IsPopupShown(ui::PopupKind::EVENT_INFO); }

  // Method and route of the tournament requests in the order the backend logged them. Other
  // traffic is filtered out, so a test can compare the whole list.
  std::vector<std::string> TournamentRequests() const {
    std::vector<std::string> seen;
    for (const local_backend::LoggedRequest& request : backend_.Requests()) {
      if (request.Route().starts_with("tournaments/")) seen.push_back(request.method + " " + request.Route());
    }
    return seen;
  }

  std::string tolkId_;
  ui_testing::JournalAudio audio_{harness_.GetEngine()};
};

TEST_F(EventInfo, TheBackendsTournamentIsShownAsSent) {
  // This test uses the tournament from `SetUp`, which arrives with the server data, so it waits
  // for it instead of calling `Current`.
  ASSERT_TRUE(Until([] { return GameUtils::GetCurrentTournament() != nullptr; }));
  EXPECT_EQ(backend_.RequestsTo("tournaments/current").size(), 1u);
  Show();
  EXPECT_EQ(driver_.Text(C::kName), "Ember Cup");
  EXPECT_EQ(driver_.Text(C::kSubtitle), "Sent");
  EXPECT_EQ(driver_.Text(C::kDescription), "As is");
  EXPECT_TRUE(driver_.Shown(C::kJoin));
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().find("show EVENT_INFO title=Ember Cup text=Sent"), std::string::npos) << shown.back();
  ASSERT_TRUE(driver_.Tap(C::kExit));
  EXPECT_FALSE(Open());
  // Opening and leaving the popup must not enrol the player.
  EXPECT_TRUE(backend_.RequestsTo("tournaments/current/players").empty());
}

TEST_F(EventInfo, ShowsTheTournamentAndWhatItsTimeAllows) {
  struct Case {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    bool enrolled;
    bool join;
    bool closedNotice;
  };
  // The order matters. A notice once shown stays for a tournament that has not started, so the row
  // that starts later comes first, before the ended row turns the notice on.
  const Case cases[] = {
      {"starts later: no join, the notice as the scene has it", kNowMs + kHourMs, kNowMs + 2 * kHourMs, false, false,
       false},
      {"running, not joined yet", kNowMs - kHourMs, kNowMs + kHourMs, false, true, false},
      {"running, joined already", kNowMs - kHourMs, kNowMs + kHourMs, true, false, false},
      {"ended", kNowMs - 2 * kHourMs, kNowMs - kHourMs, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Having a tournament player is what counts as having joined, so the case sets one directly
    // instead of going through the join.
    net::CurrentBackendManager()->m_TournamentPlayer =
        c.enrolled ? std::make_shared<Model::TournamentPlayer>() : nullptr;
    Current(c.start, c.end);
    PopupEventInfoHandler& popup = Show();
    EXPECT_TRUE(Open());
    EXPECT_EQ(driver_.Text(C::kName), "Frost Cup");
    EXPECT_EQ(driver_.Text(C::kSubtitle), "Fixed level 10");
    EXPECT_EQ(driver_.Text(C::kDescription), "Win to climb.");
    EXPECT_EQ(driver_.Shown(C::kJoin), c.join);
    EXPECT_EQ(driver_.Shown(C::kEventIsClosed), c.closedNotice);
    // Closed so that the next row gets an opening of its own, with its own dates.
    popup.ClosePopup(true, true);
    driver_.Step();
  }
}

// The ended tournament turns the notice on. The next one starts an hour from now, and opening on
// it leaves the notice as it was, while the join stays hidden.
TEST_F(EventInfo, ANoticeShownOnceStaysForATournamentNotStartedYet) {
  Current(kNowMs - 2 * kHourMs, kNowMs - kHourMs);
  Show().ClosePopup(true, true);
  Current(kNowMs + kHourMs, kNowMs + 2 * kHourMs);
  Show();
  EXPECT_TRUE(driver_.Shown(C::kEventIsClosed));
  EXPECT_FALSE(driver_.Shown(C::kJoin));
}

TEST_F(EventInfo, DatesReadInTheDevicesZone) {
  // The device is one hour ahead of UTC, so the start at 09:05 reads 10:05 and the end at midnight
  // reads 01:00.
  harness_.SetLocalOffset(kHourMs);
  // 2 January 2026 00:00 UTC.
  Current(kMarch2024, kNowMs + 24 * kHourMs);
  Show();
  EXPECT_EQ(driver_.Text(C::kDuration), "Start date 01/03/2024 10:05 - End date 02/01/2026 01:00");
  driver_.Snapshot("event_info_running");
}

// A null tournament still opens the popup: the name is empty, the join is hidden, the closed
// notice shows, and one line is logged in the journal.
TEST_F(EventInfo, WithoutATournamentNothingCanBeJoined) {
  PopupEventInfoHandler* popup = fight::ShowPopupEventInfo(ui::PopupsManager::Find(harness_.GetEngine()), nullptr);
  ASSERT_NE(popup, nullptr);
  driver_.Step();
  EXPECT_EQ(driver_.Text(C::kName), "");
  EXPECT_FALSE(driver_.Shown(C::kJoin));
  EXPECT_TRUE(driver_.Shown(C::kEventIsClosed));
  EXPECT_EQ(harness_.GetJournal().Count("game", "without a tournament"), 1u);
}

TEST_F(EventInfo, JoinEnrolsFetchesTheRecordAndCloses) {
  Current(kNowMs - kHourMs, kNowMs + kHourMs);
  Show();
  // Cleared after the popup is open, so that what is logged from here on belongs to the tap.
  backend_.ClearRequests();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kJoin));
  // The popup closes once the join is through, so its closing marks the end of both requests.
  ASSERT_TRUE(Until([&] { return !Open(); }));
  const std::vector<std::string> expected = {"POST tournaments/current/players",
                                             "GET tournaments/current/players/self"};
  EXPECT_EQ(TournamentRequests(), expected);
  const auto posts = backend_.RequestsTo("tournaments/current/players");
  ASSERT_EQ(posts.size(), 1u);
  // The enrolment carries no data, but the body is still the JSON literal null rather than
  // nothing.
  EXPECT_EQ(posts.front().body, "null");
  EXPECT_EQ(posts.front().Header("content-type").value_or(""), "application/json");
  EXPECT_TRUE(routes_.Enrolled(kGuest));
  // The second request's answer is kept as the tournament player, which is why the next opening
  // hides the join.
  EXPECT_NE(GameUtils::GetTournamentPlayer(), nullptr);
  const std::vector<std::string> sounds = driver_.Lines("audio");
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_TRUE(sounds.front().ends_with("audio: PlaySound CLAIM_ITEM")) << sounds.front();
  // Joined: the next opening offers no join.
  Show();
  EXPECT_FALSE(driver_.Shown(C::kJoin));
}

// The popup is opened once and stays open through the cases, so each failure must also leave the
// join ready for the next tap.
TEST_F(EventInfo, AFailedJoinIsLoggedAndThePopupStays) {
  struct Case {
    const char* name;
    const char* method;
    const char* route;
    ScriptedReply reply;
    std::vector<std::string> requests;
  };
  // `requests` shows how far each join gets: a failed POST stops it before the GET. In the last
  // row the POST is answered normally and only the fetch of the record fails.
  const Case cases[] = {
      {"the join answered with an error code",
       "POST",
       "tournaments/current/players",
       ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR),
       {"POST tournaments/current/players"}},
      {"the join answered 500",
       "POST",
       "tournaments/current/players",
       ScriptedReply::HttpStatus(500),
       {"POST tournaments/current/players"}},
      {"the record cannot be fetched",
       "GET",
       "tournaments/current/players/self",
       ScriptedReply::Code(BackendResponseCode::TOURNAMENT_PLAYER_NOT_FOUND),
       {"POST tournaments/current/players", "GET tournaments/current/players/self"}},
  };
  Current(kNowMs - kHourMs, kNowMs + kHourMs);
  Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.Once(c.method, c.route, c.reply);
    backend_.ClearRequests();
    const std::size_t errors = harness_.GetJournal().Count("game");
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kJoin));
    // The request count tells that the join got as far as expected; the wait after it is for the
    // logged error, which comes only with the answer.
    ASSERT_TRUE(Until([&] { return TournamentRequests().size() == c.requests.size(); }));
    // Long enough for a close to have happened.
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("game") > errors; }));
    driver_.Step(3);
    EXPECT_EQ(TournamentRequests(), c.requests);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(driver_.Shown(C::kJoin));
    // The button must be usable again after a failure, or the player could not retry without
    // reopening the popup.
    EXPECT_TRUE(driver_.Interactable(C::kJoin));
    EXPECT_TRUE(driver_.PopupsShown().empty());
    EXPECT_TRUE(driver_.Lines("audio").empty());
    // Also holds when the POST went through: without the fetched record the client does not count
    // the player as joined, and the join is still offered.
    EXPECT_EQ(GameUtils::GetTournamentPlayer(), nullptr);
  }
}

// The popup is opened while the tournament runs, so the join is visible, and the dates are moved
// under it before the tap.
TEST_F(EventInfo, AClickOnATournamentNotRunningShowsWhyAndSendsNothing) {
  struct Case {
    const char* name;
    std::int64_t start;
    std::int64_t end;
    const char* text;
    bool closedAfterAccept;
  };
  // The first row ends one millisecond before now, the second starts an hour from now. Only the
  // ended one changes the popup after the message is closed: the join gives way to the closed
  // notice.
  const Case cases[] = {
      {"ended while open", kNowMs - 2 * kHourMs, kNowMs - 1, "The tournament has ended.", true},
      {"moved to a later start", kNowMs + kHourMs, kNowMs + 2 * kHourMs, "The tournament has not started yet.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model::Tournament& tournament = Current(kNowMs - kHourMs, kNowMs + kHourMs);
    PopupEventInfoHandler& popup = Show();
    ASSERT_TRUE(driver_.Shown(C::kJoin));
    // The click reads the current tournament again.
    tournament.m_StartDate = c.start;
    tournament.m_EndDate = c.end;
    backend_.ClearRequests();
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kJoin));
    const std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("show CONFIRMATION"), std::string::npos) << shown.front();
    EXPECT_NE(shown.front().find(c.text), std::string::npos) << shown.front();
    // Closes the message, which is the last popup shown; the event popup under it is what the
    // checks below look at.
    ASSERT_TRUE(Popups().CloseLastShownPopup());
    driver_.Step();
    EXPECT_EQ(driver_.Shown(C::kJoin), !c.closedAfterAccept);
    EXPECT_EQ(driver_.Shown(C::kEventIsClosed), c.closedAfterAccept);
    EXPECT_TRUE(TournamentRequests().empty());
    popup.ClosePopup(true, true);
    driver_.Step();
  }
}

// The fixture logs in without a Tolk account here, so a tap on the join asks for registration
// instead of enrolling. Either answer closes the question, leaves the event popup open and sends
// no tournament request.
TEST_F(EventInfo, ATournamentForTolkAccountsAsksAGuestToRegister) {
  struct Case {
    const char* name;
    const char* answer;
    bool account;
  };
  const Case cases[] = {
      {"register opens the account popup", "Confirm", true},
      {"cancel goes back to the event", "Cancel", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Current(kNowMs - kHourMs, kNowMs + kHourMs, true);
    Show();
    backend_.ClearRequests();
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(C::kJoin));
    const std::vector<std::string> shown = driver_.PopupsShown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown.front().find("You need to register a Tolk ID for this."), std::string::npos) << shown.front();
    ASSERT_TRUE(driver_.Tap(c.answer));
    driver_.Step(2);
    EXPECT_FALSE(Popups().IsPopupShown(ui::PopupKind::CONFIRMATION));
    EXPECT_EQ(Popups().IsPopupShown(ui::PopupKind::ACCOUNT), c.account);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(TournamentRequests().empty());
    // The confirm row leaves the account popup open over the event, so closing the event alone
    // would not be enough before the next case.
    Popups().CloseAllPopups();
    driver_.Step();
  }
}

// Set in the constructor because `SetUp` already uses the id when it loads the player.
class EventInfoTolk : public EventInfo {
 protected:
  EventInfoTolk() { tolkId_ = "tolk-brannoc"; }
};

// The same requirement as in the guest's test, but with an account that has the id: one tap enrols
// the player and the popup closes.
TEST_F(EventInfoTolk, ATolkAccountJoinsATournamentThatAsksForOne) {
  Current(kNowMs - kHourMs, kNowMs + kHourMs, true);
  Show();
  ASSERT_TRUE(driver_.Tap(C::kJoin));
  ASSERT_TRUE(Until([&] { return !Open(); }));
  EXPECT_TRUE(routes_.Enrolled(kGuest));
}

}  // namespace

}  // namespace fight

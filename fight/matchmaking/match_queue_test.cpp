// The queue answers of the match search and the way out of a search: the
// player's cancel, the backend ending the queue, and a found match
// withdrawn before it started.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/scripted_reply.h"
#include "core/errors/backend_response_code.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "engine/core/journal.h"
#include "fight/results/popup_find_match_handler.h"
#include "fight/testing/search_fixture.h"
#include "platform/http/http_pacing.h"
#include "shell/testing/stand_in_popups.h"

namespace fight {

namespace {

using local_backend::ScriptedReply;
using Raid::SimulationType;

// Runs the match manager's searches against a scripted backend and checks what the player sees,
// what is sent and what state the manager keeps. Most tests start FindMatch as a task, step frames
// through Paced until a condition holds or its seconds run out, and then read the popups, the
// journal and the backend's request log. The popup checks depend on order: driver_.Mark() comes
// before the action, because KindsShown and PopupLine read the lines since the mark. Request logs
// and the journal keep growing during a test, so counts are compared with one taken earlier. Tests
// that loop over cases reuse one manager, and each round first clears what the last one left.
class MatchQueue : public fight_testing::SearchFixture {
 protected:
  // The "show KIND" part of each popup line since the mark.
  std::vector<std::string> KindsShown() const {
    std::vector<std::string> kinds;
    for (const std::string& line : driver_.PopupsShown()) {
      // Cuts the word after "show ": for "show PENALIZED now", start is 0 and end is 14, so nine
      // characters from index 5 give "PENALIZED". When no space follows the kind, the rest of the
      // line is taken.
      const std::size_t start = line.find("show ");
      if (start == std::string::npos) continue;
      const std::size_t end = line.find(' ', start + 5);
      kinds.push_back(line.substr(start + 5, end == std::string::npos ? std::string::npos : end - start - 5));
    }
    return kinds;
  }
  // Gives the first line whose text after "show " begins with the kind, so a longer kind with the
  // same beginning matches too. With no match the result is empty, and a search for a text in it
  // fails the check without a special case.
  std::string PopupLine(const std::string& kind) const {
    for (const std::string& line : driver_.PopupsShown()) {
      if (line.find("show " + kind) != std::string::npos) return line;
    }
    return {};
  }
  // Counts the arena's route alone, over the backend's whole log; a tournament's pokes go to
  // another route and do not show up here.
  std::size_t Pokes() const { return backend_.RequestsTo("matchmaking/PVP").size(); }
};

// Each row is one FindMatch run to its end, with the popups, the penalty flag and the hero
// picker's calls it must leave behind. The rows share the manager, so their order matters.
TEST_F(MatchQueue, EachQueueAnswerEndsTheRequestAsItsCodeSays) {
  struct Case {
    const char* name;
    SimulationType type;
    std::optional<ScriptedReply> reply;
    std::vector<std::string> popups;
    // A text the popup's line shows.
    std::string shows;
    bool penalized;
    std::vector<std::string> picker;
  };
  const std::string selectionError =
      R"({"notOwnedCollectibles": {"SKILLS": [], "HEROES": []}, "emotesSetup": [], "heroData": {}})";
  const Case cases[] = {
      {"arena", SimulationType::PVP, std::nullopt, {"SEARCHING_MATCH"}, "", false, {}},
      {"friendly shows its code", SimulationType::FRIENDLY_PVP, std::nullopt, {"SEARCHING_MATCH"}, "FRIEND", false, {}},
      {"penalised",
       SimulationType::PVP,
       ScriptedReply::Penalized(kNowMs + 3'600'000),
       {"PENALIZED"},
       "",
       true,
       {"enable play"}},
      {"selection error",
       SimulationType::PVP,
       ScriptedReply::SelectionError(selectionError),
       {"CONFIRMATION"},
       "Something unexpected happened.",
       false,
       {"close", "enable play"}},
      {"another code",
       SimulationType::TOURNAMENT,
       ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR),
       {"CONFIRMATION"},
       "Something unexpected happened.",
       false,
       {"enable play"}},
      {"a raid is no search", SimulationType::RAID_PVE, std::nullopt, {}, "", false, {}},
  };
  for (const Case& c : cases) {
    // Closing the last row's popups and stepping comes before the picker's calls are cleared and
    // the mark is set, so that nothing caused by the closing is counted for this row.
    Popups().CloseAllPopups();
    harness_.Step(2);
    // Drops the manager's hold on the last row's popup, so that this search does not start as a
    // second one beside an open popup.
    manager_->m_FindMatchPopup = {};
    picker_.calls.clear();
    const std::size_t queued = MatchRoutes().size();
    // The reply is used for one request only. Two routes are enough here, because the friendly and
    // raid rows script no reply.
    if (c.reply)
      backend_.Once("POST", "matches/queue/" + std::string(c.type == SimulationType::TOURNAMENT ? "TOURNAMENT" : "PVP"),
                    *c.reply);
    driver_.Mark();
    bool done = false;
    // The coroutine takes what it needs as parameters, which live in its frame. Captures would
    // live in the temporary lambda, which is gone at the end of this statement while the task is
    // still waiting.
    engine::StartTask(*manager_, [](MatchManager& manager, SimulationType type, bool& finished) -> engine::Task {
      co_await manager.FindMatch(type);
      finished = true;
    }(*manager_, c.type, done));
    ASSERT_TRUE(Paced([&] { return done; }, 10.0)) << c.name;
    harness_.Step(2);
    EXPECT_EQ(KindsShown(), c.popups) << c.name;
    if (!c.shows.empty() && !c.popups.empty()) {
      EXPECT_NE(PopupLine(c.popups.front()).find(c.shows), std::string::npos)
          << c.name << ": " << PopupLine(c.popups.front());
    }
    // The row after the penalised one expects false again and the loop does not reset the flag, so
    // a later search has to clear it.
    EXPECT_EQ(manager_->m_Penalized, c.penalized) << c.name;
    EXPECT_EQ(picker_.calls, c.picker) << c.name;
    // A raid must add no request at all, which only the count taken before the call can show.
    if (c.type == SimulationType::RAID_PVE) {
      EXPECT_EQ(MatchRoutes().size(), queued) << c.name << ": nothing sent";
    }
  }
}

TEST_F(MatchQueue, AFriendlySearchNeverPokesAndAnArenaSearchPokesEveryFiveSeconds) {
  // In lock step the last poke is in the backend's log the frame after it
  // is sent, however busy the machine, so the count below is complete.
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  // Twelve seconds hold the ticks at 5 and 10 seconds, hence two pokes for the arena. ShowSearch
  // gives a friendly search an interval of 0 and no poke function, hence none.
  for (const SimulationType type : {SimulationType::FRIENDLY_PVP, SimulationType::PVP}) {
    Popups().CloseAllPopups();
    const std::size_t before = Pokes();
    engine::StartTask(*manager_, manager_->FindMatch(type));
    Paced([] { return false; }, 12.0);
    EXPECT_EQ(Pokes() - before, type == SimulationType::PVP ? 2u : 0u) << static_cast<int>(type);
    // Ends the search on the client's side only, without a cancel request, so that its popup is
    // gone before the next round.
    manager_->m_SimulationType = SimulationType::UNDEFINED;
    manager_->CloseSearchPopup();
  }
}

// The tap leads through CancelSearch to ClosePopupAndWaitServerConfirmation, which leaves the
// queue with FindMatch(UNDEFINED) and then pokes once. The popup itself is closed by
// QueueCancelled, which sees no match id and m_IsCancelling set.
TEST_F(MatchQueue, ACancelLeavesTheQueuePokesOnceAndClosesWhenTheBackendConfirms) {
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_FindMatchPopup.Get() != nullptr; }, 5.0));
  // One second is short of the five-second interval, so the count below is taken before any timed
  // poke and the later increase belongs to the cancel.
  Paced([] { return false; }, 1.0);
  const std::size_t pokes = Pokes();
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(FindMatchControls::kCancel));
  // The backend's cancel ends the queue in the document: the popup closes.
  const auto closed = [&] {
    for (const std::string& line : driver_.Lines("ui.popups")) {
      if (line.find("close SEARCHING_MATCH") != std::string::npos) return true;
    }
    return false;
  };
  ASSERT_TRUE(Paced(closed, 5.0));
  EXPECT_EQ(backend_.RequestsTo("matches/queue/cancel").size(), 1u);
  // The poke is not awaited by the client: on a busy machine it reaches the
  // backend's log some real time (and frames) later.
  for (int i = 0; i < 300 && Pokes() < pokes + 1; ++i) {
    // Each round is one frame and at least 10 ms of real time, so the wait gives up after 300
    // rounds, some three seconds or more, and leaves the check below to fail.
    harness_.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Half a second more gives a surplus second poke the chance to show up in the count.
  Paced([] { return false; }, 0.5);
  EXPECT_EQ(Pokes(), pokes + 1) << "one poke after the cancel";
  EXPECT_FALSE(manager_->m_IsCancelling);
  // This is the value ClosePopupAndWaitServerConfirmation reads as an accepted cancel; with any
  // other it tells the popup that the cancel was refused.
  EXPECT_EQ(manager_->m_LastQueueType, SimulationType::UNDEFINED);
  // The calls are not cleared in this test, so this also proves that the play button was enabled
  // exactly once.
  EXPECT_EQ(picker_.calls, (std::vector<std::string>{"enable play"}));
}

// When the backend refuses, m_LastQueueType keeps its queue, and
// ClosePopupAndWaitServerConfirmation answers that by calling CancelRefused on the popup that is
// still open.
TEST_F(MatchQueue, ARefusedCancelKeepsTheSearchGoingWithItsCancelButton) {
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_FindMatchPopup.Get() != nullptr; }, 5.0));
  // Scripted before the tap, so that the refusal is in place when the cancel request arrives.
  backend_.Once("POST", "matches/queue/cancel", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(FindMatchControls::kCancel));
  // Read straight after the tap, with no frame stepped in between: the button has to go at once,
  // not when the answer comes.
  EXPECT_FALSE(driver_.Shown(FindMatchControls::kCancel)) << "hidden while the backend answers";
  ASSERT_TRUE(Paced([&] { return !KindsShown().empty(); }, 5.0));
  harness_.Step(2);
  EXPECT_EQ(KindsShown(), (std::vector<std::string>{"CONFIRMATION"}));
  EXPECT_FALSE(manager_->m_IsCancelling);
  EXPECT_EQ(manager_->m_LastQueueType, SimulationType::PVP);
  const PopupFindMatchHandler& popup =
      engine::testing::The(dynamic_cast<PopupFindMatchHandler*>(manager_->m_FindMatchPopup.Get()), "still searching");
  EXPECT_FALSE(popup.m_Cancelling);
  EXPECT_TRUE(driver_.Shown(FindMatchControls::kCancel));
}

// With no cancel under way and no match id, QueueCancelled stops the popup instead of closing it,
// so the player can read why the search ended and close it.
TEST_F(MatchQueue, TheBackendEndingTheQueueLeavesTheEndOfTheSearchToRead) {
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_FindMatchPopup.Get() != nullptr; }, 5.0));
  // The pointer is taken now because QueueCancelled empties m_FindMatchPopup right after
  // StopByServer; the stopped popup can then no longer be reached through the manager.
  auto* popup = dynamic_cast<PopupFindMatchHandler*>(manager_->m_FindMatchPopup.Get());
  ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_QueueId", 0));
  ASSERT_TRUE(Paced([&] { return popup->m_ServerStopOrder; }, 5.0));
  EXPECT_EQ(manager_->m_FindMatchPopup.Get(), nullptr) << "forgotten";
  // The popup reads the stop at its next whole second.
  ASSERT_TRUE(Paced([&] { return driver_.Text(FindMatchControls::kTime) == "Matchmaking cancelled."; }, 1.5))
      << driver_.Text(FindMatchControls::kTime);
  EXPECT_TRUE(driver_.Shown(FindMatchControls::kCancel)) << "the close button now closes";
  driver_.Snapshot("search_stopped_by_server");
  // No more pokes once stopped.
  const std::size_t pokes = Pokes();
  // Six seconds is longer than one poke interval, so a timer still running would add at least one
  // poke.
  Paced([] { return false; }, 6.0);
  EXPECT_EQ(Pokes(), pokes);
  driver_.Mark();
  // QueueCancelled can enable the play button by itself when the queue ends. Clearing the calls
  // leaves only what closing the popup does.
  picker_.calls.clear();
  ASSERT_TRUE(driver_.Tap(FindMatchControls::kCancel));
  harness_.Step(2);
  ASSERT_FALSE(driver_.Lines("ui.popups").empty());
  EXPECT_NE(driver_.Lines("ui.popups").front().find("close SEARCHING_MATCH"), std::string::npos);
  EXPECT_EQ(picker_.calls, (std::vector<std::string>{"enable play"})) << "the play button comes back";
  EXPECT_TRUE(backend_.RequestsTo("matches/queue/cancel").empty()) << "closing a stopped search cancels nothing";
}

// A matchmaker that fails pairs nobody: its first failed poke ends the
// search, the popup and the journal naming the failure, and the queue is
// left; once it answers again, the player's next search finds the match.
TEST_F(MatchQueue, AFailedPokeEndsTheSearchSayingSoAndASearchAfterTheRecoveryFindsTheMatch) {
  // In lock step each answer comes in the frame after its request, so the
  // second the popup stops at does not drift with a busy machine.
  harness_->Facility<platform::HttpPacing>().lockStep = true;
  Serve(1, 1);
  struct Case {
    const char* name;
    ScriptedReply reply;
    BackendResponseCode code;
    const char* status;
  };
  const Case cases[] = {
      {"an error status", ScriptedReply::HttpStatus(500), BackendResponseCode::INTERNAL_ERROR, "500"},
      {"a connection reset", ScriptedReply::Reset(), BackendResponseCode::CONNECTION_ERROR, "0"},
  };
  // The search entries in the journal that are marked as stopped. They pile up over the cases, so
  // each case waits for the number to grow and reads the last one.
  const auto stops = [&] {
    std::vector<engine::JournalEntry> stopped;
    for (const engine::JournalEntry& line : harness_.GetJournal().Find("fight.results", "search")) {
      if (line.Field("stopped") == "true") stopped.push_back(line);
    }
    return stopped;
  };
  // The pokes the client sent (a reset connection is tried again by the
  // transport, so the backend's log may hold one more).
  const auto pokesSent = [&] {
    std::size_t sent = 0;
    for (const engine::JournalEntry& line : harness_.GetJournal().Find(MatchManager::kSearchChannel, "poke")) {
      // Only the exact text counts, since "poke failed" on the same channel begins with the same
      // word; the comparison adds 1 or 0.
      sent += line.text == "poke";
    }
    return sent;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The reply stays in force for every request of the case. A single scripted reset would be
    // used up by the first attempt, and the transport's own repeat could then succeed.
    backend_.Always("POST", "matchmaking/PVP", c.reply);
    const std::size_t stopsBefore = stops().size();
    const std::size_t pokes = pokesSent();
    const std::size_t cancels = backend_.RequestsTo("matches/queue/cancel").size();
    engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
    ASSERT_TRUE(Paced([&] { return stops().size() > stopsBefore; }, 10.0));
    const engine::JournalEntry end = stops().back();
    EXPECT_EQ(end.Field("failure"), BackendResponseCodeName(c.code));
    // The first poke goes out at second 5, its answer comes a frame later, and the popup acts on
    // the stop at its next whole second, 6.
    EXPECT_EQ(end.Field("seconds"), "6") << "at the tick after the first poke's answer";
    const engine::JournalEntry failed = harness_.GetJournal().Find(MatchManager::kSearchChannel, "poke failed").back();
    EXPECT_EQ(failed.Field("code"), BackendResponseCodeName(c.code));
    // A reset connection brings no HTTP status, so WatchPoke writes 0 for it.
    EXPECT_EQ(failed.Field("status"), c.status);
    EXPECT_EQ(driver_.Text(FindMatchControls::kTime),
              GameUtils::GetTranslation("POPUPS/TID_MATCHMAKING_FAILED") + "\n" + GameUtils::GetErrorText(c.code));
    EXPECT_EQ(manager_->m_FindMatchPopup.Get(), nullptr) << "forgotten";
    // EndFailedSearch leaves the queue through FindMatch(UNDEFINED). Waiting for m_IsCancelling to
    // fall as well matters for the next case: WatchPoke ignores a failed poke while a cancel is
    // under way, so that search would not be ended by it.
    ASSERT_TRUE(Paced(
        [&] { return backend_.RequestsTo("matches/queue/cancel").size() > cancels && !manager_->m_IsCancelling; }, 5.0))
        << "the queue is left";
    // Longer than one interval, so a second timed poke would break the count.
    Paced([] { return false; }, 6.0);
    EXPECT_EQ(pokesSent(), pokes + 1) << "no poke after the failure";
    if (c.code == BackendResponseCode::INTERNAL_ERROR) driver_.Snapshot("search_ended_by_the_matchmakers_failure");
    driver_.Mark();
    ASSERT_TRUE(driver_.Tap(FindMatchControls::kCancel));
    harness_.Step(2);
    ASSERT_FALSE(driver_.Lines("ui.popups").empty());
    EXPECT_NE(driver_.Lines("ui.popups").front().find("close SEARCHING_MATCH"), std::string::npos);
  }

  // Takes back the standing failure, so the matchmaker answers as the fixture set it up.
  backend_.Forget("POST", "matchmaking/PVP");
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_MatchData != nullptr; }, 10.0));
  // One stop for each failed case and none added by the last search.
  EXPECT_EQ(stops().size(), std::size(cases)) << "the search after the recovery found its match";
}

TEST_F(MatchQueue, AMatchWithdrawnAfterTheMatchFoundPopupSaysTheOpponentCouldNotJoin) {
  // Against a player, never started by the checks.
  Serve(1, 1000, true);
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_MatchData != nullptr; }, 10.0));
  harness_.Step(2);
  EXPECT_TRUE(Popups().IsPopupShown(ui::PopupKind::CONFIRMATION)) << "the match-found popup";
  // The match-found popup is a CONFIRMATION too. Marking after it was shown makes PopupLine find
  // the one about the opponent.
  driver_.Mark();
  // Emptying the id in the document withdraws the match while the manager still holds its own
  // m_MatchId. QueueCancelled tells a withdrawn match from a plain end of the queue by that, and
  // so must look at it before MatchEnd.
  ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchId", ""));
  ASSERT_TRUE(Paced([&] { return manager_->m_MatchData == nullptr; }, 5.0));
  harness_.Step(2);
  EXPECT_NE(PopupLine("CONFIRMATION").find("Your opponent could not join the match."), std::string::npos)
      << PopupLine("CONFIRMATION");
  EXPECT_TRUE(manager_->m_MatchId.empty());
}

TEST_F(MatchQueue, ASecondSearchWhileThePopupIsOpenSaysSoAndTakesTheNewPopup) {
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_FindMatchPopup.Get() != nullptr; }, 5.0));
  driver_.Mark();
  bool done = false;
  engine::StartTask(*manager_, [](MatchManager& manager, bool& finished) -> engine::Task {
    // Another type than the first search, so that m_SimulationType shows below which of the two
    // the manager now follows.
    co_await manager.FindMatch(SimulationType::TOURNAMENT);
    finished = true;
  }(*manager_, done));
  ASSERT_TRUE(Paced([&] { return done; }, 5.0));
  EXPECT_NE(harness_.GetJournal().Find("game", "Opening the Queue popup when it's already open").size(), 0u);
  ASSERT_NE(manager_->m_FindMatchPopup.Get(), nullptr);
  EXPECT_EQ(manager_->m_SimulationType, SimulationType::TOURNAMENT);
}

TEST_F(MatchQueue, ABackendStopWithAMatchButNoMatchFoundPopupShowsNothingAndClearsTheMatch) {
  Serve(1, 1000);
  engine::StartTask(*manager_, manager_->FindMatch(SimulationType::PVP));
  ASSERT_TRUE(Paced([&] { return manager_->m_MatchData != nullptr; }, 10.0));
  // Set by hand, and QueueCancelled is called directly, to reach its case with a match but no
  // match-found popup. Neither popup branch applies there, and only the common ending runs:
  // MatchEnd, the flags and the play button.
  manager_->m_IsCancelling = true;
  driver_.Mark();
  manager_->QueueCancelled();
  harness_.Step(2);
  EXPECT_TRUE(driver_.PopupsShown().empty());
  EXPECT_EQ(manager_->m_MatchData, nullptr);
  EXPECT_TRUE(manager_->m_MatchId.empty());
  EXPECT_FALSE(manager_->m_IsCancelling);
  EXPECT_EQ(picker_.calls, (std::vector<std::string>{"enable play"}));
}

TEST_F(MatchQueue, JoiningAFriendlyMatchByItsCode) {
  Serve(1, 0);
  struct Case {
    const char* name;
    std::string code;
    std::optional<ScriptedReply> reply;
    bool sent;
    std::vector<std::string> popups;
    std::vector<std::string> picker;
  };
  // A code that is empty or holds a path is turned down before any request, so those rows expect a
  // popup, no route and no call on the picker. The two refused by the backend get the play button
  // back.
  const Case cases[] = {
      {"no such match",
       "NOPE1",
       ScriptedReply::Code(BackendResponseCode::MATCH_NOT_FOUND),
       true,
       {"CONFIRMATION"},
       {"enable play"}},
      {"selection error",
       "FRIEND8",
       ScriptedReply::SelectionError(R"({"notOwnedCollectibles": {}, "emotesSetup": [], "heroData": {}})"),
       true,
       {"CONFIRMATION"},
       {"close", "enable play"}},
      // The player's text never names another route.
      {"a code with a path in it", "../../users/self", std::nullopt, false, {"CONFIRMATION"}, {}},
      {"an empty code", "", std::nullopt, false, {"CONFIRMATION"}, {}},
      // Last: the match it joins goes on to the gameplay scene.
      {"joined", "FRIEND7", std::nullopt, true, {}, {}},
  };
  for (const Case& c : cases) {
    Popups().CloseAllPopups();
    harness_.Step(2);
    picker_.calls.clear();
    if (c.reply) backend_.Once("POST", "matches/FRIENDLY_PVP/join/" + c.code, *c.reply);
    // Where this row's routes begin in the log, which still holds those of the earlier rows.
    const std::size_t sent = MatchRoutes().size();
    driver_.Mark();
    bool done = false;
    engine::StartTask(*manager_, [](MatchManager& manager, std::string code, bool& finished) -> engine::Task {
      co_await manager.FriendlyPVP(std::move(code));
      finished = true;
    }(*manager_, c.code, done));
    ASSERT_TRUE(Paced([&] { return done; }, 10.0)) << c.name;
    harness_.Step(2);
    std::vector<std::string> joins;
    const std::vector<std::string> routes = MatchRoutes();
    for (std::size_t i = sent; i < routes.size(); ++i) {
      // Other match requests may follow a join, so only the join routes are compared.
      if (routes[i].starts_with("matches/FRIENDLY_PVP/join/")) joins.push_back(routes[i]);
    }
    EXPECT_EQ(joins,
              c.sent ? std::vector<std::string>{"matches/FRIENDLY_PVP/join/" + c.code} : std::vector<std::string>{})
        << c.name;
    EXPECT_EQ(KindsShown(), c.popups) << c.name;
    EXPECT_EQ(picker_.calls, c.picker) << c.name;
  }
  // The joined match came through the document and was fetched.
  EXPECT_TRUE(Paced([&] { return !backend_.RequestsTo("matches/current").empty(); }, 5.0));
  // The last row's match goes on to the gameplay scene, so the pointer is not kept once the checks
  // are done.
  manager_ = nullptr;
}

// Twenty tries that all fail: every other failure asks the player (the
// first, third, fifth …), the ones between retry at once, and the last has
// no retry.
TEST_F(MatchQueue, AFetchThatAlwaysFailsAsksThePlayerEveryOtherTry) {
  // Core's popups reach a stand-in whose retry button the test presses.
  auto& popups = harness_->CreateObject("ServerErrorPopups").Add<shell_testing::StandInPopups>();
  backend_.Always("GET", "matches/current", ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR));
  // The document's new match starts the fetch with its twenty tries.
  ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchDate", "2026-01-01T00:00:00Z"));
  // The id is set after the date, so the date is already in the document when the new match is
  // noticed.
  ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchId", "match-9"));
  const auto fetches = [&] { return backend_.RequestsTo("matches/current").size(); };
  const auto asking = [&] { return popups.GetPopupByType("GAMEPLAY_SERVER_ERROR"); };
  std::vector<std::size_t> askedAt;
  std::vector<bool> withRetry;
  // Eleven popups are expected. Room for a twelfth keeps the loop finite and lets a surplus one
  // show up in the comparison.
  while (askedAt.size() < 12) {
    ASSERT_TRUE(Paced([&] { return asking() != nullptr; }, 10.0)) << "after " << fetches();
    askedAt.push_back(fetches());
    // The text id of the accept button tells a popup that offers another try from the final one.
    const bool retry = asking()->popup.acceptId == "POPUPS/TID_TEXT_RETRY";
    withRetry.push_back(retry);
    if (!retry) break;
    popups.PressAccept();
    // Gives the press a frame to act before the loop looks for the next popup.
    harness_.Step(1);
  }
  // The first fetch and twenty repeats make 21. Fetch 1 fails and asks; the press starts fetch 2,
  // whose failure leads straight to fetch 3, which asks again, and so on up to 21.
  EXPECT_EQ(askedAt, (std::vector<std::size_t>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21}));
  EXPECT_EQ(withRetry, (std::vector<bool>{true, true, true, true, true, true, true, true, true, true, false}));
  // Two seconds without a press, in which a further automatic try would raise the count.
  Paced([] { return false; }, 2.0);
  EXPECT_EQ(fetches(), 21u) << "nothing after the last try";
  EXPECT_EQ(manager_->m_MatchData, nullptr);
  // The test added this object to the harness itself, so it also removes it.
  harness_->DestroyNow(popups.GetObject());
}

}  // namespace

}  // namespace fight

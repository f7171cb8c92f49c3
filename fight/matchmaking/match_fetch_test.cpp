/*
 * Runs the match manager's online fetch against a scripted backend and checks what it keeps,
 * refuses or gives up. The fixture signs a player in, scripts a sample match as the answer and
 * adds a manager to the running harness. The tests then change the answer or the match id in the
 * notification document, and step until the journal or the manager shows the outcome. Notifying a
 * new id makes the manager fetch by itself, so a test has to allow for that fetch beside the ones
 * it starts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "account/testing/menus_fixture.h"
#include "backend/scripted_reply.h"
#include "fight/matchmaking/match_manager.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_managers.h"
#include "shell/root/persistent_managers.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popup_registry.h"

namespace fight {

namespace {

// The manager belongs to an object of the harness, and manager_ only points to it.
class MatchFetch : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    // The fight's error popup, as a bare window: the fixture registers only
    // the ui and account layers.
    StartToLogin([](shell::PersistentManagers& root) {
      ui::RegisterPopup(root.GetObject(), ui::PopupKind::GAMEPLAY_SERVER_ERROR,
                        ui::BarePopupLayout(ui::PopupKind::GAMEPLAY_SERVER_ERROR),
                        {.scene = ui::PopupScene::PERSISTENT_SCENE});
    });
    LoadPlayer(Returning());
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/matches/sample_match.json");
    nlohmann::json match = nlohmann::json::parse(file)["matchData"];
    // This account plays player 1.
    match["m_Player1Info"]["m_Id"] = kGuest;
    // Kept unaltered, so that a case can break its own copy and a later step can restore a good
    // answer.
    match_ = match;
    // Scripted before the manager exists, so that even its earliest fetch finds a match.
    Answer(match);
    manager_ =
        &harness_->CreateObject("FetchingMatchManager").Add<MatchManager>(MatchManagerServicesOf(harness_.GetEngine()));
  }

  // Stays in force until the next call replaces it. It has four seeds, one more than the manager
  // keeps, to show that the surplus is ignored.
  void Answer(const nlohmann::json& match) {
    backend_.Always(
        "GET", "matches/current",
        local_backend::ScriptedReply::Success({{"m_MatchData", match}, {"m_Replay", {{"m_Seeds", {4, 5, 6, 7}}}}}));
  }

  // The notification document names the match, as the backend writes it.
  void Notify(const char* matchId) {
    // The date goes in before the id, so it is already there when the id sets off a fetch.
    ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchDate", "date-1"));
    ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchId", matchId));
    // Waits until the client's own copy of the document has the id, as the write reaches it only
    // later. An empty id withdraws the match, and a missing one is treated the same.
    ASSERT_TRUE(Until([&] {
      const net::DatabaseManager* database = net::CurrentDatabaseManager();
      const auto* notification = database != nullptr ? database->m_Notification() : nullptr;
      return notification != nullptr && notification->m_MatchId.value_or("") == matchId;
    }));
  }

  nlohmann::json match_;

  MatchManager* manager_ = nullptr;
};

// The same answer arrives in both cases; only the notification decides whether it is kept or
// dropped as stale.
TEST_F(MatchFetch, AFoundMatchIsKeptWithItsFirstSeedsUnlessItWasWithdrawn) {
  const struct {
    const char* name;
    bool withdrawn;
  } cases[] = {{"still notified", false}, {"withdrawn meanwhile", true}};
  for (const auto& c : cases) {
    manager_->MatchEnd();
    // Serves as a marker: a kept match turns it off, while a dropped answer must leave it on.
    manager_->m_IsUsingLocalServer = true;
    Notify(c.withdrawn ? "" : "match-1");
    // Requests add up over the cases, so each case waits for the count to rise above its own
    // starting value.
    const std::size_t asked = backend_.RequestsTo("matches/current").size();
    manager_->GetMatch("date-1", "match-1", 20);
    ASSERT_TRUE(Until([&] { return backend_.RequestsTo("matches/current").size() > asked; })) << c.name;
    // The answer's frame and the next.
    ASSERT_TRUE(Until([&] { return manager_->m_MatchData != nullptr || c.withdrawn; }));
    // A dropped answer leaves no trace to wait for, so these steps give it time to arrive and be
    // ignored before the checks.
    for (int i = 0; i < 5; ++i) harness_.Step();
    if (c.withdrawn) {
      EXPECT_EQ(manager_->m_MatchData, nullptr) << c.name;
      EXPECT_TRUE(manager_->m_IsUsingLocalServer) << c.name;
      continue;
    }
    ASSERT_NE(manager_->m_MatchData, nullptr) << c.name;
    EXPECT_FALSE(manager_->GaveUpOn("match-1"));
    EXPECT_EQ(manager_->m_MatchId, "match-1");
    EXPECT_EQ(manager_->m_MatchDate, "date-1");
    EXPECT_EQ(manager_->m_FirstSeed, (std::array<std::int32_t, 3>{4, 5, 6}));
    EXPECT_TRUE(manager_->m_Player1);
    EXPECT_FALSE(manager_->m_IsUsingLocalServer);
  }
}

// Each case breaks one thing in an otherwise good match, so the logged text shows which check
// refused it. A null field stands for removing the whole configuration.
TEST_F(MatchFetch, AMatchThisClientCannotPlayEndsTheSearchWithTheErrorPopup) {
  const struct {
    const char* name;
    const char* field;
    nlohmann::json value;
    const char* logged;
  } cases[] = {
      {"a raid not loaded", "m_RaidDefId", "raid_9999", "names a raid that is not loaded: raid_9999"},
      {"a map not loaded", "m_MapId", "map_9999", "names a map that is not loaded: map_9999"},
      {"no simulation configuration", nullptr, nullptr, "has no simulation configuration"},
  };
  for (const auto& c : cases) {
    nlohmann::json match = match_;
    if (c.field != nullptr) {
      match["m_SimConfig"][c.field] = c.value;
    } else {
      match.erase("m_SimConfig");
    }
    Answer(match);
    manager_->MatchEnd();
    // The journal keeps the lines of earlier cases, so both counts are taken first and compared as
    // differences.
    const std::size_t errors = harness_.GetJournal().Count("game", c.logged);
    const std::size_t popups = harness_.GetJournal().Count("ui.popups", "show CONFIRMATION");
    // The document's new match makes the manager fetch it.
    Notify("match-1");
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("game", c.logged) > errors; })) << c.name;
    EXPECT_EQ(manager_->m_MatchData, nullptr) << c.name;
    EXPECT_EQ(manager_->m_MatchId, "") << c.name;
    // A start the document notifies for it is waited for no longer.
    EXPECT_TRUE(manager_->GaveUpOn("match-1")) << c.name;
    EXPECT_EQ(harness_.GetJournal().Count("ui.popups", "show CONFIRMATION") - popups, 1u) << c.name;
    // No opponent check follows a match that is not kept.
    const std::size_t checks = harness_.GetJournal().Count(MatchManager::kSearchChannel, "opponent check");
    // Twelve seconds go past the ten-second wait before the first opponent check, so a check
    // wrongly started would show up in the count.
    harness_.StepFor(12.0f);
    EXPECT_EQ(harness_.GetJournal().Count(MatchManager::kSearchChannel, "opponent check"), checks) << c.name;
    // Clearing the id makes the next case's "match-1" a change again; without a change the manager
    // would have no new match to fetch.
    Notify("");
  }
}

// The same error gives the match up with 0 tries left but not with 2. A success without match data
// counts as a failure too.
TEST_F(MatchFetch, OnlyAFetchThatIsNotTriedAgainGivesTheMatchUp) {
  const struct {
    const char* name;
    local_backend::ScriptedReply reply;
    int tries;
    bool gaveUp;
  } cases[] = {
      {"the last try fails", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR), 0, true},
      {"a try fails with a retry offered", local_backend::ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR), 2,
       false},
      {"the last try has no seeds", local_backend::ScriptedReply::Success({{"m_MatchData", nlohmann::json()}}), 0,
       true},
      {"the last try is refused outright", local_backend::ScriptedReply::HttpStatus(500), 0, true},
  };
  Notify("match-1");
  // The document's new match is fetched on its own: that fetch is over
  // before the cases script theirs, or its late answer would be taken for
  // theirs.
  ASSERT_TRUE(Until([&] { return manager_->m_MatchData != nullptr; }));
  for (const auto& c : cases) {
    backend_.Always("GET", "matches/current", c.reply);
    manager_->MatchEnd();
    const std::size_t failures = harness_.GetJournal().Count("ui.popups", "GAMEPLAY_SERVER_ERROR");
    manager_->GetMatch("date-1", "match-1", c.tries);
    ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("ui.popups", "GAMEPLAY_SERVER_ERROR") > failures; }))
        << c.name;
    // The manager sets its mark before it raises the error popup, so the popup seen above is
    // enough to wait for.
    EXPECT_EQ(manager_->GaveUpOn("match-1"), c.gaveUp) << c.name;
    EXPECT_FALSE(manager_->GaveUpOn("match-2")) << c.name;
  }
  // A new fetch of the same match is awaited again.
  Answer(match_);
  manager_->GetMatch("date-1", "match-1", 20);
  // Checked without a step in between: the mark is taken back by the call itself, not by the
  // answer. The second check below shows that a successful fetch does not bring it back.
  EXPECT_FALSE(manager_->GaveUpOn("match-1"));
  ASSERT_TRUE(Until([&] { return manager_->m_MatchData != nullptr; }));
  EXPECT_FALSE(manager_->GaveUpOn("match-1"));
}

}  // namespace

}  // namespace fight

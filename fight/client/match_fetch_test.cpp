/*
 * Has a match manager fetch the current match from the test backend and checks that the answer is
 * kept only while the notification document still names that match. The fixture serves one match
 * for both cases, and each case changes only the notification before calling GetMatch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "account/testing/menus_fixture.h"
#include "fight/client/match_manager.h"
#include "net/cloud/database_manager.h"
#include "net/session/session_managers.h"
#include "testing/backend/scripted_reply.h"

namespace {

class MatchFetch : public account_testing::MenusFixture {
 protected:
  void SetUp() override {
    StartToLogin();
    LoadPlayer(Returning());
    std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/matches/sample_match.json");
    nlohmann::json match = nlohmann::json::parse(file)["matchData"];
    // This account plays player 1.
    match["m_Player1Info"]["m_Id"] = kGuest;
    // Four seeds are served, though the manager is expected to keep only the first three: 4, 5 and
    // 6.
    backend_.Always(
        "GET", "matches/current",
        local_backend::ScriptedReply::Success({{"m_MatchData", match}, {"m_Replay", {{"m_Seeds", {4, 5, 6, 7}}}}}));
    manager_ = &harness_->CreateObject("FetchingMatchManager").Add<MatchManager>();
  }

  MatchManager* manager_ = nullptr;
};

TEST_F(MatchFetch, AFoundMatchIsKeptWithItsFirstSeedsUnlessItWasWithdrawn) {
  const struct {
    const char* name;
    bool withdrawn;
  } cases[] = {{"still notified", false}, {"withdrawn meanwhile", true}};
  for (const auto& c : cases) {
    // Both cases share the manager, so the first case's match must be gone before the second
    // expects none.
    manager_->MatchEnd();
    // Starts as true so that both outcomes show: a kept match turns it false, a withdrawn one
    // leaves it.
    manager_->m_IsUsingLocalServer = true;
    ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchDate", "date-1"));
    ASSERT_TRUE(routes_.SetNotificationField(kGuest, "m_MatchId", c.withdrawn ? "" : "match-1"));
    // The change is made on the backend, so GetMatch has to wait until the client's copy of the
    // document shows it. A missing id counts as empty.
    ASSERT_TRUE(Until([&] {
      const net::DatabaseManager* database = net::CurrentDatabaseManager();
      const auto* notification = database != nullptr ? database->m_Notification() : nullptr;
      return notification != nullptr && notification->m_MatchId.value_or("") == (c.withdrawn ? "" : "match-1");
    })) << c.name;
    // The request log is not cleared between cases, so a new request shows as a higher count.
    const std::size_t asked = backend_.RequestsTo("matches/current").size();
    manager_->GetMatch("date-1", "match-1", 20);
    ASSERT_TRUE(Until([&] { return backend_.RequestsTo("matches/current").size() > asked; })) << c.name;
    // The answer's frame and the next.
    ASSERT_TRUE(Until([&] { return manager_->m_MatchData != nullptr || c.withdrawn; }));
    // A withdrawn match gives no result to wait for; these frames let its answer arrive and be
    // dropped.
    for (int i = 0; i < 5; ++i) harness_.Step();
    if (c.withdrawn) {
      EXPECT_EQ(manager_->m_MatchData, nullptr) << c.name;
      EXPECT_TRUE(manager_->m_IsUsingLocalServer) << c.name;
      continue;
    }
    ASSERT_NE(manager_->m_MatchData, nullptr) << c.name;
    EXPECT_EQ(manager_->m_MatchId, "match-1");
    EXPECT_EQ(manager_->m_MatchDate, "date-1");
    EXPECT_EQ(manager_->m_FirstSeed, (std::array<std::int32_t, 3>{4, 5, 6}));
    // True because the served match carries this account's id as its player 1.
    EXPECT_TRUE(manager_->m_Player1);
    EXPECT_FALSE(manager_->m_IsUsingLocalServer);
  }
}

}  // namespace

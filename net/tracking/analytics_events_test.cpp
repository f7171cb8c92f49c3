/*
 * Checks which events the static functions of AnalyticsEvents leave in the recorders for cloud
 * analytics, attribution and engine analytics. Those functions read the backend target, the
 * signed-in player and the server clock from shared state, so a test sets these through the
 * fixture first and then looks at what was recorded. Events pile up over a test, so checks either
 * count from the start or cut off what was there before.
 */
#include "net/tracking/analytics_events.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/session/backend_manager.h"
#include "net/testing/session_stand_ins.h"

namespace {

using net::AnalyticsEvents;

// Account creation time in milliseconds. It is fixed, so the clock can be put at an exact account
// age.
constexpr std::int64_t kCreated = 1767225600000;

class AnalyticsEventsTest : public net_testing::SessionTest {
 protected:
  AnalyticsEventsTest() : backend_(harness_->CreateObject("Backend").Add<net::BackendManager>()) {
    // The tests that expect attribution events rely on this target; with DEV, STAGE or DEMO none
    // are recorded.
    backend_.m_BackendPointingTo = BackendTarget::PROD;
  }

  // Player and clock are set together because the account's age is the clock minus the creation
  // time: an ageMs of 60000 puts the clock at 1767225660000. Each call replaces the player, so a
  // loop can sign in anew for each case.
  void SignIn(std::int32_t matches, std::int32_t wins, std::int64_t ageMs) {
    auto player = std::make_shared<Model::PlayerData>();
    player->m_Id = "player-7";
    player->m_CreationTime = kCreated;
    player->m_Stats.m_PVPMatches = matches;
    player->m_Stats.m_PVPMatchesWon = wins;
    backend_.SetPlayerData(player, false);
    slots_.serverClock.nowMs = kCreated + ageMs;
  }

  std::vector<std::string> CloudNames() const {
    std::vector<std::string> names;
    for (const auto& event : services_.analytics.Events()) names.push_back(event.name);
    return names;
  }
  std::vector<std::string> AttributionNames() const {
    std::vector<std::string> names;
    for (const auto& event : services_.attribution.Events()) names.push_back(event.name);
    return names;
  }

  net::BackendManager& backend_;
};

TEST_F(AnalyticsEventsTest, AttributionOnlyOnProduction) {
  for (BackendTarget target : {BackendTarget::DEV, BackendTarget::STAGE, BackendTarget::DEMO}) {
    backend_.m_BackendPointingTo = target;
    AnalyticsEvents::SendGameOpened();
    AnalyticsEvents::SendGameEntered("player-7");
  }
  EXPECT_TRUE(services_.attribution.Events().empty());
  EXPECT_TRUE(services_.attribution.CustomerUserId().empty());
  // Cloud events go out on all targets: three targets with two events each make 6.
  EXPECT_EQ(CloudNames().size(), 6u);

  backend_.m_BackendPointingTo = BackendTarget::PROD;
  AnalyticsEvents::SendGameEntered("player-7");
  EXPECT_EQ(AttributionNames(), (std::vector<std::string>{"af_game_entered"}));
  EXPECT_EQ(services_.attribution.CustomerUserId(), "player-7");
  // The last cloud event is the one just sent on PROD. The player id is not among its parameters.
  const auto& cloud = services_.analytics.Events().back();
  EXPECT_EQ(cloud.name, "fb_game_entered");
  EXPECT_EQ(cloud.parameters, (platform::TextParameters{{"source_platform", "GOOGLE_1.4.2"}}));
}

TEST_F(AnalyticsEventsTest, PvpMatchEventsByCountWinsAndAccountAge) {
  // One millisecond past the limit, so no "_4h" event mixes with the events for match and win
  // counts.
  constexpr std::int64_t kLate = AnalyticsEvents::kFirstHoursMs + 1;
  struct Case {
    std::int32_t matches;
    std::int32_t wins;
    bool won;
    std::int64_t ageMs;
    std::vector<std::string> cloud;
  };
  // Ten matches are reported and 11 are not; neither 9 matches nor 7 wins has an event. Twelve
  // wins count only when the match just played was won, so a loss at 12 wins does not report them
  // again. An age of exactly kFirstHoursMs still gives the "_4h" event, and for a first match that
  // event comes before the played one.
  const Case cases[] = {
      {10, 3, false, kLate, {"fb_10_match_played"}},
      {11, 3, false, kLate, {}},
      {9, 7, true, kLate, {}},
      {13, 12, true, kLate, {"fb_12_match_won"}},
      {13, 12, false, kLate, {}},
      {1, 1, true, kLate, {"fb_1_match_played"}},
      {3, 1, true, AnalyticsEvents::kFirstHoursMs, {"fb_3_match_4h"}},
      {1, 0, false, 1000, {"fb_1_match_4h", "fb_1_match_played"}},
  };
  for (const Case& c : cases) {
    // The recorder is not cleared between cases, so the names recorded earlier are cut off below.
    const std::size_t before = services_.analytics.Events().size();
    SignIn(c.matches, c.wins, c.ageMs);
    AnalyticsEvents::SendMatchPlayed(c.won);
    std::vector<std::string> names = CloudNames();
    names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(before));
    EXPECT_EQ(names, c.cloud) << c.matches << " matches, " << c.wins << " wins";
  }
}

TEST_F(AnalyticsEventsTest, FirstHoursMatchCarriesItsParameters) {
  // Matches and wins differ so that the check of "quantity" shows which of them is sent: the 2
  // matches, not the 1 win. Two matches have no played event, which leaves one event.
  SignIn(2, 1, 60000);
  AnalyticsEvents::SendMatchPlayed(true);
  ASSERT_EQ(services_.analytics.Events().size(), 1u);
  EXPECT_EQ(services_.analytics.Events()[0].parameters,
            (platform::TextParameters{{"source_platform", "GOOGLE_1.4.2"}, {"success", "True"}, {"quantity", "2"}}));
  ASSERT_EQ(services_.attribution.Events().size(), 1u);
  EXPECT_EQ(services_.attribution.Events()[0].name, "af_2_match_4h");
}

TEST_F(AnalyticsEventsTest, NoPlayerNoMatchOrSkillEvents) {
  AnalyticsEvents::SendMatchPlayed(true);
  AnalyticsEvents::SendSkillUpgradeWithinFirstHours("player-7", "skill_0001", 2);
  // This player has no id. Its one match would give "fb_1_match_played" at any age, so the empty
  // list shows that the missing id holds the event back.
  auto nameless = std::make_shared<Model::PlayerData>();
  nameless->m_Stats.m_PVPMatches = 1;
  backend_.SetPlayerData(nameless, false);
  AnalyticsEvents::SendMatchPlayed(true);
  EXPECT_TRUE(services_.analytics.Events().empty());
}

TEST_F(AnalyticsEventsTest, SkillUpgradeUpToExactlyFourHours) {
  SignIn(0, 0, AnalyticsEvents::kFirstHoursMs);
  AnalyticsEvents::SendSkillUpgradeWithinFirstHours("player-7", "skill_0001", 2);
  ASSERT_EQ(CloudNames(), (std::vector<std::string>{"fb_0_skill_upgrade_4h"}));
  EXPECT_EQ(services_.analytics.Events()[0].parameters,
            (platform::TextParameters{{"source_platform", "GOOGLE_1.4.2"}, {"item_id", "skill_0001"}, {"level", "2"}}));

  // One millisecond over the limit: the count below stays at 1, the event from before.
  slots_.serverClock.nowMs += 1;
  AnalyticsEvents::SendSkillUpgradeWithinFirstHours("player-7", "skill_0001", 3);
  EXPECT_EQ(CloudNames().size(), 1u);
}

TEST_F(AnalyticsEventsTest, PurchaseReportsQuantityOneAndATransaction) {
  AnalyticsEvents::SendPurchase("player-7", "shop_01", "4.99", "USD");
  EXPECT_TRUE(services_.analytics.Events().empty());
  ASSERT_EQ(services_.attribution.Events().size(), 1u);
  const auto& event = services_.attribution.Events()[0];
  EXPECT_EQ(event.name, "af_purchase");
  // Looked up by name, so the check does not depend on the order of the parameters. The assertion
  // after it must stop the test when nothing is found, as the end iterator cannot be dereferenced.
  const auto quantity = std::find_if(event.parameters.begin(), event.parameters.end(),
                                     [](const platform::TextParameter& p) { return p.name == "af_quantity"; });
  ASSERT_NE(quantity, event.parameters.end());
  EXPECT_EQ(quantity->value, "1");
  EXPECT_EQ(services_.engineAnalytics.Transactions(),
            (std::vector<platform::RecordedTransaction>{{"shop_01", "4.99", "USD"}}));
}

}  // namespace

// The construction defaults that callers rely on, record by record.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "model/documents/ranking_documents.h"
#include "model/fight/match_models.h"
#include "model/guild/guild_data.h"
#include "model/json/backend_json.h"
#include "model/json/device_clock.h"
#include "model/json/snapshot_json.h"
#include "model/match/match_instance_data.h"
#include "model/player/player_records.h"
#include "model/profile/profile_models.h"
#include "model/rewards/reward_models.h"
#include "model/server/server_config_data.h"

namespace Model {
namespace {

// Separates members that start null, such as a batch's players, from those that start as empty or
// filled containers. Code that reads a new record without a null test depends on that difference.
TEST(ConstructionDefaultsTest, DocumentsStartWithTheirDocumentedValues) {
  const RankingInstanceData ranking;
  EXPECT_EQ(ranking.m_Ranking.size(), 100u);
  const BatchInstanceData batch;
  EXPECT_FALSE(batch.m_Players);
  EXPECT_EQ(batch.m_League, Raid::League::BRONZE);
  EXPECT_EQ(batch.m_Division, Raid::Division::IV);
  const PlayerStats stats;
  EXPECT_EQ(stats.m_PVEMaxDivision, Raid::Division::IV);
  EXPECT_EQ(stats.m_PVELeague, Raid::League::BRONZE);
  EXPECT_EQ(PlayerChest().m_Division, Raid::Division::NONE);
  EXPECT_TRUE(HistoryInstanceData().m_Matches.empty());
  EXPECT_EQ(PlayerFlagRequest().batteryLevel, -1.0f);
  EXPECT_EQ(TutorialPlayerFlagRequest().batteryLevel, -1.0f);
  EXPECT_EQ(AddRoundInputRequest().m_Round, -1);
  // The first player of a new result exists from the start, while the chest ids are null until
  // set.
  EXPECT_TRUE(MatchInstanceData::MatchResult().m_Player1);
  EXPECT_FALSE(MatchInstanceData::MatchResult().m_LootChestIds);
  EXPECT_EQ(GuildData().m_Members.Count(), 0u);
  EXPECT_EQ(GuildData::REQUIRED_TROPHIES.front(), 0);
  EXPECT_EQ(GuildData::REQUIRED_TROPHIES.back(), 3500);
}

// The constructor reads the clock itself, so the exact time is unknown. Reading the clock before
// and after brackets it: the stored time must lie between the two readings, each plus 100,000 ms.
TEST(ConstructionDefaultsTest, ANewMatchGivesAHundredSecondsBeforeADisconnection) {
  const int64_t before = DeviceUtcNowMs();
  const MatchInstanceData match;
  const int64_t after = DeviceUtcNowMs();
  EXPECT_GE(match.m_DisconnectionTime, before + 100'000);
  EXPECT_LE(match.m_DisconnectionTime, after + 100'000);
  // A new match already holds its match data but no replay, so only the replay needs a null test
  // at first.
  ASSERT_TRUE(match.m_MatchData);
  EXPECT_FALSE(match.m_Replay);
  EXPECT_EQ(match.m_Player1State, MatchInstanceData::PlayerMatchState::UNDEFINED);
}

// Missing keys are not an error: the read succeeds and both lists are empty.
TEST(ConstructionDefaultsTest, RewardListsStayEmptyWhenTheReplyLacksThem) {
  const auto reward = Json::Read<RewardResponse>(R"({"title": "t"})");
  ASSERT_TRUE(reward.value);
  EXPECT_TRUE(reward.value->items.empty());
  EXPECT_TRUE(reward.value->chests.empty());
  // Compares the exact text, so an empty list has to be written as [] and not as null or left out.
  EXPECT_EQ(Json::Write(UserRewardsResponse()), R"({"rewards":[]})");
}

// The window's end is exclusive: exactly kActiveWindowMs after the last action the guild is
// inactive, and one hour (3,600,000 ms) earlier it is still active.
TEST(ConstructionDefaultsTest, AGuildIsActiveForLessThanTwoDaysAfterItsLastAction) {
  GuildData guild;
  guild.m_LastActionTime = 1'000'000;
  EXPECT_FALSE(guild.IsActive(1'000'000 + GuildData::kActiveWindowMs));
  EXPECT_TRUE(guild.IsActive(1'000'000 + GuildData::kActiveWindowMs - 3'600'000));
}

// The JSON key m_CURRENTDAY differs in case from the member m_CurrentDay, so the test also pins
// the name used in the document.
TEST(ConstructionDefaultsTest, ACloudSnapshotReadsThroughTheBackendReader) {
  const auto data = std::make_shared<const nlohmann::json>(
      nlohmann::json::parse(R"({"m_CURRENTDAY": 21, "m_Urls": {"DEFAULT": "https://example.org"}})"));
  // An empty reference is enough here, because the values come from the shared JSON passed beside
  // it.
  const platform::DocumentSnapshot snapshot(platform::DocumentRef(), data);
  const auto config = Json::ReadSnapshot<ServerConfigData>(snapshot);
  ASSERT_TRUE(config.value) << config.error;
  EXPECT_EQ(config.value->m_CurrentDay, 21);
  // A default snapshot carries no document, and the reader then returns no value instead of a
  // default config.
  EXPECT_FALSE(Json::ReadSnapshot<ServerConfigData>(platform::DocumentSnapshot()).value);
}

}  // namespace
}  // namespace Model

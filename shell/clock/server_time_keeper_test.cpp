// The server-synchronised clock over FakeHttp: device time before the first
// answer, the offset with half the round trip, the address look-up and the
// retries while something is missing.
#include "shell/clock/server_time_keeper.h"

#include <gtest/gtest.h>

#include "net/testing/endpoint_fixture.h"

namespace shell {
namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

constexpr const char* kLookupUrl = "https://ip.lookup.test/";

class ServerTimeKeeperTest : public net_testing::EndpointTest {
 protected:
  ServerTimeKeeperTest() {
    // Ten frames a second, so five frames read as 500 ms of real time.
    harness_.SetFrameTime(0.1f);
    keeper_ = &harness_->CreateObject("clock").Add<ServerTimeKeeper>();
    keeper_->SetAddressLookupUrl(kLookupUrl);
  }

  // Queues one answer for one time request; frames is how long it is held back, two frames being
  // 200 ms.
  void AnswerTime(std::int64_t serverMs, int frames) {
    http_.Once(HttpMethod::Get, "/api/public/time",
               FakeHttpAnswer::Reply(
                   200, R"({"code":0,"payload":{"millisecondsEpochTime":)" + std::to_string(serverMs) + "}}", frames));
  }
  std::size_t RequestsTo(std::string_view part) const {
    std::size_t count = 0;
    for (const auto& request : http_.Requests())
      if (request.url.find(part) != std::string::npos) ++count;
    return count;
  }

  ServerTimeKeeper* keeper_ = nullptr;
};

TEST_F(ServerTimeKeeperTest, BeforeSynchronisationEveryAccessorGivesDeviceUtcTime) {
  // Just after midnight, so the previous day falls on another date, and the 123 ms show that whole
  // seconds drop the remainder.
  harness_.SetUtcNow(1767312000123);  // 2026-01-02 00:00:00.123 UTC
  EXPECT_EQ(keeper_->GetCurrentEpochTimeMilliSeconds(), 1767312000123);
  EXPECT_EQ(keeper_->GetCurrentEpochTimeSeconds(), 1767312000);
  EXPECT_EQ(keeper_->GetCurrentDateTimeUTC(), DateTime::FromUnixMs(1767312000123, DateKind::Utc));
  EXPECT_EQ(keeper_->GetCurrentDateTicks(), DateTime::FromUnixMs(1767312000123, DateKind::Utc).ticks);
  EXPECT_EQ(keeper_->GetCurrentDate_YMD(), "2026-01-02");
  EXPECT_EQ(keeper_->GetPreviousDayDate_YMD(), "2026-01-01");
  EXPECT_EQ(keeper_->GetCurrentMonth(), "JAN");
  EXPECT_EQ(keeper_->GetCurrentYear(), "2026");
  EXPECT_EQ(keeper_->GetPreviousDayEpochTimeMilliSeconds(0), keeper_->GetCurrentEpochTimeMilliSeconds());
  EXPECT_EQ(keeper_->GetPreviousDayEpochTimeMilliSeconds(2), 1767312000123 - 2 * 86'400'000);
}

TEST_F(ServerTimeKeeperTest, TheOffsetAddsHalfTheRoundTrip) {
  // Moves the send time off zero, so an offset that ignored it would come out wrong.
  ASSERT_TRUE(harness_.Step(5));
  ASSERT_EQ(keeper_->GetRealtimeSinceStartupMS(), 500);
  AnswerTime(1'000'000, 2);
  engine::StartTask(*keeper_, keeper_->GetCurrentServerTimeRequest());
  ASSERT_TRUE(harness_.StepUntil([&] { return keeper_->IsSynchronised(); }, 10));
  ASSERT_EQ(keeper_->GetRealtimeSinceStartupMS(), 700);
  // Were the half trip left out, the offset would be 999'300 and the clock 100 ms behind.
  EXPECT_EQ(keeper_->m_ServerTimeOffsetMs, 999'400);
  EXPECT_EQ(keeper_->GetCurrentEpochTimeMilliSeconds(), 1'000'100);
  EXPECT_EQ(keeper_->GetPreviousDayEpochTimeMilliSeconds(0), 1'000'100);
  EXPECT_EQ(http_.Requests().front().url, "https://validator.prod.test/api/public/time");
}

TEST_F(ServerTimeKeeperTest, AFailedTimeRequestLeavesDeviceTime) {
  http_.Once(HttpMethod::Get, "/api/public/time", FakeHttpAnswer::Reply(500, ""));
  // The task's own end is awaited, since IsSynchronised does not turn true on this path; it shows
  // that a failed request also releases the waiting coroutine.
  engine::TaskHandle request = engine::StartTask(*keeper_, keeper_->GetCurrentServerTimeRequest());
  ASSERT_TRUE(harness_.StepUntil([&] { return request.IsDone(); }, 10));
  EXPECT_FALSE(keeper_->IsSynchronised());
  EXPECT_EQ(keeper_->GetCurrentEpochTimeMilliSeconds(), harness_->GetClock().UtcNowMs());
}

TEST_F(ServerTimeKeeperTest, AnAddressLookUpKeepsOnlyADottedQuad) {
  // One time answer serves all the cases: the first run sets the offset, and later runs skip the
  // request.
  AnswerTime(5'000'000, 1);
  struct Case {
    const char* text;
    const char* kept;
  };
  // A single trailing newline passes and is kept with the address; a second one, a part above 255,
  // a part of four digits and a wrong number of parts are refused.
  const Case cases[] = {
      {"1.2.3.4\n", "1.2.3.4\n"},       {"255.0.10.200", "255.0.10.200"},
      {"1.2.3.256", "Not avaliable"},   {"", "Not avaliable"},
      {"1.2.3", "Not avaliable"},       {"1.2.3.4.5", "Not avaliable"},
      {"1.2.3.4\n\n", "Not avaliable"}, {"a.b.c.d", "Not avaliable"},
      {"1..2.3", "Not avaliable"},      {"0001.2.3.4", "Not avaliable"},
  };
  for (const Case& c : cases) {
    // Back to unknown for each case, as a run starts a look-up only while no address is held.
    keeper_->m_UserIpAddress = ServerTimeKeeper::kAddressUnknown;
    http_.Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, c.text));
    keeper_->StartSynchronisation(false, false);
    ASSERT_TRUE(harness_.StepUntil([&] { return !keeper_->IsLookingUpAddress() && keeper_->IsSynchronised(); }, 20));
    EXPECT_EQ(keeper_->m_UserIpAddress, c.kept) << c.text;
  }
}

TEST_F(ServerTimeKeeperTest, AMissingAddressIsRetriedThreeSecondsLater) {
  // Refused because 300 is above 255, which leaves the address missing and the retries going.
  http_.Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, "300.1.1.1"));
  http_.Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, ""));
  http_.Once(HttpMethod::Get, "/", FakeHttpAnswer::Reply(200, "8.8.4.4"));
  AnswerTime(5'000'000, 1);
  keeper_->StartSynchronisation(false, true);
  ASSERT_TRUE(harness_.Step(5));
  EXPECT_EQ(keeper_->m_UserIpAddress, "Not avaliable");
  EXPECT_EQ(RequestsTo("ip.lookup"), 1u);
  // 0.5 s and 2.4 s make 2.9 s, just short of the 3 s wait; the next 0.7 s pass it, and 3.2 s more
  // cover the second wait.
  ASSERT_TRUE(harness_.StepFor(2.4f));
  EXPECT_EQ(RequestsTo("ip.lookup"), 1u);
  ASSERT_TRUE(harness_.StepFor(0.7f));
  EXPECT_EQ(RequestsTo("ip.lookup"), 2u);
  EXPECT_EQ(keeper_->m_UserIpAddress, "Not avaliable");
  ASSERT_TRUE(harness_.StepFor(3.2f));
  EXPECT_EQ(RequestsTo("ip.lookup"), 3u);
  EXPECT_EQ(keeper_->m_UserIpAddress, "8.8.4.4");
  // Synchronised once: the time is asked once and never refreshed.
  ASSERT_TRUE(harness_.StepFor(10.0f));
  EXPECT_EQ(RequestsTo("public/time"), 1u);
  EXPECT_EQ(RequestsTo("ip.lookup"), 3u);
}

TEST_F(ServerTimeKeeperTest, AFailedPingStopsAndRetriesWithoutAsking) {
  int probes = 0;
  keeper_->SetProbe([&] {
    ++probes;
    engine::AsyncResult<bool> result;
    // The probe itself completes and answers no; that differs from a probe that fails, though both
    // count as not connected.
    result.Succeed(false);
    return result;
  });
  keeper_->StartSynchronisation(true, true);
  ASSERT_TRUE(harness_.StepFor(0.5f));
  EXPECT_EQ(probes, 1);
  EXPECT_TRUE(http_.Requests().empty());
  // The retry pings only while the last probe found a connection.
  ASSERT_TRUE(harness_.StepFor(3.0f));
  EXPECT_EQ(probes, 1);
  // m_HasConnection is still false, so the retry runs without a ping and goes on to the time
  // request the first run did not reach.
  EXPECT_EQ(RequestsTo("public/time"), 1u);
}

}  // namespace
}  // namespace shell

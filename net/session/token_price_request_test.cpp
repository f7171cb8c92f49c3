/*
 * Runs the price request over fake HTTP with a clock the tests set, and checks the parser against
 * a table. A test queues an answer, reads the price to start the fetch, steps frames until nothing
 * is pending, then reads again. Expiry is tested by setting the time relative to the last fetch.
 */
#include "net/session/token_price_request.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/fake_http.h"

namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

constexpr const char* kOracle = "https://oracle.test/price";
// Ends in a slash because the request puts one after the configured address.
constexpr const char* kOraclePath = "/price/";

class TokenPriceTest : public ::testing::Test {
 protected:
  TokenPriceTest() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>());
    target_.target = BackendTarget::PROD;
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
    serverData_.urls["ORACLE"] = kOracle;
    SlotsOf(harness_.GetEngine()).serverData.Fill(serverData_);
  }

  void Finish() {
    ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  }
  void AnswerNext(std::string body) { http_.Once(HttpMethod::Get, kOraclePath, FakeHttpAnswer::Reply(200, body)); }

  // Declared first because the fake HTTP is built from its engine; the price request comes last
  // and so is destroyed before everything it uses.
  engine::Harness harness_;
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
  core_testing::RecordingServerData serverData_;
  net::TokenPriceRequest price_;
};

TEST_F(TokenPriceTest, FirstReadStartsOneFetchAndAnswersZero) {
  AnswerNext("2.5");
  EXPECT_EQ(price_.GetValue(), 0.0);
  // Read again while the first fetch is pending: still zero, and the count below shows no second
  // request.
  EXPECT_EQ(price_.GetValue(), 0.0);
  EXPECT_FALSE(price_.HasValue());
  ASSERT_EQ(http_.Requests().size(), 1u);
  EXPECT_EQ(http_.Requests()[0].url, std::string(kOracle) + "/");
  Finish();
  EXPECT_TRUE(price_.HasValue());
  EXPECT_EQ(price_.GetValue(), 2.5);
  EXPECT_EQ(http_.Requests().size(), 1u);
}

TEST_F(TokenPriceTest, ValueStaysFreshForItsLifetime) {
  AnswerNext("2.5");
  (void)price_.GetValue();
  Finish();
  const std::int64_t stored = price_.LastFetchMs();

  // The limit is inclusive: at 30000 ms the value is still fresh, at 30001 ms it is stale.
  harness_.SetUtcNow(stored + 30000);
  EXPECT_EQ(price_.GetValue(), 2.5);
  EXPECT_EQ(http_.Requests().size(), 1u);

  AnswerNext("3");
  harness_.SetUtcNow(stored + 30001);
  // A stale read returns the old value at once and starts the refresh behind it.
  EXPECT_EQ(price_.GetValue(), 2.5);
  EXPECT_EQ(http_.Requests().size(), 2u);
  EXPECT_EQ(price_.GetValue(), 2.5);  // refreshing: no second fetch
  EXPECT_EQ(http_.Requests().size(), 2u);
  Finish();
  EXPECT_EQ(price_.GetValue(), 3.0);
}

TEST_F(TokenPriceTest, FailedFirstFetchIsTriedAgainOnTheNextRead) {
  http_.Once(HttpMethod::Get, kOraclePath, FakeHttpAnswer::Reply(500, "down"));
  (void)price_.GetValue();
  Finish();
  EXPECT_FALSE(price_.HasValue());
  // The failure has ended the request, so the next read fetches again without any change of the
  // clock.
  EXPECT_FALSE(price_.IsRequesting());
  AnswerNext("1");
  (void)price_.GetValue();
  EXPECT_EQ(http_.Requests().size(), 2u);
  Finish();
  EXPECT_EQ(price_.GetValue(), 1.0);
}

TEST_F(TokenPriceTest, AnswerThatIsNoNumberStoresNothing) {
  // The reply has status 200, so it is the parsing that fails here, not the transfer.
  AnswerNext("$1");
  (void)price_.GetValue();
  Finish();
  EXPECT_FALSE(price_.HasValue());
  EXPECT_FALSE(price_.IsRequesting());
}

TEST_F(TokenPriceTest, ListenersHearOnlyValuesStoredAfterThey) {
  std::vector<double> early;
  std::vector<double> late;
  price_.AddListener(&early, [&](const double& value) { early.push_back(value); });
  AnswerNext("1.25");
  (void)price_.GetValue();
  Finish();
  // Added after 1.25 was stored; a new listener is not told the value already held.
  price_.AddListener(&late, [&](const double& value) { late.push_back(value); });
  EXPECT_TRUE(late.empty());

  AnswerNext("2");
  // One millisecond past the lifetime, so that the next read starts a fetch.
  harness_.SetUtcNow(price_.LastFetchMs() + 30001);
  (void)price_.GetValue();
  Finish();
  EXPECT_EQ(early, (std::vector<double>{1.25, 2.0}));
  EXPECT_EQ(late, (std::vector<double>{2.0}));

  // The vector's address is the key it was added under. Afterwards early stays at two entries
  // while late still receives 4.
  price_.RemoveListener(&early);
  AnswerNext("4");
  harness_.SetUtcNow(price_.LastFetchMs() + 30001);
  (void)price_.GetValue();
  Finish();
  EXPECT_EQ(early.size(), 2u);
  EXPECT_EQ(late.back(), 4.0);
}

TEST_F(TokenPriceTest, WithoutAnOracleAddressAReadFailsAtOnce) {
  // With no address the failure comes inside the read, so no frames are stepped.
  serverData_.urls.clear();
  EXPECT_EQ(price_.GetValue(), 0.0);
  EXPECT_FALSE(price_.IsRequesting());
  EXPECT_TRUE(http_.Requests().empty());
}

TEST(PriceText, ReadsOnlyPlainInvariantNumbers) {
  struct Case {
    const char* text;
    std::optional<double> price;
  };
  // The two extremes differ: "1e-400" underflows to zero and is a price, "1e400" overflows and is
  // none.
  const Case cases[] = {
      {" 1.5e-3 ", 0.0015}, {"2", 2.0},    {"-0.5", -0.5}, {"+3.", 3.0},  {".25", 0.25}, {"1E2", 100.0}, {"\t7\n", 7.0},
      {"1e-400", 0.0},      {"1,000", {}}, {"$1", {}},     {"", {}},      {"   ", {}},   {"1e", {}},     {"inf", {}},
      {"NaN", {}},          {"0x10", {}},  {"1.2.3", {}},  {"1e400", {}}, {".", {}},     {"1 2", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(net::ParsePriceText(c.text), c.price) << '"' << c.text << '"';
  }
}

}  // namespace

// The shop's token rate: prices the request receives while the shop
// listens become the web3 holder's rate; after it stops they do not.
#include "menus/shop/token_price_listener.h"

#include <string>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "net/testing/rest_fixture.h"
#include "platform/testing/fake_http.h"
#include "shell/services/web3_manager.h"

namespace menus {
namespace {

using platform::FakeHttpAnswer;
using platform::HttpMethod;

// Picks out the price request among those the fake HTTP layer gets.
constexpr const char* kOraclePath = "/price/";

class TokenPriceListenerTest : public ::testing::Test {
 protected:
  // Points the engine at fake HTTP and gives the server data a price address, so that the request
  // has somewhere to go in the test.
  TokenPriceListenerTest() {
    net_testing::ConfigureHosts(harness_->Facility<core::ClientSettings>());
    target_.target = BackendTarget::PROD;
    net_testing::UseHttp(harness_.GetEngine(), http_, target_);
    serverData_.urls["ORACLE"] = "https://oracle.test/price";
    SlotsOf(harness_.GetEngine()).serverData.Fill(serverData_);
  }

  // Asks for the price once more after the cached one expired, answered
  // with `body`.
  void FetchAnswered(const std::string& body) {
    // The answer is queued before Refresh, since the request goes out during that call.
    http_.Once(HttpMethod::Get, kOraclePath, FakeHttpAnswer::Reply(200, body));
    // Moves the clock 30001 ms past the last fetch so that the cached price has expired. The first
    // fetch has nothing cached and needs no move.
    if (web3_.m_TolkOracle.HasValue()) harness_.SetUtcNow(web3_.m_TolkOracle.LastFetchMs() + 30001);
    listener_.Refresh();
    (void)web3_.m_TolkOracle.GetValue();
    // A failed ASSERT here leaves only this helper; the test that called it runs on.
    ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  }

  // Declared first because the members below are built from its engine.
  engine::Harness harness_;
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingBackendTarget target_;
  core_testing::RecordingServerData serverData_;
  shell::Web3Manager& web3_ = harness_.GetEngine().CreateObject("Root").Add<shell::Web3Manager>();
  // Declared last, so it is destroyed first and its Stop runs while the engine still exists.
  TokenPriceListener listener_;
};

TEST_F(TokenPriceListenerTest, PricesReceivedWhileListeningBecomeTheRateAndStopEndsThat) {
  listener_.Listen(web3_);
  FetchAnswered("2.5");
  EXPECT_EQ(web3_.m_TolkToUSDConversion, 2.5);
  FetchAnswered("4");
  EXPECT_EQ(web3_.m_TolkToUSDConversion, 4.0);

  listener_.Stop();
  EXPECT_FALSE(listener_.IsListening());
  // The price is asked for directly here, because Refresh does nothing once the listener has
  // stopped.
  http_.Once(HttpMethod::Get, kOraclePath, FakeHttpAnswer::Reply(200, "9"));
  harness_.SetUtcNow(web3_.m_TolkOracle.LastFetchMs() + 30001);
  (void)web3_.m_TolkOracle.GetValue();
  ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  EXPECT_EQ(web3_.m_TolkOracle.GetValue(), 9.0) << "the request itself got the price";
  // The rate stays at 4 although the request now holds 9: Stop cuts the link, not the request.
  EXPECT_EQ(web3_.m_TolkToUSDConversion, 4.0);
}

TEST_F(TokenPriceListenerTest, RefreshAsksOnlyWhileListeningAndACopyStartsIdle) {
  listener_.Refresh();
  EXPECT_TRUE(http_.Requests().empty()) << "not listening: nothing to ask for";
  listener_.Listen(web3_);
  // Copied while the source is listening; an idle source would prove nothing.
  const TokenPriceListener copy(listener_);
  EXPECT_FALSE(copy.IsListening());
  http_.Once(HttpMethod::Get, kOraclePath, FakeHttpAnswer::Reply(200, "1.5"));
  listener_.Refresh();
  // Checked before the engine is stepped, so the request has to be out by the time Refresh
  // returns.
  EXPECT_EQ(http_.Requests().size(), 1u);
  ASSERT_TRUE(harness_.StepUntil([&] { return http_.Pending() == 0; }, 100));
  EXPECT_EQ(web3_.m_TolkToUSDConversion, 1.5);
}

}  // namespace
}  // namespace menus

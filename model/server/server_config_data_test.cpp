/*
 * Holds the configuration's rules in place: the version window, maintenance time, feature switches
 * and URL fallback. Each case fills a fresh configuration in memory, mostly through a helper that
 * creates the platform's entry on first use, then asks the rule under test. No JSON is read here.
 */
#include "model/server/server_config_data.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "model/testing/error_lines.h"

namespace Model {
namespace {

class ServerConfigDataTest : public ::testing::Test {
 protected:
  // Calling this is itself a change: once the entry exists, it replaces the base settings as the
  // current ones, even if all its values are defaults.
  ServerConfigData::Settings& Platform() {
    if (!config_.m_Settings) config_.m_Settings.emplace();
    return (*config_.m_Settings)[std::string(ServerConfigData::kBuildPrefix)];
  }

  engine::Harness harness_;
  ServerConfigData config_;
};

TEST_F(ServerConfigDataTest, TheVersionWindowHoldsItsBoundsAndEqualPrefixes) {
  Platform().m_VersionLastValid = "1.2.0";
  Platform().m_VersionCurrent = "1.4.0";
  struct Case {
    const char* version;
    bool valid;
  };
  // Both bounds are included. "1.4" and "1.2" pass because only the shared leading parts are
  // compared, while "1.4.1" differs from 1.4.0 in its third part.
  const Case cases[] = {{"1.3.7", true}, {"1.4", true}, {"1.2", true}, {"1.1.9", false}, {"1.4.1", false}};
  for (const Case& c : cases) EXPECT_EQ(config_.IsVersionValid(c.version), c.valid) << c.version;
  EXPECT_TRUE(model_testing::ErrorLines(harness_).empty());
}

TEST_F(ServerConfigDataTest, AVersionPartThatIsNoNumberIsRefusedWithAnErrorLine) {
  Platform().m_VersionLastValid = "1.2.0";
  Platform().m_VersionCurrent = "1.4.0";
  EXPECT_FALSE(config_.IsVersionValid("1.x"));
  // One line only, since the check stops at the application's version and leaves the window
  // unparsed.
  EXPECT_EQ(model_testing::ErrorLines(harness_).size(), 1u);
  EXPECT_FALSE(ServerConfigData::ParseVersion("1..2"));
  EXPECT_FALSE(ServerConfigData::ParseVersion(""));
  // from_chars alone would accept the minus sign, so this holds the separate check in
  // ParseVersion.
  EXPECT_FALSE(ServerConfigData::ParseVersion("1.-2"));
  EXPECT_EQ(ServerConfigData::ParseVersion("10.0.3"), (std::vector<int32_t>{10, 0, 3}));
}

TEST_F(ServerConfigDataTest, TheBaseMaintenanceTimeOverridesThePlatformsAndOnlyAPastTimeIsDue) {
  struct Case {
    int64_t base;
    int64_t platform;
    int64_t effective;
  };
  // With base 0 the platform's 5000 applies; with base 7000 the base wins.
  for (const Case& c : {Case{0, 5000, 5000}, Case{7000, 5000, 7000}}) {
    config_.m_BaseSettings.m_MaintenanceTime = c.base;
    Platform().m_MaintenanceTime = c.platform;
    EXPECT_EQ(config_.GetMaintenanceTime(), c.effective);
  }
  // Drops the platform's 5000 left over from the loop; otherwise it would take effect for base
  // times of 0 or less and count as due.
  config_.m_Settings.reset();
  for (const int64_t time : {int64_t{0}, int64_t{-5}}) {
    config_.m_BaseSettings.m_MaintenanceTime = time;
    EXPECT_FALSE(config_.IsInMaintenance(1'700'000'000'000));
  }
  // 1 is the smallest time that counts as planned, and it is due only when now is later.
  config_.m_BaseSettings.m_MaintenanceTime = 1;
  EXPECT_TRUE(config_.IsInMaintenance(1'700'000'000'000));
  EXPECT_FALSE(config_.IsInMaintenance(1)) << "a time not yet passed is not due";
}

TEST_F(ServerConfigDataTest, AFeatureNeedsItsFlagInTheBaseAndThePlatformSettings) {
  config_.m_BaseSettings.m_Flags.m_FiatPurchases = true;
  EXPECT_TRUE(config_.IsFiatPurchasesEnabled()) << "no platform entry runs on the base settings";
  // Creates the platform entry, so the base flag alone is no longer enough.
  Platform().m_Flags.m_FiatPurchases = false;
  EXPECT_FALSE(config_.IsFiatPurchasesEnabled());
  // The opposite case: the platform's flag cannot switch on what the base leaves off.
  config_.m_BaseSettings.m_Flags.m_Web3Wallet = false;
  Platform().m_Flags.m_Web3Wallet = true;
  EXPECT_FALSE(config_.IsWalletEnabled());
  config_.m_BaseSettings.m_Flags.m_Web3MintBurn = true;
  Platform().m_Flags.m_Web3MintBurn = true;
  EXPECT_TRUE(config_.IsMintBurnEnabled());
  EXPECT_FALSE(config_.IsWeb3PurchasesEnabled());
}

TEST_F(ServerConfigDataTest, AMissingUrlFallsBackToTheDefaultUnformatted) {
  config_.m_Urls.emplace();
  (*config_.m_Urls)["DEFAULT"] = "https://example.org/{0}";
  (*config_.m_Urls)["TOLK_MINT"] = "https://mint.example.org/{0}/{1}";
  EXPECT_EQ(config_.GetURL(ServerConfigData::UrlKey::TOLK_MINT, {"a", "b"}), "https://mint.example.org/a/b");
  // LEGAL has no entry, so the default comes back with its placeholder intact although an argument
  // was given.
  EXPECT_EQ(config_.GetURL(ServerConfigData::UrlKey::LEGAL, {"a"}), "https://example.org/{0}");
  // With the default gone as well, no URL is left to return.
  config_.m_Urls->Remove("DEFAULT");
  EXPECT_EQ(config_.GetURL(ServerConfigData::UrlKey::LEGAL), std::nullopt);
}

}  // namespace
}  // namespace Model

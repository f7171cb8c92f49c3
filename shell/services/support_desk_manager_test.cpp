// The support desk is installed from the settings and shows its screen with
// the same configuration; the platform id never reaches the journal.
#include "shell/services/support_desk_manager.h"

#include <gtest/gtest.h>

#include "core/settings/client_settings.h"
#include "engine/core/harness.h"
#include "net/testing/rest_fixture.h"
#include "platform/support/fake_support_desk.h"

namespace shell {
namespace {

// Long and distinctive, so finding it anywhere in the journal can only mean that the setting was
// written there.
constexpr const char* kPlatformId = "skarnholdgame_supportdesk_12345678901234567-0123456789abcde";

TEST(SupportDesk, InstallsAndShowsWithTheSameConfiguration) {
  engine::Harness harness;
  core::ClientSettings& settings = harness->Facility<core::ClientSettings>();
  settings.Override(SupportDeskManager::kPlatformIdSetting, kPlatformId);
  settings.Override(SupportDeskManager::kDomainSetting, "help.skarnhold.test");
  platform::FakeSupportDesk desk(harness.GetJournal());
  auto& manager = harness->CreateObject("support").Add<SupportDeskManager>();
  manager.Install(desk);
  // Spelled out rather than taken from `BuildConfiguration`, so a change to the configuration
  // makes this test fail.
  const platform::SupportConfiguration expected = {{"screenOrientation", 11}, {"enableLogging", std::string("true")}};
  ASSERT_TRUE(desk.Installed());
  EXPECT_EQ(desk.Domain(), "help.skarnhold.test");
  EXPECT_EQ(desk.InstallConfiguration(), expected);
  manager.OpenSupportDesk();
  ASSERT_EQ(desk.Shown().size(), 1u);
  // The screen gets its own copy of the configuration on opening; both must match the one expected
  // value.
  EXPECT_EQ(desk.Shown()[0], expected);
  // The fake desk writes to this same journal, so the search covers the whole run, installation
  // and opening included.
  EXPECT_FALSE(net_testing::JournalHolds(harness.GetJournal(), kPlatformId));
}

TEST(SupportDesk, WithoutItsSettingsNothingIsInstalled) {
  engine::Harness harness;
  core::ClientSettings& settings = harness->Facility<core::ClientSettings>();
  // Removes just one of the two settings and gives the other a value, to show that a single
  // missing one is enough to stop the installation.
  settings.Remove(SupportDeskManager::kPlatformIdSetting);
  settings.Override(SupportDeskManager::kDomainSetting, "help.skarnhold.test");
  platform::FakeSupportDesk desk(harness.GetJournal());
  auto& manager = harness->CreateObject("support").Add<SupportDeskManager>();
  manager.Install(desk);
  EXPECT_FALSE(desk.Installed());
  // The error line names neither value and appears once for the one attempt.
  EXPECT_EQ(harness.GetJournal().Count("game", "The support desk has no platform id or domain in the settings"), 1u);
}

}  // namespace
}  // namespace shell

#include "platform/support/fake_support_desk.h"

#include <gtest/gtest.h>

#include "engine/core/journal.h"
#include "platform/testing/journal_checks.h"

namespace platform {
namespace {

const SupportConfiguration kConfiguration = {{"screenOrientation", 11}, {"enableLogging", std::string("true")}};
const std::string kPlatformId = "skarnhold_app_20240101000000000-0123456789abcde";

TEST(FakeSupportDesk, InstallsOnceThenShowsWithTheConfiguration) {
  engine::Journal journal;
  FakeSupportDesk desk(journal);
  desk.Install(kPlatformId, "support.example.test", kConfiguration);
  desk.ShowSupport(kConfiguration);
  EXPECT_TRUE(desk.Installed());
  EXPECT_EQ(desk.Domain(), "support.example.test");
  EXPECT_EQ(desk.InstallConfiguration(), kConfiguration);
  ASSERT_EQ(desk.Shown().size(), 1u);
  EXPECT_EQ(journal.Find("support", "ShowSupport")[0].Field("screenOrientation"), "11");
  EXPECT_TRUE(test_support::JournalHides(journal, kPlatformId));
}

TEST(FakeSupportDesk, RefusesAShowBeforeInstallingAndAnIncompleteInstall) {
  engine::Journal journal;
  FakeSupportDesk desk(journal);
  desk.ShowSupport(kConfiguration);
  desk.Install("", "support.example.test", kConfiguration);
  desk.Install(kPlatformId, "", kConfiguration);
  EXPECT_FALSE(desk.Installed());
  EXPECT_TRUE(desk.Shown().empty());
  EXPECT_EQ(journal.CountAtLeast(engine::Level::Error), 3u);
  EXPECT_TRUE(test_support::JournalHides(journal, kPlatformId));
}

}  // namespace
}  // namespace platform

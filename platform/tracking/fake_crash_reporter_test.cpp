/*
 * Feeds the reporter a plain, a nested and a null exception and compares the stored reports with
 * the journal. No frame is stepped, as every call takes effect at once.
 */
#include "platform/tracking/fake_crash_reporter.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/journal.h"
#include "platform/script/scripted_outcome.h"

namespace platform {
namespace {

TEST(FakeCrashReporter, RecordsTheFatalSettingAndEachExceptionWithItsNestedMessages) {
  engine::Journal journal;
  FakeCrashReporter reporter(journal);
  EXPECT_FALSE(reporter.UncaughtAreFatal());
  reporter.SetReportUncaughtExceptionsAsFatal(true);
  EXPECT_TRUE(reporter.UncaughtAreFatal());
  reporter.LogException(std::make_exception_ptr(std::logic_error("bad state")));
  // Nested errors form one report with two messages, not two reports.
  reporter.LogException(NestedError({"Loading failed", "file missing"}));
  reporter.LogException(nullptr);
  EXPECT_EQ(reporter.Reports(),
            (std::vector<std::vector<std::string>>{{"bad state"}, {"Loading failed", "file missing"}}));
  EXPECT_EQ(journal.Count("crash", "LogException"), 3u) << "two reports and the warning about the empty one";
  // Only the null exception warns; real reports are journalled as Info.
  EXPECT_EQ(journal.CountAtLeast(engine::Level::Warning), 1u);
}

}  // namespace
}  // namespace platform

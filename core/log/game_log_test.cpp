#include "core/log/game_log.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "platform/tracking/fake_crash_reporter.h"

namespace {

class GameLogTest : public ::testing::Test {
 protected:
  void SetUp() override { slots_.FillAll(harness_.GetEngine()); }

  std::size_t JournalErrors() {
    std::size_t errors = 0;
    // Filters by level as well, so entries of other levels on the "game" channel do not count.
    for (const auto& entry : harness_.GetJournal().Find("game")) errors += entry.level == engine::Level::Error ? 1 : 0;
    return errors;
  }

  engine::Harness harness_;
  core_testing::RecordingSlots slots_;
};

TEST_F(GameLogTest, ErrorWithoutStackTraceIsOneEntryAndOneEvent) {
  GameUtils::GameLog::LogError("Failed receiving PlayerData");
  EXPECT_EQ(JournalErrors(), 1u);
  EXPECT_EQ(slots_.tracking.errors, (std::vector<std::string>{"Failed receiving PlayerData"}));
}

TEST_F(GameLogTest, ErrorWithStackTraceIsTwoEntriesAndTwoEvents) {
  GameUtils::GameLog::LogError("Failed receiving PlayerData", true);
  EXPECT_EQ(JournalErrors(), 2u);
  ASSERT_EQ(slots_.tracking.errors.size(), 2u);
  // The message comes first; the second event is the stack trace text, which is not compared here.
  EXPECT_EQ(slots_.tracking.errors[0], "Failed receiving PlayerData");
}

TEST_F(GameLogTest, InformationAndWarningsWriteNothing) {
  GameUtils::GameLog::Log("Floor distance: 3");
  GameUtils::GameLog::LogWarning("no translation", true);
  EXPECT_TRUE(harness_.GetJournal().Entries().empty());
  EXPECT_TRUE(slots_.tracking.errors.empty());
}

TEST_F(GameLogTest, ErrorWithoutTrackingServiceStillReachesTheJournal) {
  // The recorder object lives on but is out of its slot, so its list must stay empty while the
  // journal still gets the error.
  SlotsOf(harness_.GetEngine()).tracking.Clear();
  GameUtils::GameLog::LogError("lonely");
  EXPECT_EQ(JournalErrors(), 1u);
  EXPECT_TRUE(slots_.tracking.errors.empty());
}

TEST_F(GameLogTest, ExceptionsGoToTheCrashReporter) {
  platform::FakeCrashReporter crashes(harness_.GetJournal());
  GameUtils::LogException(std::make_exception_ptr(std::runtime_error("lost the board")));
  // The reporter exists but is not in its slot yet, so the exception leaves a "core" entry about
  // the lacking service instead of a report.
  EXPECT_EQ(harness_.GetJournal().Count("core", "crash reporter"), 1u);

  SlotsOf(harness_.GetEngine()).crashReporter.Fill(crashes);
  GameUtils::LogException(std::make_exception_ptr(std::runtime_error("lost the board")));
  ASSERT_EQ(crashes.Reports().size(), 1u);
  EXPECT_EQ(crashes.Reports()[0], (std::vector<std::string>{"lost the board"}));
  // The reporter is a local and ends before the fixture's harness, so the slot is emptied first.
  SlotsOf(harness_.GetEngine()).crashReporter.Clear();
}

}  // namespace

/*
 * Pins TolkDate's conversions, texts and day starts, and SecondsUntil, mostly on a harness whose
 * UTC clock and local offset are set by hand. As long as no server clock is filled, the harness
 * clock serves as the server's time. The last test fills the slot and moves the two clocks apart.
 * Most dates are built from one Monday at 00:00 UTC, so the expected values can be worked out by
 * adding hours and days.
 */
#include "core/time/tolk_date.h"

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/testing/recording_slots.h"
#include "core/time/server_time_utils.h"
#include "engine/core/harness.h"

namespace {

// 2024-03-04 is a Monday.
constexpr std::int64_t kMonday2024_03_04 = 1709510400000;
constexpr std::int64_t kHour = 3'600'000;
constexpr std::int64_t kMinute = 60'000;

// Runs without a harness: a default date uses UTC and so never asks an engine for the offset.
TEST(TolkDateTest, DefaultIsTheUnixEpochInUtc) {
  const TolkDate date;
  EXPECT_TRUE(date.m_ValidDate);
  EXPECT_EQ(date.m_EpochTime, 0);
  EXPECT_EQ(date.m_Date, DateTime::FromUnixMs(0, DateKind::Utc));
  EXPECT_EQ(date.ToDateString(), "1/1/1970");
  EXPECT_EQ(date.ToTimeString(), "00:00:00");
}

TEST(TolkDateTest, RemainingTimeTexts) {
  // The cases sit on both sides of each change of unit: 60, 3600 and 216000 seconds.
  const struct {
    double seconds;
    const char* text;
  } cases[] = {
      {59.9, "59s"},   {60, "1m"},          {61, "1m 1s"},      {3599, "59m 59s"}, {3600, "1h"}, {3660, "1h 1m"},
      {180000, "50h"}, {215999, "59h 59m"}, {216000, "2d 12h"}, {259200, "3d"},    {0, "0s"},    {-0.5, "-1s"},
  };
  for (const auto& c : cases) EXPECT_EQ(TolkDate::RemainingTimeText(c.seconds), c.text) << c.seconds;
}

TEST(TolkDateTest, RemainingTimeTextCountsFromTheServerClock) {
  engine::Harness h;
  h.SetUtcNow(kMonday2024_03_04);
  const TolkDate date(kMonday2024_03_04 + 61'000, false);
  EXPECT_EQ(date.GetRemainingTimeText(), "1m 1s");
}

TEST(TolkDateTest, FieldsAndTextsFromEpochMilliseconds) {
  engine::Harness h;
  // 3,723,000 ms are 3,600,000 + 120,000 + 3,000: one hour, two minutes and three seconds.
  const TolkDate date(3'723'000, false);
  EXPECT_EQ(date.ToTimeString(), "01:02:03");
  const TolkDate march(kMonday2024_03_04 + 9 * kHour + 7 * kMinute, false);
  EXPECT_EQ(march.ToDateString(), "4/3/2024");
  EXPECT_EQ(march.ToLocalDateTimeString(), "04/03/2024 09:07");
  EXPECT_EQ(march.ToLocalDateAtTimeString(), "4/3/2024 at 9:07");
  // Holds because the date is kept in UTC; a local date's clock value differs from its epoch time
  // by the offset.
  EXPECT_EQ(TolkDate::ToEpochMs(march.m_Date), march.m_EpochTime);
}

TEST(TolkDateTest, LocalTimeEastOfUtcShowsTheLocalHourAndKeepsTheInstant) {
  engine::Harness h;
  // Must come before the local date is built, since the constructor reads the offset.
  h.SetLocalOffset(2 * kHour);
  // 23:30 UTC plus two hours is 01:30 on the 5th, so the day changes along with the hour.
  const std::int64_t instant = kMonday2024_03_04 + 23 * kHour + 30 * kMinute;
  const TolkDate local(instant, true);
  EXPECT_EQ(local.m_EpochTime, instant);
  EXPECT_EQ(local.m_Day, 5);
  EXPECT_EQ(local.m_Hour, 1);
  EXPECT_EQ(local.ToLocalDateTimeString(), "05/03/2024 01:30");
  EXPECT_EQ(local.ToLocalDateAtTimeString(), "5/3/2024 at 1:30");

  // The same instant held in UTC: the fields stay at hour 23, and the offset is added only when
  // the local text is made.
  const TolkDate utc(instant, false);
  EXPECT_EQ(utc.m_Hour, 23);
  EXPECT_EQ(utc.ToLocalDateTimeString(), "05/03/2024 01:30");
}

TEST(TolkDateTest, FieldsThatFormNoDateKeepThePreviousDate) {
  engine::Harness h;
  TolkDate date(kMonday2024_03_04, false);
  const DateTime before = date.m_Date;
  // Writing the fields alone changes nothing else; the check happens in RefreshFromFields.
  date.m_Day = 31;
  date.m_Month = 2;
  date.RefreshFromFields();
  EXPECT_FALSE(date.m_ValidDate);
  EXPECT_EQ(date.m_Date, before);
  EXPECT_EQ(date.m_EpochTime, kMonday2024_03_04);

  // The month is still 2 from the refused attempt, and 2024 is a leap year, so 29 February is
  // valid: four days before 4 March.
  date.m_Day = 29;
  date.RefreshFromFields();
  EXPECT_TRUE(date.m_ValidDate);
  EXPECT_EQ(date.m_EpochTime, kMonday2024_03_04 - 4 * 86'400'000);
}

TEST(TolkDateTest, PadTwoDigits) {
  EXPECT_EQ(TolkDate::PadTwoDigits(7), "07");
  EXPECT_EQ(TolkDate::PadTwoDigits(12), "12");
  EXPECT_EQ(TolkDate::PadTwoDigits(-5), "-5");
  EXPECT_EQ(TolkDate::PadTwoDigits(2024), "2024");
}

TEST(TolkDateTest, DayStartsFromTheServerClock) {
  engine::Harness h;
  // Covers both ends of the week: late on a Monday the answer is a full week on from that day's
  // start, while one millisecond before Monday it is that very Monday.
  const struct {
    std::int64_t now;
    std::int64_t nextMonday;
  } cases[] = {
      {kMonday2024_03_04 + 23 * kHour + 59 * kMinute, kMonday2024_03_04 + 7 * 86'400'000},
      {kMonday2024_03_04 - 86'400'000, kMonday2024_03_04},                           // Sunday 00:00
      {kMonday2024_03_04 + 86'400'000 + kHour, kMonday2024_03_04 + 7 * 86'400'000},  // Tuesday
      {kMonday2024_03_04 - 1, kMonday2024_03_04},                                    // Sunday 23:59:59.999
  };
  for (const auto& c : cases) {
    h.SetUtcNow(c.now);
    EXPECT_EQ(TolkDate::GetNextMondayEpochMs(), c.nextMonday) << c.now;
  }

  // An hour in the middle of the day shows that the time is cut off and not carried along.
  h.SetUtcNow(kMonday2024_03_04 + 13 * kHour);
  EXPECT_EQ(TolkDate::GetTodayStartEpochMs(), kMonday2024_03_04);
  EXPECT_EQ(TolkDate::GetDayStartEpochMs(0), TolkDate::GetTodayStartEpochMs());
  EXPECT_EQ(TolkDate::GetDayStartEpochMs(1), TolkDate::GetNextDayStartEpochMs());
  EXPECT_EQ(TolkDate::GetDayStartEpochMs(-2), kMonday2024_03_04 - 2 * 86'400'000);
}

TEST(ServerTimeUtilsTest, SecondsUntilFollowsTheServerClockNotTheDevice) {
  engine::Harness h;
  h.SetUtcNow(kMonday2024_03_04);
  const DateTime target = DateTime::FromUnixMs(kMonday2024_03_04 + 90'000, DateKind::Utc);
  // The server clock slot is still empty, so the time comes from the harness clock set above.
  EXPECT_DOUBLE_EQ(ServerTimeUtils::SecondsUntil(target), 90.0);
  EXPECT_DOUBLE_EQ(ServerTimeUtils::SecondsUntil(DateTime::FromUnixMs(kMonday2024_03_04 + 1500, DateKind::Utc)), 1.5);

  core_testing::RecordingServerClock server;
  server.nowMs = kMonday2024_03_04;
  SlotsOf(h.GetEngine()).serverClock.Fill(server);
  // From here the harness clock runs an hour ahead and then an hour behind, and the result must
  // stay at 90 both times.
  h.SetUtcNow(kMonday2024_03_04 + kHour);
  EXPECT_DOUBLE_EQ(ServerTimeUtils::SecondsUntil(target), 90.0);
  h.SetUtcNow(kMonday2024_03_04 - kHour);
  EXPECT_DOUBLE_EQ(ServerTimeUtils::SecondsUntil(target), 90.0);
  // The server is now 120 seconds past the start and the target is at 90, so the date lies 30
  // seconds back.
  server.nowMs = kMonday2024_03_04 + 120'000;
  EXPECT_DOUBLE_EQ(ServerTimeUtils::SecondsUntil(target), -30.0);
}

}  // namespace

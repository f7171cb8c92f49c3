// `TolkDate`: the date value of every countdown and date text of the game.
// It keeps its calendar parts as plain fields, converts to and from epoch
// milliseconds (the backend's dates), measures the time left against the
// server clock and writes short texts. Its static members give the epoch
// milliseconds of server day starts (00:00 UTC; weeks start on Monday).
#pragma once

#include <cstdint>
#include <string>

#include "core/time/date_time.h"

class TolkDate {
 public:
  int32_t m_Day = 1;
  int32_t m_Month = 1;
  int32_t m_Year = 1970;
  int32_t m_Hour = 0;
  int32_t m_Minute = 0;
  int32_t m_Second = 0;
  DateTime m_Date;
  // The date is held in the device's local time instead of UTC.
  bool m_UseLocalTime = false;
  // Whether the last set-up produced a real calendar date.
  bool m_ValidDate = false;
  std::int64_t m_EpochTime = 0;

  // 1 January 1970 00:00:00 UTC.
  TolkDate();
  TolkDate(std::int64_t epochMs, bool useLocalTime);

  void SetEpochMs(std::int64_t epochMs);
  // Builds the date and epoch time from the six fields. Fields that form no
  // calendar date clear m_ValidDate and keep the previous date.
  void RefreshFromFields();

  double GetSecondsRemaining() const;
  // "42s", "5m 12s", "59h 3m", "2d 12h"; see RemainingTimeText.
  std::string GetRemainingTimeText() const;
  // Day/month/year of the fields, no leading zeros ("5/3/2024").
  std::string ToDateString() const;
  // The local date and time, two-digit parts ("05/03/2024 09:07").
  std::string ToLocalDateTimeString() const;
  // The local date "at" the time, no leading zeros but the minute's
  // ("5/3/2024 at 9:07").
  std::string ToLocalDateAtTimeString() const;
  // Hour:minute:second of the fields, two digits each ("01:02:03").
  std::string ToTimeString() const;

  // The text of a remaining time of `seconds`: below a minute whole seconds;
  // below an hour minutes and seconds; below 60 hours hours and minutes;
  // beyond that days and hours. The second part only when it is above 0.
  static std::string RemainingTimeText(double seconds);
  // "0" before a one-character decimal text (7 gives 07, -5 gives -5).
  static std::string PadTwoDigits(int32_t value);
  // The date's clock value as epoch milliseconds (its kind is ignored).
  static std::int64_t ToEpochMs(const DateTime& date);
  // 00:00 UTC of today, of the day `days` from today, of tomorrow and of the
  // next Monday (seven days on when today is Monday), by the server clock.
  static std::int64_t GetTodayStartEpochMs();
  static std::int64_t GetDayStartEpochMs(int32_t days);
  static std::int64_t GetNextDayStartEpochMs();
  static std::int64_t GetNextMondayEpochMs();

 private:
  DateTime LocalDate() const;
};

/*
 * Converts between epoch milliseconds and calendar fields, writes dates and remaining times as
 * text, and finds day starts. SetEpochMs goes from the instant to the fields and RefreshFromFields
 * goes back; both read m_UseLocalTime, so it must be set before either runs. m_EpochTime holds the
 * UTC instant, while m_Date and the fields follow the chosen clock. After writing to a field, call
 * RefreshFromFields, or m_Date and m_EpochTime keep the old date.
 */
#include "core/time/tolk_date.h"

#include <cmath>

#include "core/time/server_now.h"
#include "core/time/server_time_utils.h"
#include "engine/core/engine.h"

namespace {

// The device's offset from UTC (the current engine's wall clock).
std::int64_t LocalOffsetMs() {
  engine::Engine* engine = engine::Engine::Current();
  // Without an engine the offset is 0, so local time and UTC are the same.
  return engine != nullptr ? engine->GetClock().LocalOffsetMs() : 0;
}

bool IsCalendarDate(const engine::CivilTime& civil) {
  // The day has only a lower bound here, since its upper one depends on the month and the year.
  if (civil.year < 1 || civil.year > 9999 || civil.month < 1 || civil.month > 12 || civil.day < 1 || civil.hour < 0 ||
      civil.hour > 23 || civil.minute < 0 || civil.minute > 59 || civil.second < 0 || civil.second > 59) {
    return false;
  }
  // A day past the month's end comes back as another date.
  const engine::CivilTime back = engine::ToCivil(engine::FromCivil(civil));
  // 31 February 2024 comes back as 2 March, so month and day differ and the date is refused.
  return back.year == civil.year && back.month == civil.month && back.day == civil.day;
}

// Floor rounds down for negative values too: -0.5 gives "-1", where a plain cast would give "0".
std::string Number(double value) { return std::to_string(static_cast<std::int64_t>(std::floor(value))); }

// Cuts to 00:00 of the UTC day, since the milliseconds are split into calendar parts with no
// offset added.
std::int64_t DayStartMs(std::int64_t unixMs) {
  engine::CivilTime civil = engine::ToCivil(unixMs);
  civil.hour = 0;
  civil.minute = 0;
  civil.second = 0;
  civil.millisecond = 0;
  return engine::FromCivil(civil);
}

std::string Join(const std::string& first, const char* unit, double second, const char* secondUnit) {
  // Tests the floored value, so 60.5 seconds read "1m" and not "1m 0s".
  if (std::floor(second) > 0) return first + unit + " " + Number(second) + secondUnit;
  return first + unit;
}

}  // namespace

// The field defaults already spell 1 January 1970; this turns them into a valid date of kind Utc.
TolkDate::TolkDate() { RefreshFromFields(); }

TolkDate::TolkDate(std::int64_t epochMs, bool useLocalTime) : m_UseLocalTime(useLocalTime) { SetEpochMs(epochMs); }

void TolkDate::SetEpochMs(std::int64_t epochMs) {
  m_EpochTime = epochMs;
  m_Date = DateTime::FromUnixMs(epochMs, DateKind::Unspecified);
  // Only the clock value is shifted; m_EpochTime above keeps the true instant. With an offset of
  // two hours, 23:30 UTC becomes 01:30 on the next day.
  if (m_UseLocalTime) m_Date = DateTime::FromUnixMs(epochMs + LocalOffsetMs(), DateKind::Local);
  m_ValidDate = true;
  // Taken from the shifted clock, so the fields show local parts for a local date. They have no
  // milliseconds, so a later RefreshFromFields drops the fraction of a second.
  const engine::CivilTime civil = m_Date.Civil();
  m_Year = civil.year;
  m_Month = civil.month;
  m_Day = civil.day;
  m_Hour = civil.hour;
  m_Minute = civil.minute;
  m_Second = civil.second;
}

void TolkDate::RefreshFromFields() {
  engine::CivilTime civil;
  civil.year = m_Year;
  civil.month = m_Month;
  civil.day = m_Day;
  civil.hour = m_Hour;
  civil.minute = m_Minute;
  civil.second = m_Second;
  // Leaves before m_Date and m_EpochTime are touched; the refused values stay in the fields.
  if (!IsCalendarDate(civil)) {
    m_ValidDate = false;
    return;
  }
  m_ValidDate = true;
  const std::int64_t clockMs = engine::FromCivil(civil);
  m_Date = DateTime::FromUnixMs(clockMs, m_UseLocalTime ? DateKind::Local : DateKind::Utc);
  // The reverse of SetEpochMs: the fields hold local time, so the offset comes off to get back to
  // UTC.
  m_EpochTime = m_UseLocalTime ? clockMs - LocalOffsetMs() : clockMs;
}

double TolkDate::GetSecondsRemaining() const { return ServerTimeUtils::SecondsUntil(m_Date); }

std::string TolkDate::GetRemainingTimeText() const { return RemainingTimeText(GetSecondsRemaining()); }

std::string TolkDate::RemainingTimeText(double s) {
  // Negative times end up here too, whatever their size: -90 gives "-90s".
  if (s < 60.0) return Number(s) + "s";
  if (s < 3600.0) return Join(Number(s / 60.0), "m", std::fmod(s, 60.0), "s");
  // 216000 seconds are 60 hours, so hours run on past a day: 180000 gives "50h".
  if (s < 216000.0) return Join(Number(s / 3600.0), "h", std::fmod(s / 60.0, 60.0), "m");
  // 216000 / 86400 is 2.5, giving "2d"; the 60 hours modulo 24 leave 12, giving "2d 12h".
  return Join(Number(s / 86400.0), "d", std::fmod(s / 3600.0, 24.0), "h");
}

std::string TolkDate::ToDateString() const {
  return std::to_string(m_Day) + "/" + std::to_string(m_Month) + "/" + std::to_string(m_Year);
}

DateTime TolkDate::LocalDate() const {
  // A local date already has the offset in it; adding it again would shift the time twice.
  if (m_Date.kind == DateKind::Local) return m_Date;
  // Utc and Unspecified are both taken as UTC here, which matters because SetEpochMs marks its UTC
  // dates Unspecified.
  return {m_Date.ticks + LocalOffsetMs() * DateTime::kTicksPerMs, DateKind::Local};
}

std::string TolkDate::ToLocalDateTimeString() const {
  const engine::CivilTime local = LocalDate().Civil();
  return PadTwoDigits(local.day) + "/" + PadTwoDigits(local.month) + "/" + PadTwoDigits(local.year) + " " +
         PadTwoDigits(local.hour) + ":" + PadTwoDigits(local.minute);
}

// The minute keeps two digits: "9:7" would not read as a time.
std::string TolkDate::ToLocalDateAtTimeString() const {
  const engine::CivilTime local = LocalDate().Civil();
  return std::to_string(local.day) + "/" + std::to_string(local.month) + "/" + std::to_string(local.year) + " at " +
         std::to_string(local.hour) + ":" + PadTwoDigits(local.minute);
}

std::string TolkDate::ToTimeString() const {
  // The "00" numeric format: at least two digits, a minus sign before them.
  const auto twoDigits = [](int32_t value) {
    // Widened before the sign is turned, because the smallest int32_t has no positive counterpart
    // of its own width.
    std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    // The sign is added after padding, so -5 gives "-05", unlike PadTwoDigits.
    return value < 0 ? "-" + digits : digits;
  };
  return twoDigits(m_Hour) + ":" + twoDigits(m_Minute) + ":" + twoDigits(m_Second);
}

std::string TolkDate::PadTwoDigits(int32_t value) {
  std::string text = std::to_string(value);
  if (text.size() == 1) text.insert(0, 1, '0');
  return text;
}

std::int64_t TolkDate::ToEpochMs(const DateTime& date) { return date.ClockMs(); }

std::int64_t TolkDate::GetTodayStartEpochMs() { return DayStartMs(ServerNowMs()); }

std::int64_t TolkDate::GetDayStartEpochMs(int32_t days) {
  // UTC days are all 24 hours long here, so the shift lands at the same time of the target day
  // before the cut. A negative `days` goes back.
  return DayStartMs(ServerNowMs() + static_cast<std::int64_t>(days) * kMsPerDay);
}

std::int64_t TolkDate::GetNextDayStartEpochMs() { return GetDayStartEpochMs(1); }

std::int64_t TolkDate::GetNextMondayEpochMs() {
  const std::int64_t now = ServerNowMs();
  // With Monday as 1, Tuesday gives 6 and Sunday gives 1. Monday itself gives 0, which the next
  // line raises to 7 so that the result is never today.
  int daysAhead = (8 - engine::ToCivil(now).weekday) % 7;
  if (daysAhead == 0) daysAhead = 7;
  return DayStartMs(now + daysAhead * kMsPerDay);
}

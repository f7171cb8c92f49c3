// `DateTime`: a calendar date-time as the game's dates hold it: 100-nanosecond
// ticks since 0001-01-01 00:00 and a kind saying whether the clock value is
// UTC, the device's local time or unspecified. Arithmetic on two values
// works on the ticks and ignores the kinds.
#pragma once

#include <cstdint>

#include "engine/core/wall_clock.h"

enum class DateKind : std::uint8_t { Unspecified, Utc, Local };

struct DateTime {
  static constexpr std::int64_t kTicksPerMs = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  // The ticks of 1970-01-01 00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  std::int64_t ticks = kUnixEpochTicks;
  DateKind kind = DateKind::Unspecified;

  static DateTime FromUnixMs(std::int64_t unixMs, DateKind kind) {
    return {kUnixEpochTicks + unixMs * kTicksPerMs, kind};
  }
  // The clock value as milliseconds since 1970-01-01 00:00 of the same clock
  // (truncated toward zero).
  std::int64_t ClockMs() const { return (ticks - kUnixEpochTicks) / kTicksPerMs; }
  engine::CivilTime Civil() const { return engine::ToCivil(ClockMs()); }

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

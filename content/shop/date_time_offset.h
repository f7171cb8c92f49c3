// `DateTimeOffset`: a date-time as backend documents carry it, a clock value
// with its offset from UTC. JSON holds it as ISO 8601 text: date, "T", time,
// fractional seconds only when they are not zero (up to seven digits, no
// trailing zeros), then "Z" for a zero offset or "+hh:mm" / "-hh:mm".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sim/json/json_declare.h"

namespace Model {

class DateTimeOffset {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMs = 10'000;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // 0001-01-01T00:00:00Z, the smallest date.
  DateTimeOffset() = default;
  static DateTimeOffset MinValue() { return DateTimeOffset(); }
  static DateTimeOffset FromUnixMs(int64_t unixMs, int32_t offsetMinutes = 0);

  // Ticks of the clock value (100 ns since 0001-01-01 00:00 of that clock).
  int64_t ClockTicks() const { return clockTicks_; }
  int32_t OffsetMinutes() const { return offsetMinutes_; }
  int64_t UtcUnixMs() const;

  std::string ToIsoString() const;
  // Nothing for text that is not such a date-time, or lies outside years
  // 1 to 9999, or has an offset beyond 14 hours.
  static std::optional<DateTimeOffset> ParseIso(std::string_view text);

  friend bool operator==(const DateTimeOffset&, const DateTimeOffset&) = default;

 private:
  DateTimeOffset(int64_t clockTicks, int32_t offsetMinutes) : clockTicks_(clockTicks), offsetMinutes_(offsetMinutes) {}

  int64_t clockTicks_ = 0;
  int32_t offsetMinutes_ = 0;
};

RAID_JSON_DECLARE(DateTimeOffset)

}  // namespace Model

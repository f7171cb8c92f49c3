/*
 * Converts between Unix milliseconds and calendar fields, and supplies the current time from the
 * operating system or from a fake counter. The fake counter runs in microseconds, so frame times
 * shorter than a millisecond still add up.
 */
#include "engine/core/wall_clock.h"

#include <chrono>
#include <ctime>

namespace engine {

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Division truncates toward zero, so a quotient with a remainder and mixed signs is moved down:
  // -1 ms falls on day -1, not day 0.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

std::int64_t SystemLocalOffsetMs() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return 0;
  // tm_gmtoff is in seconds, positive east of UTC, and includes daylight saving in force now.
  return static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
}

}  // namespace

CivilTime ToCivil(std::int64_t unixMs) {
  using namespace std::chrono;
  const std::int64_t days = FloorDiv(unixMs, kMsPerDay);
  // Between 0 and 86399999 even before 1970, because the day was rounded down: for -1 it is
  // 86399999, that is 23:59:59.999.
  const std::int64_t msOfDay = unixMs - days * kMsPerDay;
  const sys_days day{std::chrono::days{days}};
  const year_month_day ymd{day};
  CivilTime c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(msOfDay / 3600000);
  c.minute = static_cast<int>(msOfDay / 60000 % 60);
  c.second = static_cast<int>(msOfDay / 1000 % 60);
  c.millisecond = static_cast<int>(msOfDay % 1000);
  c.weekday = static_cast<int>(weekday{day}.c_encoding());
  return c;
}

std::int64_t FromCivil(const CivilTime& c) {
  using namespace std::chrono;
  const year_month_day ymd{year{c.year}, month{static_cast<unsigned>(c.month)}, day{static_cast<unsigned>(c.day)}};
  const std::int64_t days = sys_days{ymd}.time_since_epoch().count();
  // The weekday is not read, and hours beyond 23 simply carry into later days.
  return days * kMsPerDay + static_cast<std::int64_t>(c.hour) * 3600000 + static_cast<std::int64_t>(c.minute) * 60000 +
         static_cast<std::int64_t>(c.second) * 1000 + c.millisecond;
}

WallClock::WallClock(Source source) : source_(source) {
  // Read once here; a later change of time zone shows only through SetLocalOffsetMs.
  if (source_ == Source::System) localOffsetMs_ = SystemLocalOffsetMs();
}

std::int64_t WallClock::UtcNowMs() const {
  if (source_ == Source::System) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  return FloorDiv(fakeUtcUs_, 1000);
}

void WallClock::SetUtcNowMs(std::int64_t ms) { fakeUtcUs_ = ms * 1000; }

void WallClock::Advance(std::int64_t micros) {
  if (source_ == Source::Fake && micros > 0) fakeUtcUs_ += micros;
}

}  // namespace engine

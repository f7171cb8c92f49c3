/*
 * Takes the difference in ticks and scales it to seconds, so 15,000,000 ticks ahead give 1.5.
 */
#include "core/time/server_time_utils.h"

#include "core/time/server_now.h"

namespace ServerTimeUtils {

double SecondsUntil(const DateTime& date) {
  const DateTime now = DateTime::FromUnixMs(ServerNowMs(), DateKind::Utc);
  // Subtracted as integers first: present-day tick counts lie above 2^53, where a double can no
  // longer hold every whole number.
  return static_cast<double>(date.ticks - now.ticks) / static_cast<double>(DateTime::kTicksPerSecond);
}

}  // namespace ServerTimeUtils

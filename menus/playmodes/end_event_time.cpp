/*
 * Counts whole minutes and drops leftover seconds, treating a zero or negative time as under a
 * minute.
 */
#include "menus/playmodes/end_event_time.h"

namespace menus {

std::string GetEndEventTime(std::int64_t remainingMs) {
  const std::int64_t totalMinutes = remainingMs > 0 ? remainingMs / 60000 : 0;
  const std::int64_t days = totalMinutes / (24 * 60);
  // 1500 minutes give 1 day, then 1500 / 60 % 24 = 1 hour and 0 minutes: "1d 1h 0m ".
  const std::int64_t hours = totalMinutes / 60 % 24;
  const std::int64_t minutes = totalMinutes % 60;
  if (days == 0 && hours == 0 && minutes == 0) return "1m";
  std::string text;
  if (days != 0) text += std::to_string(days) + "d ";
  if (days != 0 || hours != 0) text += std::to_string(hours) + "h ";
  return text + std::to_string(minutes) + "m ";
}

}  // namespace menus

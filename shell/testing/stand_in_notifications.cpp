/*
 * The calls end in the journal and nothing is displayed or scheduled. The short forms of showing a
 * notification lead to the full one, so all of them leave the same kind of "show" line, with
 * numbers in a fixed format.
 */
#include "shell/testing/stand_in_notifications.h"

#include <cstdio>

#include "core/time/tolk_date.h"
#include "engine/core/engine.h"

namespace shell_testing {

namespace {

std::string Number(float value) {
  char text[32];
  // Three decimals keep the text stable for comparison, so 3 becomes "3.000"; adding 0.0 removes
  // the sign of a negative zero.
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value) + 0.0);
  return text;
}

}  // namespace

// The depth of the position and the three flags are not recorded, so a test cannot tell calls
// apart by them.
void StandInNotifications::ShowNotification(const std::string& text, engine::Vec3 position, float speed, float duration,
                                            bool, bool, bool) {
  GetEngine().GetJournal().Info("notifications", "show",
                                {{"text", text},
                                 {"x", Number(position.x)},
                                 {"y", Number(position.y)},
                                 {"speed", Number(speed)},
                                 {"duration", Number(duration)}});
}

void StandInNotifications::ShowNotification(const std::string& text) {
  // The short form stands for the origin, a speed of 100 and a duration of 3, with all flags off.
  ShowNotification(text, {0.0f, 0.0f, 0.0f}, 100.0f, 3.0f, false, false, false);
}

void StandInNotifications::ShowNotificationCenterOfScreen(const std::string& text) { ShowNotification(text); }

void StandInNotifications::ScheduleSingleNotification(const std::string& title, const std::string& text,
                                                      const TolkDate& date, int id) {
  // The date is written as epoch milliseconds, which does not depend on a text format for dates.
  GetEngine().GetJournal().Info("notifications", "schedule",
                                {{"id", std::to_string(id)},
                                 {"title", title},
                                 {"text", text},
                                 {"fireDate", std::to_string(TolkDate::ToEpochMs(date.m_Date))}});
}

void StandInNotifications::CancelNotificationById(int id) {
  GetEngine().GetJournal().Info("notifications", "cancel", {{"id", std::to_string(id)}});
}

}  // namespace shell_testing

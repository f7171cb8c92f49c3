/*
 * Turns each notification request into one entry on the journal's "notifications" channel and
 * delivers nothing to the device. The calls share no state and can come in any order, so a cancel
 * is recorded even for an id that was never scheduled.
 */
#include "shell/placeholders/ui_notification_manager.h"

#include <cstdio>

#include "engine/core/engine.h"

namespace shell {

namespace {

// Gives three decimals, so 2.5 becomes "2.500". Adding 0.0 turns a negative zero into a plain one,
// which keeps "-0.000" out of the journal for it.
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value) + 0.0);
  return text;
}

}  // namespace

void UINotificationManager::ShowNotification(const std::string& text, int position, int size, float duration,
                                             int flags) {
  GetEngine().GetJournal().Info("notifications", "show",
                                {{"text", text},
                                 {"position", std::to_string(position)},
                                 {"size", std::to_string(size)},
                                 {"duration", Number(duration)},
                                 {"flags", std::to_string(flags)}});
}

void UINotificationManager::ScheduleSingleNotification(const std::string& title, const std::string& text,
                                                       std::int64_t fireDateMs, int id) {
  GetEngine().GetJournal().Info(
      "notifications", "schedule",
      {{"id", std::to_string(id)}, {"title", title}, {"text", text}, {"fireDate", std::to_string(fireDateMs)}});
}

void UINotificationManager::CancelNotification(int id) {
  GetEngine().GetJournal().Info("notifications", "cancel", {{"id", std::to_string(id)}});
}

}  // namespace shell

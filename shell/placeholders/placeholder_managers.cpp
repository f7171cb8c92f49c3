/*
 * Replaces visible effects with journal entries, so that calls can be checked without a user
 * interface. Notification calls go to the channel "notifications" and input events to "ui.input",
 * where the handlers share Record and differ only in name and in the authenticated field. Values
 * are turned into text first, floats through Number. The placeholder set-up is here as well.
 */
#include "shell/placeholders/placeholder_managers.h"

#include <cstdio>
#include <vector>

#include "engine/core/engine.h"
#include "shell/startup/setup_journal.h"

namespace shell {

engine::Task PlaceholderManager::Setup() {
  JournalSetupStart(GetEngine(), TrackingName());
  co_await engine::NextFrame();
  // Set after the wait, so the manager does not report loaded in the frame its set-up starts, and
  // before the end entry, so whoever sees that entry finds it loaded.
  m_IsLoaded = true;
  JournalSetupEnd(GetEngine(), TrackingName());
}

namespace {

const char* PhaseName(engine::InputPhase phase) {
  switch (phase) {
    case engine::InputPhase::Disabled:
      return "disabled";
    case engine::InputPhase::Waiting:
      return "waiting";
    case engine::InputPhase::Started:
      return "started";
    case engine::InputPhase::Performed:
      return "performed";
    case engine::InputPhase::Canceled:
      return "canceled";
  }
  // Reached only by a value outside the five cases. With no default label, compilers that check
  // switches can point out a newly added phase.
  return "unknown";
}

std::string Number(float value) {
  char text[32];
  // Adding 0.0 turns negative zero into plain zero, so a stick at rest reads "0.000" and not
  // "-0.000". Three fixed decimals keep entries comparable: 0.5 becomes "0.500". Text beyond 31
  // characters is cut to fit the buffer.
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

// Nothing is scheduled: the fire date is recorded as the number it came in as, and the id is what
// a later cancel entry can be matched by.
void UINotificationManager::ScheduleSingleNotification(const std::string& title, const std::string& text,
                                                       std::int64_t fireDateMs, int id) {
  GetEngine().GetJournal().Info(
      "notifications", "schedule",
      {{"id", std::to_string(id)}, {"title", title}, {"text", text}, {"fireDate", std::to_string(fireDateMs)}});
}

void UINotificationManager::CancelNotification(int id) {
  GetEngine().GetJournal().Info("notifications", "cancel", {{"id", std::to_string(id)}});
}

// A null `authenticated` leaves the field out altogether, which tells handlers that do not know
// the log-in state from one that reports "false".
void RecordingPersistentUi::Record(const char* handler, const engine::InputContext& context,
                                   const char* authenticated) {
  // Read as a vector for all four handlers, so button events carry x and y fields as well.
  const engine::Vec2 value = context.ReadVector2();
  std::vector<engine::JournalField> fields = {
      {"phase", PhaseName(context.phase())}, {"x", Number(value.x)}, {"y", Number(value.y)}};
  if (authenticated != nullptr) fields.push_back({"authenticated", authenticated});
  GetEngine().GetJournal().Info("ui.input", handler, std::move(fields));
}

void RecordingPersistentUi::OnBackClicked(const engine::InputContext& context, bool userAuthenticated) {
  Record("OnBackClicked", context, userAuthenticated ? "true" : "false");
}

void RecordingPersistentUi::OnEnterClicked(const engine::InputContext& context) {
  Record("OnEnterClicked", context, nullptr);
}

void RecordingPersistentUi::OnNavigate(const engine::InputContext& context) { Record("OnNavigate", context, nullptr); }

void RecordingPersistentUi::OnScroll(const engine::InputContext& context) { Record("OnScroll", context, nullptr); }

}  // namespace shell

/*
 * The four input handlers all pass through one recording method, which reads the input as a
 * two-axis value and writes a single journal line named after the handler. Only the back handler
 * adds whether the user is authenticated.
 */
#include "shell/testing/recording_persistent_ui.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input_actions.h"

namespace shell_testing {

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
  // Reached only by a value outside the listed phases; the switch has no default, so compilers can
  // warn when a new phase is not handled.
  return "unknown";
}

std::string Number(float value) {
  char text[32];
  // Adding 0.0 turns a negative zero into a positive one, so a stick at rest reads "0.000" and not
  // "-0.000".
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value) + 0.0);
  return text;
}

}  // namespace

void RecordingPersistentUi::Record(const char* handler, const engine::InputContext& context,
                                   const char* authenticated) {
  const engine::Vec2 value = context.ReadVector2();
  std::vector<engine::JournalField> fields = {
      {"phase", PhaseName(context.phase())}, {"x", Number(value.x)}, {"y", Number(value.y)}};
  // Null means that the handler has no such state, and the field is left out rather than written
  // as false.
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

}  // namespace shell_testing

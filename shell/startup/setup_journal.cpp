/*
 * Each function writes one info line on the start-up channel: the tracking name, a space, then
 * "start" or "end".
 */
#include "shell/startup/setup_journal.h"

#include <string>

#include "engine/core/engine.h"

namespace shell {

void JournalSetupStart(engine::Engine& engine, std::string_view trackingName) {
  engine.GetJournal().Info("startup", std::string(trackingName) + " start");
}

void JournalSetupEnd(engine::Engine& engine, std::string_view trackingName) {
  engine.GetJournal().Info("startup", std::string(trackingName) + " end");
}

}  // namespace shell

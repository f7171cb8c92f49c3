/*
 * Writes an info line to the engine's journal under the raid channel, handing the fields over by
 * move.
 */
#include "fight/scene/raid_journal.h"

#include <utility>

#include "engine/core/engine.h"

namespace fight {

void RaidJournal(engine::Engine& engine, const std::string& text, std::vector<engine::JournalField> fields) {
  engine.GetJournal().Info(kRaidChannel, text, std::move(fields));
}

}  // namespace fight

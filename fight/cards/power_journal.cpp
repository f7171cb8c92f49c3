/*
 * Writes a finished line as an info entry on the channel of the power choice.
 */
#include "fight/cards/power_journal.h"

#include "engine/core/engine.h"

namespace fight {

void JournalPowers(engine::Engine& engine, const std::string& line) { engine.GetJournal().Info(kPowersChannel, line); }

}  // namespace fight

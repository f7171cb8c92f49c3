// The raid screen widgets' journal lines: "fight.raid", a sub-channel of
// the fight's that the default view leaves out.
#pragma once

#include <string>
#include <vector>

#include "engine/core/journal.h"

namespace engine {
class Engine;
}

namespace fight {

inline constexpr const char* kRaidChannel = "fight.raid";

void RaidJournal(engine::Engine& engine, const std::string& text, std::vector<engine::JournalField> fields);
inline const char* Flag(bool value) { return value ? "true" : "false"; }

}  // namespace fight

// The journal lines of the combat log ("fight.log"), one per entry added:
// "round n=3", "skill caster=ID skill=ID validity=VALID targets=ID:-25,…"
// and "custom kind=BOMB targets=…", the targets being the floating texts
// the entry's card lists, in order.
#pragma once

#include <string>
#include <vector>

#include "engine/core/journal.h"
#include "fight/hud/card_played_handler.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace fight {

inline constexpr const char* kCombatLogChannel = "fight.log";

const char* ValidationName(Raid::SkillToPlayValidation validity);
// A short form of one combat event: "-25", "+10", "+2 mana", "status+ID" ...
std::string CombatEventText(const Raid::CombatStateSnapshot& snapshot);
// "ID:TEXT" of every event the card of that kind lists, comma-separated.
std::string CardTargets(const Raid::SimulatorStateSnapshot& snapshot, bool bombOnly, bool steelskinOnly);

void JournalRoundEntry(engine::Journal& journal, int round);
void JournalSkillEntry(engine::Journal& journal, const Raid::Skill* skill,
                       const Raid::SimulatorStateSnapshot& snapshot);
void JournalCustomEntry(engine::Journal& journal, CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot);

}  // namespace fight

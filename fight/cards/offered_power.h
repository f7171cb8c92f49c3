// What the power cards of a fight share when they take a power: the level
// its texts are shown at and the look-up of its definition, which leaves a
// card without one out of the offer with a journal line.
#pragma once

#include <string>

class PowerDef;

namespace engine {
class Engine;
}

namespace fight {

// The running match's level, or 1 when no match runs.
int PowerLevelOfMatch();

// The definition of the power `id`; none, with an error line on
// "fight.powers" naming `card`, when the content has no such power.
const PowerDef* FindOfferedPowerDef(engine::Engine& engine, const std::string& id, const std::string& card);

}  // namespace fight

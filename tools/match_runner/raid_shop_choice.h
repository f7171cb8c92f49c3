// What the match runner buys in the raid shop at the start of a raid run:
// it keeps every perk it holds and adds shop perks in shop order while the
// purchases stay valid (the simulator's own check decides), giving each to
// the hero it fits.
#pragma once

#include <optional>

#include "sim/match/round_inputs.h"

namespace Raid {
class Simulator;
}

namespace tools {

// Null outside a raid or with an empty shop and nothing held.
std::optional<Raid::RaidPerkAssignment> ChooseRaidShopPurchases(const Raid::Simulator& simulator);

}  // namespace tools

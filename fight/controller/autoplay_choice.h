// The controller's own choice of the local side's round when it plays the
// side itself: stage characters in board order, one card each within the
// side's mana, the cheapest for the first two characters asked and the
// dearest after them, at most one instant per side.
#pragma once

namespace Raid {
class Simulator;
}

class DeterministicRandom;

namespace fight {

// Adds the chosen actions to the simulator's attempted actions. Characters
// of the opposing team are skipped outside a sandbox match, as are dead
// ones and those that already have an action. `tieBreak` breaks ties
// between cards of the same cost.
void ChooseAutoplayActions(Raid::Simulator& simulator, DeterministicRandom& tieBreak);

}  // namespace fight

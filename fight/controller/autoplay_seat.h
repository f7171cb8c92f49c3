// Who plays the local side of an input phase in a fight that plays itself.
// The controller does, except in a tutorial round whose script runs while
// a tutorial player is at the controls (autoplay/): the player then
// does what the script asks, as a person would, and the controller takes
// the round back once the script is over or the player is stuck.
#pragma once

namespace fight {

class GameManager;

// A tutorial player is at the controls and this input phase's tutorial
// script runs.
bool TutorialPlayerHasTheControls(const fight::GameManager& game);

// The controller chooses the local side's actions of this input phase and
// closes it itself.
bool AutoplaysInput(const fight::GameManager& game);

}  // namespace fight

// The fight screen's tutorial overlay: the dimming behind a lifted element
// (on a canvas of its own, sorted above the screen while it shows), the
// welcome panel with its text, one message banner per message position,
// the tap-to-continue line, the tutorial hand, and a highlight (a frame
// and a canvas that lifts the element above the dimming) on each element
// of the screen the tutorial points at. Everything starts hidden.
#pragma once

namespace engine {
class Object;
}

namespace fight {

class GameplayTutorialManager;
class RaidUIManager;
struct TutorialHandServices;

// Builds the overlay under `canvas` (the fight screen's canvas) and hands
// its parts to the screen and the tutorial; its hand is handed `hand`.
void BuildTutorialOverlay(engine::Object& canvas, fight::RaidUIManager& screen, GameplayTutorialManager& tutorial,
                          const TutorialHandServices& hand);

}  // namespace fight

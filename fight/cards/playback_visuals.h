// Whether the fight's playback shows its states: the cards, the HUD, the
// scene and the playback pace their effects by it.
#pragma once

namespace engine {
class Engine;
}

namespace fight {

// The fight's playback runs without visuals (no slot: it does not).
bool PlaybackHasNoVisuals(engine::Engine& engine);

}  // namespace fight

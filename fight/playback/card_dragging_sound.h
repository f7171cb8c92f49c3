// The fight's card-dragging sound: one looping source on the playback's
// object that sounds for the whole fight at the volume the dragged card
// gives it (silent while no card is held), sent through the mixer's
// effects group. Its clip is loaded by address as the fight scene is
// built; it starts looping once loaded.
#pragma once

namespace engine {
class AudioPlayer;
class Object;
}  // namespace engine

namespace fight {

class VisualizationManager;

struct CardDraggingSoundControls {
  static constexpr const char* kObject = "CardDraggingSound";
  static constexpr const char* kClip = "sfx_card_dragging";
};

// The source under `owner`, silent and looping, routed through the
// playback's mixer and set as its card-dragging sound.
engine::AudioPlayer& AddCardDraggingSound(engine::Object& owner, VisualizationManager& playback);

}  // namespace fight

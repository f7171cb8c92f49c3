// The fight's own dialogue panel, built in code: a band across the foot of
// the screen with a portrait at each end, the speaker's name under each
// portrait and a speech box beside it. The playback shows a raid's stage
// dialogue on it step by step; it stays over the fight screen, whose
// interface the dialogue hides, and takes no press: a tap anywhere moves
// the dialogue on.
#pragma once

namespace engine {
class Object;
}

namespace fight {

class VisualizationManager;

struct StageDialogueControls {
  static constexpr const char* kRoot = "StageDialogue";
  static constexpr const char* kBand = "Band";
  static constexpr const char* kPortraitLeft = "PortraitLeft";
  static constexpr const char* kPortraitRight = "PortraitRight";
  static constexpr const char* kName = "Name";
  static constexpr const char* kBoxLeft = "BoxLeft";
  static constexpr const char* kBoxRight = "BoxRight";
  static constexpr const char* kText = "Text";
};

// The panel under `parent`, hidden until a dialogue shows, bound to the
// playback's dialogue handles.
engine::Object& BuildStageDialoguePanel(engine::Object& parent, VisualizationManager& playback);

}  // namespace fight

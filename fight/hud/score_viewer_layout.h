// The score viewer's tree, built in code: the raid gold, the bar towards the
// next progress chest with that chest's picture and level, the dropped-chest
// counter and its flash.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

struct RaidWidget;
struct RaidWidgetSeats;

class ScoreViewerHandler;

struct ScoreViewerControls {
  static constexpr const char* kRoot = "ScoreViewer";
  static constexpr const char* kScore = "Score";
  static constexpr const char* kGold = "RaidGold";
  static constexpr const char* kBar = "ProgressBar";
  static constexpr const char* kBarText = "ProgressText";
  static constexpr const char* kChestImage = "ChestImage";
  static constexpr const char* kLevel = "ChestLevel";
  static constexpr const char* kChests = "Chests";
  static constexpr const char* kDropFlash = "ChestDropped";
};

inline constexpr engine::Vec2 kScoreViewerSize{420.0f, 90.0f};

// The viewer under `parent` at `at`; its handler is on the viewer's object.
ScoreViewerHandler& BuildScoreViewer(engine::Object& parent, engine::Vec2 at);
// The same viewer on `root` (a template's root).
ScoreViewerHandler& FillScoreViewer(engine::Object& root);

// The score viewer, in the score panel of raids against the game.
RaidWidget ScoreViewerWidget(const RaidWidgetSeats& seats);

}  // namespace fight

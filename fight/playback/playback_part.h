// `PlaybackPart`: the base of the fight playback's parts (its queue, speed,
// dialogue and messages, the start, input phases, rounds, skills, aim
// marks, end of round, end of the match and the views). A part is a member
// of the `VisualizationManager` it works for and reaches the state the
// parts share (which stays on the manager) and its other parts through it,
// keeping only what it alone uses; what it uses of the rest of the game it
// is handed with its construction, the manager's services. A copied
// manager binds its parts to itself when it is created.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tables/tips_system.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/hud/card_played_handler.h"
#include "fight/playback/visualization_request.h"
#include "fight/scene/anim_state.h"
#include "fight/scene/timeline_controller.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/enums.h"

namespace engine {
class Object;
}  // namespace engine

namespace fight {

class AnimationController;
class CharacterHandler;
class VisualizationManager;
struct VisualizationManagerServices;

class PlaybackPart {
 public:
  using TimelineKind = TimelineController::TimelineType;

  PlaybackPart(VisualizationManager& face, const VisualizationManagerServices& services)
      : face_(&face), services_(&services) {}

  void BindTo(VisualizationManager& face, const VisualizationManagerServices& services) {
    face_ = &face;
    services_ = &services;
  }

 protected:
  VisualizationManager* face_;
  const VisualizationManagerServices* services_;
};

}  // namespace fight

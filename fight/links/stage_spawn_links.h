// `StageSpawnLinks`: what the character manager asks of the battle map
// while it places the views: the layout of a team's spawn points made the
// current one, the colliders of the current stage, and the end-of-match
// stage with its spawn points. The map set-up answers it; the fight
// controller hands out the scene's (`FightControllerLinks::FightMap`).
// Answered by `MapSetupHandler` (`fight/scene/`).
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace fight {

class StageSpawnLinks {
 public:
  virtual ~StageSpawnLinks() = default;

  // Makes the layout for `count` characters of that team the current one;
  // its container of spawn points (child i for character i), or null.
  virtual engine::Object* SetStageConfig(int count, bool allies, bool boss) = 0;
  // Every ally layout and the current layout active, the others inactive.
  virtual void ActivateCollidersForCurrentStage() = 0;
  // The end-of-match stage, and its spawn points of the heroes or of the
  // enemies; null when the map has none.
  virtual engine::Object* EndMatchStage() const = 0;
  virtual engine::Object* EndMatchSpawnPoints(bool heroes) const = 0;

 protected:
  StageSpawnLinks() = default;
  StageSpawnLinks(const StageSpawnLinks&) = default;
  StageSpawnLinks& operator=(const StageSpawnLinks&) = default;
};

}  // namespace fight

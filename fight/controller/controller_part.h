// `ControllerPart`: the base of the fight controller's parts (its round
// input, hands, timeline, targets, tutorial hooks, other input phases,
// round timer, stages, end of the match and presentation). A part is a
// member of the `GameManager` it works for and reaches the controller's
// state (the match's, which stays on the controller) and its other parts
// through it, keeping only what it alone uses; what it uses of the rest of
// the game it is handed with its construction, the controller's one
// `ControllerServices`. A copied controller binds its parts to itself and
// its services when it is created.
#pragma once

namespace fight {

class GameManager;
struct ControllerServices;

class ControllerPart {
 public:
  ControllerPart(GameManager& game, const ControllerServices& services) : game_(&game), services_(&services) {}

  void BindTo(GameManager& game, const ControllerServices& services) {
    game_ = &game;
    services_ = &services;
  }

 protected:
  GameManager* game_;
  const ControllerServices* services_;
};

}  // namespace fight

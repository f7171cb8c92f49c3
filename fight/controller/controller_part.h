// `ControllerPart`: the base of the fight controller's parts (its round
// input, hands, timeline, targets, tutorial hooks, other input phases,
// round timer, stages, end of the match and presentation). A part is a
// member of the `GameManager` it works for and reaches the controller's
// state (the match's, which stays on the controller) and its other parts
// through it, keeping only what it alone uses; a copied controller binds
// its parts to itself when it is created.
#pragma once

namespace fight {

class GameManager;

class ControllerPart {
 public:
  explicit ControllerPart(GameManager& game) : game_(&game) {}

  void BindTo(GameManager& game) { game_ = &game; }

 protected:
  GameManager* game_;
};

}  // namespace fight

// The tutorial hand as the fight's overlay and the menus place it: the
// hand's image, which takes no presses, with its trail, its animator and
// the handler that drives them.
//
// The animator's poses follow the handler's bools. A demonstration grabs
// at the origin ("drag_square" picks the square grab) and sends
// "drag_start", holds while it travels, lets go on "end_drag" and sends
// "drag_end", vanishes on "despawn" and sends "despawn", reappears on
// "respawn" and sends "drag_start" again; "point" points at the target
// while the player drags the card, and the grab follows when it ends;
// "click" clicks on the spot. Each event goes to `EndOfAnimation` with
// its name, at the end of its clip.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class GameManager;
class TutorialHandHandler;
struct TutorialHandServices;

struct TutorialHandControls {
  static constexpr const char* kHand = "TutorialHand";
  static constexpr const char* kTrail = "Trail";
};

// The hand's animator states.
struct TutorialHandStates {
  static constexpr const char* kIdle = "Idle";
  static constexpr const char* kGrab = "Grab";
  static constexpr const char* kGrabSquare = "GrabSquare";
  static constexpr const char* kDrag = "Drag";
  static constexpr const char* kRelease = "Release";
  static constexpr const char* kDespawn = "Despawn";
  static constexpr const char* kHidden = "Hidden";
  static constexpr const char* kRespawn = "Respawn";
  static constexpr const char* kPoint = "Point";
  static constexpr const char* kClick = "Click";
};

// The hand under `parent`, `size` large, shown or hidden as asked; the
// menus' hand follows no fight.
TutorialHandHandler& BuildTutorialHand(engine::Object& parent, engine::Vec2 size, bool shown);
TutorialHandHandler& BuildTutorialHand(engine::Object& parent, engine::Vec2 size, bool shown,
                                       const TutorialHandServices& services);
// The fight's hand follows the drags of `game`'s player while it lives.
TutorialHandServices FightHandServices(GameManager& game);

}  // namespace fight

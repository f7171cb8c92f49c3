// What the tutorial on screen waits for, as one move of a player's pointer
// or keyboard: a tap on a control or on the screen, a drag from a card to
// its target, or the back key. The fight's tutorial names its scripted
// action; the chest room and the menus point at a control with their
// arrow; a dialogue, a message or an interruption waits for a tap.
#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {
class Engine;
}

namespace autoplay {

struct Move {
  enum class Kind { Tap, Drag, Key };
  Kind kind = Kind::Tap;
  // Where the pointer goes down, and for a drag where it is let go.
  engine::Vec2 from{};
  engine::Vec2 to{};
  // For the journal: the control tapped ("screen" for none), or the card
  // and the target of a drag, or the key's name.
  std::string what;
  std::string target;
  // A drag onto a control that can still be moving (a card the timeline is
  // sliding into its place) is let go on the control's centre as it is
  // then, not as it was when the drag began.
  engine::Ref<engine::Object> onto;
};

// Where a drag goes now: the centre of the control it is dropped onto while
// that lives, else the point it was given.
engine::Vec2 DragEnd(const Move& move);

// The move the tutorial now waits for, or the leave button of a shown
// gameplay-server error; none while nothing waits for a player (or no
// tutorial runs).
std::optional<Move> NextTutorialMove(engine::Engine& engine);

// The fight's tutorial waits for a scripted action that is the player's to
// make; empty when it waits for none. The action's kind's name otherwise.
std::string ScriptedActionWaiting(engine::Engine& engine);

}  // namespace autoplay

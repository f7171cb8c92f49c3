// A wait for what an animation reports: one of its clip events, the end of
// a clip or a sequence, a timeline's marker. A whole layout reports it in
// time; a wait that gives up at its time limit stands on a layout that
// lacks the object, clip or event, so the one shared wait says so, once,
// on the journal:
//   anim warning: wait timed out for=drag_start seconds=3.00 on=Canvas/…/TutorialHand
#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"

namespace engine {
class Object;
}

namespace GameUtils {

inline constexpr const char* kAnimationWaitChannel = "anim";

// Waits, on scaled frames, until `ended` holds (tested at once, then after
// each frame), for `seconds` at most; a wait that runs out writes the line
// above, naming what it waited for and the animated object, and ends.
// `ended` also holds for what cuts the wait short (the player doing what
// the animation shows, the object gone). The object is read once, at the
// start: it may go while the wait runs.
engine::Task WaitForAnimation(const engine::Object& animated, std::string awaited, float seconds,
                              std::function<bool()> ended);

}  // namespace GameUtils

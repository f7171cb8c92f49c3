// The wait of a menus-side tutorial step: while the step's condition holds,
// the highlight arrow points at the control to use, as the step's waiting
// point of the tutorial data says (its side, shift, scale, a delay before
// it shows). Shared by the chest-room and the menus tutorials.
#pragma once

#include <functional>

#include "content/tutorial/tutorial_data.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/ui/rect_node.h"

namespace fight {
class HighlightArrowHandler;
}  // namespace fight

namespace tutorials {

// No limit on how long the arrow shows.
inline constexpr float kShowArrowAlways = -1.0f;

struct WaitingPointWait {
  // The step is not done yet; read once per frame.
  std::function<bool()> condition;
  TutorialData::WaitingPointKey key = TutorialData::WaitingPointKey::OPEN_COLLECTION;
  // The control to point at, asked every frame (it may come and go); null
  // shows no arrow.
  std::function<const engine::RectNode*()> target;
  // The arrow to place; null shows none.
  std::function<fight::HighlightArrowHandler*()> arrow;
  // Seconds of shown time, or kShowArrowAlways.
  float duration = kShowArrowAlways;
};

// Runs once per frame until the condition fails, then hides the arrow. A
// key without a waiting point, a missing target or a missing arrow shows
// nothing; the wait still yields every frame and ends on its condition.
engine::Task WaitAtWaitingPoint(engine::Engine& engine, WaitingPointWait wait);

}  // namespace tutorials

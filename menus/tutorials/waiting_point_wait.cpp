/*
 * Looks up the waiting point once, then tests the step's condition each frame, before anything
 * else, and places or hides the arrow until the condition fails.
 */
#include "menus/tutorials/waiting_point_wait.h"

#include <optional>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "fight/tutorials/highlight_arrow_handler.h"

namespace tutorials {

namespace {

// Both the callback and the handler it returns may be missing.
void HideArrow(const WaitingPointWait& wait) {
  if (fight::HighlightArrowHandler* arrow = wait.arrow ? wait.arrow() : nullptr)
    arrow->ShowHighlightArrow(false, nullptr);
}

}  // namespace

// The wait is taken by value, so the running task owns its callbacks; the engine is only
// referenced and must outlive it.
engine::Task WaitAtWaitingPoint(engine::Engine& engine, WaitingPointWait wait) {
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  const TutorialData::WaitingPoint* found = data != nullptr ? data->GetWaitingPoint(wait.key) : nullptr;
  if (found == nullptr) {
    engine.GetJournal().Warning("tutorial", "no waiting point", {{"key", std::to_string(static_cast<int>(wait.key))}});
  }
  // A copy: the tutorial data may be reloaded while the step waits.
  const std::optional<TutorialData::WaitingPoint> point =
      found != nullptr ? std::optional<TutorialData::WaitingPoint>(*found) : std::nullopt;
  float delay = 0.0f;
  float shown = 0.0f;
  while (true) {
    if (!wait.condition()) {
      HideArrow(wait);
      co_return;
    }
    const float frame = engine.GetTime().Delta();
    // Frames spent here do not count as shown time, so a delay of 3 s with a limit of 3 s shows
    // the arrow from about 3 s to 6 s.
    if (point && point->m_WaitForTimer && delay < point->m_WaitingTime) {
      delay += frame;
    } else if (point && point->m_Type == TutorialData::WaitingPoint::IndicatorType::HAND) {
      const engine::RectNode* target = wait.target ? wait.target() : nullptr;
      fight::HighlightArrowHandler* arrow = wait.arrow ? wait.arrow() : nullptr;
      const bool inTime = wait.duration == kShowArrowAlways || shown < wait.duration;
      if (arrow != nullptr && target != nullptr && inTime) {
        arrow->ShowHighlightArrow(true, target, *point);
        // Grows only when the arrow is placed, so a missing target pauses the limit.
        shown += frame;
      } else if (arrow != nullptr) {
        arrow->ShowHighlightArrow(false, nullptr);
      }
    }
    co_await engine::NextFrame();
  }
}

}  // namespace tutorials

// The ready button's tree, built in code: background, glow, the timer fill
// under its mask, frame, the two highlights, title and subtitle, with the
// four looks' sprites.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace fight {

class ButtonReadyHandler;
struct ButtonReadyServices;

struct ReadyButtonControls {
  static constexpr const char* kRoot = "ReadyButton";
  static constexpr const char* kGlow = "Glow";
  static constexpr const char* kMask = "TimerMask";
  static constexpr const char* kFill = "Fill";
  static constexpr const char* kFrame = "Frame";
  static constexpr const char* kHighlightRound6 = "HighlightRound6";
  static constexpr const char* kHighlightSuddenDeath = "HighlightSuddenDeath";
  static constexpr const char* kTitle = "Title";
  static constexpr const char* kSubtitle = "ReadySubtitle";
};

inline constexpr engine::Vec2 kReadyButtonSize{190.0f, 95.0f};
// Where the screen places it in the round tracker.
inline constexpr engine::Vec2 kReadyButtonAt{780.0f, -420.0f};

// The button under `parent` at `at`; its handler, handed `services`, is on
// the button's object.
ButtonReadyHandler& BuildReadyButton(engine::Object& parent, engine::Vec2 at, const ButtonReadyServices& services);
// The same tree on a template's root.
void FillReadyButton(engine::Object& root, const ButtonReadyServices& services);

}  // namespace fight

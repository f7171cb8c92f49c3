// What one binding of an input action reads each frame (a plain binding's
// controls or a 2D-vector composite's parts) and its evaluation state.
// Shared by the reader and the evaluation of input actions only.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/input/input_actions.h"
#include "engine/input/input_actions_controls.h"

namespace engine {

struct InputAction::Source {
  struct BoundControl {
    input::Control control;
    std::size_t binding;  // the binding it came from, for the binding mask
  };
  enum Direction { Up, Down, Left, Right };

  std::size_t binding = 0;  // the plain or composite binding
  bool composite = false;
  std::vector<BoundControl> controls;                // a plain binding's
  std::array<std::vector<BoundControl>, 4> parts{};  // a composite's, by Direction
  bool normalize = false;                            // the binding's NormalizeVector2
  std::optional<float> pressPoint;                   // a Press interaction

  // Evaluation state.
  Vec2 last;
  bool pressed = false;
  // Actuated when the action was enabled without the initial state check:
  // ignored until it changes.
  bool ignored = false;
};

}  // namespace engine

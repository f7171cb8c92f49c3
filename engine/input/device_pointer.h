// The primary pointer driven through the engine's input devices, as a
// player's finger or mouse: the touch screen on a touch device, the left
// mouse button otherwise. What is pressed or moved reaches the game at the
// next frame's input step.
#pragma once

#include "engine/core/vector_math.h"

namespace engine {

class Engine;

void PressPointer(Engine& engine, Vec2 point);
void MovePointer(Engine& engine, Vec2 point);
void ReleasePointer(Engine& engine);

}  // namespace engine

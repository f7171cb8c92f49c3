// The game's questions about raw input. With a touch screen present, touch
// answers (the primary touch) and the mouse is not asked; otherwise the mouse
// and the keyboard do. Buttons are 0 left, 1 right, 2 middle; any other
// value answers false.
#pragma once

#include "engine/core/vector_math.h"
#include "engine/input/input_devices.h"

namespace GameUtils {

// z is 0.
engine::Vec3 GetPointerPosition();
engine::Vec2 GetPointerDelta();
// The mouse wheel this frame, touch screen or not.
engine::Vec2 GetMouseScroll();
bool IsPointerPressed(int button);
bool WasPointerPressedThisFrame(int button);
bool WasPointerReleasedThisFrame(int button);
// The primary touch held; else any key, else any mouse button held. The
// persistent root's idle check polls it.
bool IsAnyInputPressed();
bool WasAnyInputPressedThisFrame();
bool IsKeyPressed(engine::Key key);
bool WasKeyPressedThisFrame(engine::Key key);

}  // namespace GameUtils
